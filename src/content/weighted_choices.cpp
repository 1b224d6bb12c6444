// Weighted draws from the catalogue: a dynamic obstacle for a street, a special power, the next chase
// power, a row by object id, and the game's own random number. Every redraw loop is bounded: when no
// row can be accepted, nothing is placed.

#include <climits>

#include "content/collision_based_anim_type.h"
#include "content/content_run.h"
#include "content/obj_catalogue.h"
#include "content/power_rows.h"
#include "content/weights.h"
#include "core/constants.h"
#include "streets/path_info.h"

namespace {

constexpr int kMaxRedraws = 100;
constexpr int kMaxPowerDraws = 50;
constexpr int kBombAbove = 79;    // of 0-99: a bomb one time in five, else a small potion
constexpr int kCoin3xAbove = 65;  // of 0-99: coins x3 one time in three, else x2
// Streets where a ball is rare: 3 draws in 100 let it stand.
constexpr int kRareBallStreets[] = {4, 5, 25};
// Compared with a draw of 0-99, so 0, 1 and 2 let the ball stand.
constexpr int kRareBallChance = 3;

bool isBallOrBottle(int type) {
    return type == Collision_Type_Kick || type == Collision_Type_Throw;
}

// The mission rules of a dynamic row; a chase rejects nothing here.
bool missionAllows(int type) {
    // A rejected type costs DynObjSeletion one of its redraws; the weights themselves are not
    // changed. Mission types not listed accept everything.
    switch (KRX_ContentRun::missionType()) {
        case MT_Collection:
        case MT_WordFinding:
        case MT_BringBackHere:
        case MT_MultipleCollection:
            return !isBallOrBottle(type);
        case MT_Challenges:
            // A kick challenge shuts out bottles and a throw challenge shuts out balls, so the
            // asked-for item does not compete with the other. Jump and slide challenges shut out
            // both.
            switch (KRX_ContentRun::mission().nChallengesInnerItemType) {
                case CH_Kick:
                    return type != Collision_Type_Throw;
                case CH_Throw:
                    return type != Collision_Type_Kick;
                case CH_Jump:
                case CH_Slide:
                    return !isBallOrBottle(type);
                default:
                    return true;
            }
        default:
            return true;
    }
}

bool isRareBallStreet(int pathId) {
    for (int p : kRareBallStreets)
        if (p == pathId) return true;
    return false;
}

// What the mode does with a drawn power row: keep it, draw again, or answer with another row.
enum class PowerRule { Keep, Redraw, Bomb, BombOrPotion };

// Takes a catalogue row number, not an object id. The bomb answers ignore which row was drawn,
// while Keep and Redraw depend on it.
PowerRule powerRule(int row) {
    auto in = [row](std::initializer_list<int> rows) {
        for (int r : rows)
            if (r == row) return true;
        return false;
    };
    // Outside missions the magnet, coin and shield rows are refused here because
    // specialPowerObjIndexSeletion_Chase hands them out on its own timing. Speed-up is refused
    // too, but that method does not offer it.
    if (!KRX_ContentRun::inMission())
        return in({PowerRow_Magnet, PowerRow_Coin2x, PowerRow_Coin3x, PowerRow_Shield, PowerRow_SpeedUp})
                   ? PowerRule::Redraw
                   : PowerRule::Keep;
    const auto& m = KRX_ContentRun::mission();
    switch (m.nMissionType) {
        case MT_Collection:
        case MT_MultipleCollection:
            return in({PowerRow_Magnet, PowerRow_SmallPotion, PowerRow_BigPotion, PowerRow_Coin2x, PowerRow_Coin3x,
                       PowerRow_SpeedDown})
                       ? PowerRule::Redraw
                       : PowerRule::Keep;
        case MT_Challenges:
            if (m.nChallengesInnerItemType == CH_Jump || m.nChallengesInnerItemType == CH_Slide) return PowerRule::Bomb;
            return PowerRule::BombOrPotion;
        case MT_Catching:
            return PowerRule::BombOrPotion;
        case MT_WordFinding:
        case MT_BringBackHere:
            return in({PowerRow_Magnet, PowerRow_BigPotion, PowerRow_Coin2x, PowerRow_Coin3x, PowerRow_Trap,
                       PowerRow_Shield})
                       ? PowerRule::Redraw
                       : PowerRule::Keep;
        default:
            return PowerRule::Keep;
    }
}

}  // namespace

// A range of 0 or less returns the raw sum, which avoids a division by zero. With a range of 50, a
// sum of 107614 gives 14.
int KRX_PathInfo::getRandomNumber(int maxRange) {
    int sum = getRandomNumber();
    return maxRange > 0 ? sum % maxRange : sum;
}

int KRX_PathInfo::getRandomNumber() {
    // Three draws of the engine's one generator, in this order.
    int a = eng::Random::range(0, INT_MAX);
    // Separate statements fix the order of the draws; inside one expression C++ would leave it
    // open.
    int b = eng::Random::range(0, INT_MAX);
    int c = eng::Random::range(0, INT_MAX);
    // The result runs from 0 to 88 + 9348 + 98178 = 107614, so it cannot overflow. A sum of three
    // remainders is not uniform: middle values come up more often than the extremes.
    return a % 89 + b % 9349 + c % 98179;
}

// Draws by weight, then tests the row against the street's location, the mission and the rare-ball
// rule. A refused row is simply drawn again, so the accepted rows keep their relative weights.
// PathID must be a valid index into pathLocation.
int KRX_PathInfo::DynObjSeletion(int PathID) {
    const auto& cat = KRX_ObjCatalogue::shared();
    const auto& store = *pObj;
    const int location = pathLocation[PathID];
    for (int draw = 0; draw < kMaxRedraws; ++draw) {
        int r = eng::Random::range(0, KRX_Constants::nSumOfProb_DynamicObj);
        int rowNo = krxRouletteWalk(store.DynamicObjIndexBasedProbability, KRX_Constants::nNoOfDynamicObj, r);
        if (rowNo < 0) continue;
        const auto& row = cat.row(rowNo);
        // A location outside 0-3 refuses every row, so the loop runs out and the method returns
        // -1.
        if (location < 0 || location > 3 || !row.locations[location]) continue;
        if (!missionAllows(row.objType)) continue;
        // The chance comes last in the condition, so the generator is used an extra time only for
        // a ball on one of the rare streets.
        if (row.objType == Collision_Type_Kick && isRareBallStreet(PathID) &&
            eng::Random::range(0, 100) >= kRareBallChance)
            continue;
        return rowNo;
    }
    return -1;
}

int KRX_PathInfo::specialPowerObjIndexSeletion(int /*PathID*/) {
    const int sum = KRX_Constants::nSumOfProb_SplPowersObj;
    // Covers a table that was never filled or has no weight; getRandomNumber(0) would return an
    // unreduced number that the walk could not match.
    if (sum == 0) return PowerRow_Bomb;
    for (int draw = 0; draw < kMaxPowerDraws; ++draw) {
        // The walk returns column 0, the catalogue row, which is what powerRule and the callers
        // compare with the PowerRow values.
        int row = krxRouletteWalk(pObj->specialPowersIndexBasedProbability, KRX_ObjCatalogue::kPowerRows,
                                  getRandomNumber(sum));
        if (row < 0) continue;
        switch (powerRule(row)) {
            case PowerRule::Keep:
                return row;
            case PowerRule::Redraw:
                // Inside the switch this continues the for loop, so it uses up one of the 50
                // draws.
                continue;
            case PowerRule::Bomb:
                return PowerRow_Bomb;
            case PowerRule::BombOrPotion:
                return eng::Random::range(0, 100) > kBombAbove ? PowerRow_Bomb : PowerRow_SmallPotion;
        }
    }
    return -1;
}

// Picks evenly among the groups not yet placed in this round whose interval has passed. It reads
// the placed flags and times but records no placement itself; the one thing it writes is the reset
// that opens a new round.
int KRX_PathInfo::specialPowerObjIndexSeletion_Chase() {
    auto& groups = KRX_Constants::splPowers_Chase_placedObj;
    if (static_cast<int>(groups.size()) < CPG_Count) return -1;
    const float intervals[CPG_Count] = {KRX_Constants::Interval_Magnet, KRX_Constants::Interval_Coin,
                                        KRX_Constants::Interval_Shield};
    bool allPlaced = true;
    for (int g = 0; g < CPG_Count; ++g) allPlaced = allPlaced && groups[g][CPG_Placed] == 1;
    // Once every group has had its turn the flags are cleared but the times stay, so a new round
    // still waits out each interval.
    if (allPlaced)
        for (int g = 0; g < CPG_Count; ++g) groups[g][CPG_Placed] = 0;

    const double now = eng::Time::time();
    int candidates[CPG_Count];
    int n = 0;
    // The comparison is strict: with an interval of 20 and a placing at 100, the group qualifies
    // after 120, not at it.
    for (int g = 0; g < CPG_Count; ++g)
        if (groups[g][CPG_Placed] == 0 && intervals[g] < now - groups[g][CPG_PlacedTime]) candidates[n++] = g;
    if (n == 0) return -1;
    switch (candidates[eng::Random::range(0, n)]) {
        case CPG_Magnet:
            return PowerRow_Magnet;
        case CPG_Coin:
            return eng::Random::range(0, 100) > kCoin3xAbove ? PowerRow_Coin3x : PowerRow_Coin2x;
        default:
            return PowerRow_Shield;
    }
}

// Vehicle, energy and other rows below the powers are not all searched alike: the vehicle range
// goes first and wins if an id occurs twice, then the dynamic block. An id found in neither gives
// the last dynamic row, and -1 comes back only when that block is empty.
int KRX_PathInfo::catalogueRowOfObjId(int index) {
    const auto& cat = KRX_ObjCatalogue::shared();
    int last = -1;
    for (int r = KRX_ObjCatalogue::kFirstVehicleRow; r < KRX_ObjCatalogue::kFirstPowerRow; ++r)
        if (cat.row(r).objId == index) return r;
    for (int r = cat.nStaticRows; r < KRX_ObjCatalogue::kFirstEnergyRow; ++r) {
        if (cat.row(r).objId == index) return r;
        last = r;
    }
    return last;
}

std::string KRX_PathInfo::getDynamicObjDatasBasedonObjIndex(int index) {
    int r = catalogueRowOfObjId(index);
    // An unknown id therefore normally yields the text of that fallback row, not an empty string.
    return r < 0 ? std::string() : KRX_ObjCatalogue::shared().row(r).text;
}
