#pragma once
// The banner that says why a mission failed: it shows the game view's alert text for two seconds, slides
// away, and then lets the end of the run go on.

#include "engine/engine.h"

class DistanceExceededScript : public eng::Behaviour {
    ENG_BEHAVIOUR(DistanceExceededScript)
public:
    static void describe(eng::Describer<DistanceExceededScript>& d);
    eng::Ref<eng::Text> contentTxt;

    void created() override;
    void shown() override;
    void hidden() override;
    void closeAlert();
    void closeAlertAfterTime();

    static constexpr float kShownFor = 2, kCloseClip = 1;  // seconds
};
