#pragma once
// The tutorial's gesture hint: one hand (left, right, jump, slide or tap) with its caption.

#include "engine/engine.h"

class TutorialHandTapScript : public eng::Behaviour {
    ENG_BEHAVIOUR(TutorialHandTapScript)
public:
    static void describe(eng::Describer<TutorialHandTapScript>& d);
    static inline eng::Ref<eng::Object> LeftObj, RightObj, JumpObj, SlideObj, TapObj;
    static inline eng::Ref<eng::Text> AnimText;

    void created() override;
    // 0 left, 1 right, 2 jump, 3 slide, 4 tap; another value only shows the canvas as it was.
    static void enableHandTap(int val);
    // Whether hand val (numbered as for enableHandTap) is the one showing on the canvas.
    static bool showsHand(int val);
};
