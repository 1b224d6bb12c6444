#pragma once
// The hero's special powers while they run: which is active and the speed each speed power replaced.

#include "engine/engine.h"

struct HeroPowersState {
    bool bSplPowersActivated = false;
    bool bMagnet = false;
    bool bCoin_2x = false;
    bool bCoin_3x = false;
    bool bInvisibleMode = false;  // the shield
    bool bSpdInc = false;
    bool bSpdDec = false;
    float fSpd_Dec_PrevSpd = 0;
    float fSpd_Inc_PrevSpd = 0;
    eng::Ref<eng::Object> _Go_Magnet;
    eng::Ref<eng::Object> _Go_Smoke;
    // The speed from before the first of the speed powers now running: overlapping speed powers end
    // there, whichever of them ends last.
    float fSpeedBeforeSpeedPowers = 0;
};
