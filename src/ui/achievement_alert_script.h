#pragma once
// The achievement alert's closing, by its button or the back key. Nothing in the game opens it.

#include "engine/engine.h"

class AchievementAlertScript : public eng::Behaviour {
    ENG_BEHAVIOUR(AchievementAlertScript)
public:
    static void describe(eng::Describer<AchievementAlertScript>& d);
    void step() override;
    void AchievementCloseBtn(bool sound);
};
