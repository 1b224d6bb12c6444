#pragma once
// A button that animates by its own controller: a clip when it is shown again (not at the canvas's first
// showing), one while pressed and one on release, and an idle one while nothing touches the screen. The
// template sets the controller and the four clips, which replace the controller's own by name.

#include <string>

#include "engine/engine.h"

class CanvasButtonAnimation : public eng::Behaviour {
    ENG_BEHAVIOUR(CanvasButtonAnimation)
public:
    static void describe(eng::Describer<CanvasButtonAnimation>& d);
    bool hasNoTouchAnim = false, hasOnEnabledAnim = false, playEnabledOnlyOnce = false;
    float onEnabledDelayTime = 0;                                   // seconds
    std::string controllerName;                                     // resource path of the animator controller
    std::string OnEnabledAnim, OnPressedAnim, OnEndAnim, IdleAnim;  // clip paths

    eng::Ref<eng::Animator> anim;
    int enabledCount = 0;
    int currState = 0, prevState = -1;  // 0 none, 1 pressed, 2 released, 3 shown again
    bool isPlayingNoTouchAnim = false;
    eng::Vec2 anchoredPositionBeforeAnim{0};
    eng::Vec3 scaleBeforeAnim{1};

    void created() override;
    void shown() override;
    void step() override;
    void hidden() override;
    void playDelayedOnEnabledAnim();

    static int pointerState();  // 1 pressed or held, 2 released this frame, 0 otherwise
};
