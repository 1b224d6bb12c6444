// The hero's target speed: the base speed times the mission's difficulty and multiplier, or the chase's
// global ramp, capped at the hero's highest speed.

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "streets/path_info.h"

void KRX_Hero::SpeedCalc() {
    using namespace KRX_Constants;
    KRX_PathInfo& mover = *PlayerObj;
    float speed = mover.BaseSpeed;
    if (nGameMode == GMT_Missions) {
        speed *= fDiffSpd_CurVal_Mission * fMission_Spd_Multiplier;
        fTempMissionSpdStrtUpAdj = speed;
    } else {
        speed *= fGlobal_Spd_Multiplier;
        fTempChaseSpdStrtUpAdj = speed;
    }
    if (speed > mover.MaxSpeed) speed = mover.MaxSpeed;
    mover.speed = speed;
    mover.PrevSpeed = speed;
}
