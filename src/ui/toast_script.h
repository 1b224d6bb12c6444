#pragma once
// The toast: a message that holds for two seconds, fades from 0.75 to nothing by 2.75 s and hides at 3 s.
// Showing it again starts the timing over.

#include "engine/engine.h"

class ToastScript : public eng::Behaviour {
    ENG_BEHAVIOUR(ToastScript)
public:
    static void describe(eng::Describer<ToastScript>& d);
    eng::Ref<eng::Image> ToastBg;
    eng::Ref<eng::Text> ToastTxt;
    eng::Color BgClr, TxtClr;
    float StartTime = 0;  // seconds shown

    void created() override;
    void shown() override;
    void step() override;
    void hidden() override;

    static constexpr float kHold = 2, kLife = 3, kFadeFrom = 0.75f;
};
