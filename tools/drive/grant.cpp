// `grant coins|keys|lives|spins|level N`: a fixture that sets a balance or the map's progress as the game
// keeps it (the live value and its stored copy), for scripts that need a player who can afford things or
// has come far. `grant power ID` lays that power's pickup on the street a few steps ahead of the running
// hero, in his lane, for scripts about one power; taking it is left to the swipes. More kinds register here.

#include <algorithm>
#include <map>

#include "content/obj_catalogue.h"
#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "drive/driver.h"
#include "economy/life_calc.h"
#include "missions/map_api.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace drive {

namespace {

KRX_Hero& hero() {
    if (!KRX_GameView::pHero) throw CommandFailed{"the game has not started yet"};
    return *KRX_GameView::pHero;
}

void store(const char* key, int value) {
    KRX_Preference::getInstance()->_Set<int>(key, value);
}

constexpr int kFirstPower = 900, kLastPower = 909;
constexpr float kPowerAhead = 6;       // world units ahead of the hero
constexpr float kPowerEndMargin = 1;   // kept clear of the street's end
constexpr float kPowerSpacing = 0.5f;  // as the placement adds to a power's minimum distance

void layPowerAhead(int id) {
    if (id < kFirstPower || id > kLastPower) throw CommandFailed{"powers are 900 to 909"};
    KRX_Hero& h = hero();
    if (!h.PlayerObj || !h.PlayerObj->pObj || !h.player) throw CommandFailed{"no run under way"};
    KRX_PathInfo& mover = *h.PlayerObj;
    const int street = mover.currentPathIndex;
    const float length = mover.pathLength[street];
    const float ahead = std::min(mover.fDistFrmStrtPnt + kPowerAhead, length - kPowerEndMargin);
    if (ahead < mover.fDistFrmStrtPnt + kPowerSpacing * 4) throw CommandFailed{"too near the street's end"};
    // Records count from the street's first waypoint and across its own direction.
    const bool reverse = mover.bTraverseReverse;
    const float dist = reverse ? length - ahead : ahead;
    const float lane = reverse ? -h.offset_Laneoffset : h.offset_Laneoffset;
    const KRX_CatalogueRow& row = KRX_ObjCatalogue::shared().row(KRX_ObjCatalogue::kFirstPowerRow + id - kFirstPower);
    const eng::Vec3 pos = mover.findPos(street, dist, lane);
    auto& placed = mover.pObj->splPowersObj_PlacedDetails;
    placed.emplace_back(row.placeType, street, dist, lane, pos, eng::Vec3(0), row.objId, row.objType, row.name,
                        row.length, row.width, row.height, row.height1, false,
                        static_cast<float>(eng::Time::timeSinceLevelLoad()), row.lifeTime, row.minDist + kPowerSpacing,
                        false);
    KRX_ObjPlacing::splPowersPlacing(placed);
}

}  // namespace

std::map<std::string, GrantKind>& grantKinds() {
    static std::map<std::string, GrantKind> kinds = {
        {"coins",
         [](int n) {
             KRX_Constants::nTotNoOfCoins = n;
             store(KRX_Constants::playerPref_TotCoins, n);
         }},
        {"keys",
         [](int n) {
             KRX_Constants::nTotKeysCount = n;
             store(KRX_Constants::playerPref_TotKeyCount, n);
         }},
        {"lives",
         [](int n) {
             KRX_LifeCalc* lives = hero().pKRx_LifeCalc.get();
             if (!lives) throw CommandFailed{"the lives counter has not started yet"};
             int now = lives->getCurrentLifeCount();
             if (n > now) lives->forceAddLifeCount(n - now);
             if (n < now) lives->decreaseLifeCount(now - n);
         }},
        {"spins",
         [](int n) {
             hero().nLuckyWheel_SpinCount = n;
             store(KRX_Constants::playerPref_SpinCount, n);
         }},
        {"power", layPowerAhead},
        // Map level N playable, as if every level before it had been cleared; the map opens on it.
        {"level",
         [](int n) {
             if (n < 1) throw CommandFailed{"map levels start at 1"};
             store(MapAPI::kUNLOCKLEVELPOINT, n);
             store(MapAPI::kCurrentCameraPosIndex, n);
             if (MapAPI* map = KRX_GameView::pMapObj) {
                 map->nBtnUnlockedCnt = n;
                 map->nCurrentClickedBtnPosIdx = n;
             }
             // Past the tutorials, as if they had been won: the chase is open.
             if (KRX_GameView::pHero && n > KRX_GameView::pHero->nTutorialLevelCount) {
                 KRX_GameView::pHero->nTutorial = 1;
                 store(KRX_Constants::playerPref_Tutorial, 1);
             }
         }},
    };
    return kinds;
}

void addGrantCommand(Driver& d) {
    d.addCommand("grant", [](Driver& d, const std::vector<std::string>& w) {
        words(w, 3, 3, "grant coins|keys|lives|spins|level|power N");
        auto it = grantKinds().find(w[1]);
        if (it == grantKinds().end()) throw CommandFailed{"nothing to grant called " + w[1]};
        it->second(count(w[2]));
        d.frame();
    });
}

}  // namespace drive
