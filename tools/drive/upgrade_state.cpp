// What the driver reports of the shop's upgrades and of the run values they change: the stored levels, the
// energy change a booster is easing in, the weights the placement lays balls, bottles and boosters out
// with, and the time the timed powers have left.

#include <string>

#include "content/collision_based_anim_type.h"
#include "content/obj_catalogue.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/hero.h"
#include "drive/driver.h"
#include "run/timed_powers.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace drive {

namespace {

// The nine levels as "L0,L1,...,L8", in the shop's row order.
std::string upgradeLevels() {
    std::string levels;
    for (size_t i = 0; i < KRX_Constants::nUpgrade_CurState.size(); ++i)
        levels += (i ? "," : "") + std::to_string(KRX_Constants::nUpgrade_CurState[i]);
    return levels;
}

KRX_Objects* placedStore() {
    const KRX_Hero* hero = KRX_GameView::pHero;
    return hero && hero->PlayerObj && hero->PlayerObj->pObj ? hero->PlayerObj->pObj.get() : nullptr;
}

// The weights the placement draws with: of balls and of bottles, over all of the obstacle table's rows,
// and of the two health boosters in the power table.
nlohmann::json placementWeights() {
    int balls = 0, bottles = 0, boosters = 0, megaBoosters = 0;
    const KRX_Objects* store = placedStore();
    const KRX_ObjCatalogue& cat = KRX_ObjCatalogue::shared();
    if (store && cat.loaded()) {
        for (int i = 0; i < KRX_Constants::nNoOfDynamicObj; ++i) {
            const std::array<int, 4>& row = store->DynamicObjIndexBasedProbability[i];
            const int type = cat.row(row[0]).objType;
            if (type == Collision_Type_Kick) balls += row[3];
            if (type == Collision_Type_Throw) bottles += row[3];
        }
        for (int i = 0; i < KRX_ObjCatalogue::kPowerRows; ++i) {
            const std::array<int, 4>& row = store->specialPowersIndexBasedProbability[i];
            const int id = cat.row(row[0]).objId;
            if (id == powers::HealthBooster) boosters += row[3];
            if (id == powers::MegaHealthBooster) megaBoosters += row[3];
        }
    }
    return {{"ball", balls}, {"bottle", bottles}, {"healthBooster", boosters}, {"megaHealthBooster", megaBoosters}};
}

// Seconds each timed power that is on has left, by id, on the clock that ends it.
nlohmann::json powerTimesLeft(const KRX_Hero& hero) {
    nlohmann::json left = nlohmann::json::object();
    const float now = static_cast<float>(eng::Time::time());
    for (int id : powers::kTimedPowers)
        if (powers::isOn(hero, id))
            left[std::to_string(id)] = *powers::totalTimeOf(id) - (now - *powers::startTimeOf(id));
    return left;
}

}  // namespace

// upgrades: the stored levels; energyChange: while the meter eases towards a new value (a booster, a
// bottle hit), that value minus the one it started from, else 0; weights: the placement's weights of
// balls, bottles and the two health boosters in this run's tables; powerLeft: the seconds each timed
// power that is on has left, by id.
void addUpgradeState(nlohmann::json& s, const KRX_Hero& hero) {
    s["upgrades"] = upgradeLevels();
    const KRX_PathInfo* mover = hero.PlayerObj.get();
    const bool easing = mover && mover->bEnergyMeterChangesinBezier;
    s["energyChange"] = easing ? mover->nEnergyMeterNext - mover->nEnergyMeterPrev : 0.0f;
    s["weights"] = placementWeights();
    s["powerLeft"] = powerTimesLeft(hero);
}

}  // namespace drive
