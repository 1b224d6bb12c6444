// The four weight tables the placement draws from, rebuilt at every level set-up and difficulty raise.

#include "content/collision_based_anim_type.h"
#include "content/content_run.h"
#include "content/obj_catalogue.h"
#include "content/power_rows.h"
#include "content/weights.h"
#include "core/constants.h"
#include "streets/path_info.h"

namespace {

// Positions in nUpgrade_CurState, read through upgradeLevel.
constexpr int kUpgradeSmallPotion = 2, kUpgradeBigPotion = 3;

// The object type a challenge mission boosts, or -1.
int challengedType() {
    // The -1 also covers challenges with no obstacle type of their own, and weighDynamicRows then
    // boosts nothing.
    if (KRX_ContentRun::missionType() != MT_Challenges) return -1;
    switch (KRX_ContentRun::mission().nChallengesInnerItemType) {
        case CH_Kick:
            return Collision_Type_Kick;
        case CH_Throw:
            return Collision_Type_Throw;
        case CH_Jump:
            return Collision_Type_Jump;
        case CH_Slide:
            return Collision_Type_Slide;
        default:
            return -1;
    }
}

// Within the power id range, a power not named here takes the negative factor in weighPowerRows.
bool isHelpfulPower(int id) {
    return id == powers::Magnet || id == powers::HealthBooster || id == powers::MegaHealthBooster ||
           id == powers::Coins2x || id == powers::Coins3x || id == powers::Shield;
}

int upgradeLevel(int index) {
    const auto& levels = KRX_Constants::nUpgrade_CurState;
    // A list too short for the index counts as level 0, which leaves a potion's weight multiplied
    // by 1.
    return index < static_cast<int>(levels.size()) ? levels[index] : 0;
}

// Column 0 is the catalogue row that a draw returns and column 3 the weight that krxRouletteWalk
// sums. Base 3 and diff 4 give 12. Later adjustments change column 3 alone, so columns 1 and 2 no
// longer multiply to it.
void fillRow(std::array<int, 4>& row, int ref, int base, int diff) {
    row = {ref, base, diff, base * diff};
}

void weighStaticRows(const KRX_ObjCatalogue& cat, KRX_WeightTable& table) {
    using namespace KRX_Constants;
    for (int i = 0; i < cat.nStaticRows; ++i) {
        const auto& r = cat.row(i);
        fillRow(table[i], i, r.baseWeight, r.diffWeight);
        nSumOfProb_StaticObj += table[i][3];
        ++nNoOfStaticObj;
    }
}

// Through the first energy row: one row past the dynamic block, which the data gives weight 0. A challenge
// mission weighs its asked-for obstacle more; balls and bottles take their own factors.
void weighDynamicRows(const KRX_ObjCatalogue& cat, KRX_WeightTable& table) {
    using namespace KRX_Constants;
    const int challenged = challengedType();
    const bool mission = KRX_ContentRun::inMission();
    // The bound is inclusive, so nNoOfDynamicObj ends one above the size of the dynamic block, and
    // weighCoinRows starts just after the first energy row.
    for (int i = 0; cat.nStaticRows + i <= KRX_ObjCatalogue::kFirstEnergyRow; ++i) {
        const int rowNo = cat.nStaticRows + i;
        const auto& r = cat.row(rowNo);
        int base = r.baseWeight, diff = r.diffWeight;
        // The boost goes in before the product: base 2 and diff 3 raised by 1 and 2 weigh 3 * 5 =
        // 15 instead of 6.
        if (challenged >= 0 && r.objType == challenged) {
            base += KRX_ContentRun::mission().nChallengeItem_BaseProb;
            diff += KRX_ContentRun::mission().nChallengeItem_DiffProb;
        }
        auto& row = table[i];
        fillRow(row, rowNo, base, diff);
        if (r.objType == Collision_Type_Kick)
            row[3] = krxBallBottleWeight(row[3], nKick_Throw_AdjFactor, Multiplier_Ball);
        if (r.objType == Collision_Type_Throw)
            row[3] = krxBallBottleWeight(row[3], nKick_Throw_AdjFactor, Multiplier_Bottle);
        // Works on the weight already scaled and truncated above, so swapping the steps can change
        // the result.
        if (mission && (r.objType == Collision_Type_Kick || r.objType == Collision_Type_Throw))
            row[3] = krxMissionBallBottleWeight(row[3], fDiffSpd_CurVal_Mission);
        // Added after every adjustment, so the total matches column 3. DynObjSeletion uses it as
        // the limit of its draw.
        nSumOfProb_DynamicObj += row[3];
        ++nNoOfDynamicObj;
    }
}

// The rows after the static and dynamic ones, up to the vehicles.
void weighCoinRows(const KRX_ObjCatalogue& cat, KRX_WeightTable& table) {
    using namespace KRX_Constants;
    // The start comes from the counts the static and dynamic passes leave behind, so this must run
    // after both.
    for (int i = 0; nNoOfStaticObj + nNoOfDynamicObj + i < KRX_ObjCatalogue::kFirstVehicleRow; ++i) {
        const int rowNo = nNoOfStaticObj + nNoOfDynamicObj + i;
        const auto& r = cat.row(rowNo);
        fillRow(table[i], rowNo, r.baseWeight, r.diffWeight);
        nSumOfProb_CoinObj += table[i][3];
    }
}

// Helpful and harmful powers take the level's factors; the potions grow with their upgrades.
void weighPowerRows(const KRX_ObjCatalogue& cat, KRX_WeightTable& table) {
    using namespace KRX_Constants;
    for (int i = 0; i < KRX_ObjCatalogue::kPowerRows; ++i) {
        const int rowNo = KRX_ObjCatalogue::kFirstPowerRow + i;
        const auto& r = cat.row(rowNo);
        auto& row = table[i];
        fillRow(row, rowNo, r.baseWeight, r.diffWeight);
        if (r.objId >= kFirstPowerId && r.objId <= kLastPowerId) {
            // Column 3 is an integer, so any fraction is dropped here, before a potion's upgrade
            // multiplies it. Ids outside the power range keep base * diff.
            row[3] *= isHelpfulPower(r.objId) ? nSplPow_Pos_AdjFactor : nSplPow_Neg_AdjFactor;
            // Level 0 leaves the weight as it is and level 2 triples it.
            if (r.objId == powers::HealthBooster) row[3] *= upgradeLevel(kUpgradeSmallPotion) + 1;
            if (r.objId == powers::MegaHealthBooster) row[3] *= upgradeLevel(kUpgradeBigPotion) + 1;
        }
        nSumOfProb_SplPowersObj += row[3];
    }
}

}  // namespace

// The sums and counts are shared state that the passes only add to, so they are zeroed first or a
// second call would double them. Without a loaded catalogue they stay 0: the dynamic draw then
// walks no rows and gives -1, and the power draw answers with a bomb.
void KRX_PathInfo::CumulativeProbCalc() {
    const auto& cat = KRX_ObjCatalogue::shared();
    using namespace KRX_Constants;
    nSumOfProb_StaticObj = nSumOfProb_DynamicObj = nSumOfProb_CoinObj = nSumOfProb_SplPowersObj = 0;
    nNoOfStaticObj = nNoOfDynamicObj = 0;
    if (!cat.loaded()) return;
    weighStaticRows(cat, pObj->StaticObjIndexBasedProbability);
    weighDynamicRows(cat, pObj->DynamicObjIndexBasedProbability);
    weighCoinRows(cat, pObj->CoinObjIndexBasedProbability);
    weighPowerRows(cat, pObj->specialPowersIndexBasedProbability);
}
