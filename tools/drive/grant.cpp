// `grant coins|keys|lives|spins|level N`: a fixture that sets a balance or the map's progress as the game
// keeps it (the live value and its stored copy), for scripts that need a player who can afford things or
// has come far. More kinds register here.

#include <map>

#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "drive/driver.h"
#include "economy/life_calc.h"
#include "missions/map_api.h"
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
        if (w.size() < 3) throw CommandFailed{"usage: grant coins|keys|lives|spins|level N"};
        auto it = grantKinds().find(w[1]);
        if (it == grantKinds().end()) throw CommandFailed{"nothing to grant called " + w[1]};
        int n = 0;
        try {
            size_t used = 0;
            n = std::stoi(w[2], &used);
            if (used != w[2].size() || n < 0) throw std::invalid_argument(w[2]);
        } catch (const std::logic_error&) {
            throw CommandFailed{"not a count: " + w[2]};
        }
        it->second(n);
        d.frame();
    });
}

}  // namespace drive
