#pragma once
// The first thing the game shows: a bar that fills at a fixed rate while the game scene loads behind it.
// It starts the load early, survives the scene change, and removes itself and its camera after the bar
// passes 0.9. The fill is not tied to the real progress of the load.

#include "engine/engine.h"

class LoadingScreen : public eng::Behaviour {
    ENG_BEHAVIOUR(LoadingScreen)
public:
    static void describe(eng::Describer<LoadingScreen>& d);

    float tempVal = 0;       // progress, 0..1 (stops just past 1)
    bool canSwitch = false;  // the game scene has not been asked for yet
    eng::SceneLoad* async = nullptr;
    eng::Ref<eng::Image> CharacterColorFilling;  // the image "CharacterClr"

    void created() override;
    void firstStep() override;
    void fixedStep() override;
    void repaint() override;

    static constexpr float kStepGain = 0.009f;  // per physics step
    static constexpr float kStartLoadingAt = 0.1f;
    static constexpr float kLeaveAfter = 0.9f;
    static constexpr float kRemovalDelay = 1.0f;  // seconds
    static constexpr int kGameScene = 1;
};
