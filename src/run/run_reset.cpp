// What the run rules put back at every level set-up: no power running (and the magnet effect put away,
// so a run won or quit under the magnet leaves none hanging in the street), the speeds the speed powers
// restore, and the once-per-run success ending.

#include "core/hero.h"
#include "streets/path_info.h"

void KRX_Hero::resetRunRulesForLevel() {
    bSpdDec = bInvisibleMode = bSpdInc = bSplPowersActivated = bMagnet = bCoin_2x = bCoin_3x = false;
    const float speed = PlayerObj ? PlayerObj->speed : 0;
    fSpd_Inc_PrevSpd = fSpd_Dec_PrevSpd = fSpeedBeforeSpeedPowers = speed;
    if (_Go_Smoke) _Go_Smoke->setActive(false);
    if (_Go_Magnet) _Go_Magnet->setActive(false);
    bMissionSuccessEnded = false;
}
