/*
 * Drives a button's animator from two sides: being shown, and the pointer. Creation loads the
 * controller and remembers the resting position and scale; a renewed showing starts its clips;
 * each step turns the first touch or the mouse button into a state number and passes it on only
 * when it changes. Hiding drops pending calls and restores the resting place. The template may
 * leave the controller name empty, so uses of the animator after creation test for a controller
 * first.
 */
#include "ui/canvas_button_animation.h"

ENG_REGISTER(CanvasButtonAnimation)

void CanvasButtonAnimation::describe(eng::Describer<CanvasButtonAnimation>& d) {
    d.method("playDelayedOnEnabledAnim", &CanvasButtonAnimation::playDelayedOnEnabledAnim)
        .field("hasNoTouchAnim", &CanvasButtonAnimation::hasNoTouchAnim)
        .field("hasOnEnabledAnim", &CanvasButtonAnimation::hasOnEnabledAnim)
        .field("playEnabledOnlyOnce", &CanvasButtonAnimation::playEnabledOnlyOnce)
        .field("onEnabledDelayTime", &CanvasButtonAnimation::onEnabledDelayTime)
        .field("controllerName", &CanvasButtonAnimation::controllerName)
        .field("OnEnabledAnim", &CanvasButtonAnimation::OnEnabledAnim)
        .field("OnPressedAnim", &CanvasButtonAnimation::OnPressedAnim)
        .field("OnEndAnim", &CanvasButtonAnimation::OnEndAnim)
        .field("IdleAnim", &CanvasButtonAnimation::IdleAnim);
}

namespace {

constexpr const char* kStateParameter = "ANIM_STATE";
constexpr const char* kNoTouchParameter = "hasNoTouchAnim";
constexpr int kShownAgain = 3;

// A model's clip by "Models/path#Clip".
eng::AnimationClip* clipAt(const std::string& path) {
    // "Models/door#Open" splits into the model "Models/door" and the clip "Open"; a path without
    // '#' gives no model and ends in the failure below.
    const size_t hash = path.find('#');
    eng::Model* model = hash == std::string::npos ? nullptr : eng::Resources::model(path.substr(0, hash));
    eng::AnimationClip* clip = model ? model->clip(path.substr(hash + 1)) : nullptr;
    if (!clip) eng::failf("button animation: missing clip {}", path);
    return clip;
}

}  // namespace

void CanvasButtonAnimation::created() {
    anim = object().add<eng::Animator>();
    if (!controllerName.empty()) {
        anim->controller = &eng::Resources::require(eng::Resources::controller(controllerName), controllerName);
        const std::pair<const char*, const std::string*> overrides[] = {{"ButtonOnEnabledAnim", &OnEnabledAnim},
                                                                        {"ButtonOnPressAnim", &OnPressedAnim},
                                                                        {"ButtonOnEndAnim", &OnEndAnim},
                                                                        {"ButtonNoneAnimation", &IdleAnim}};
        // An empty path leaves the controller's own clip in place.
        for (auto [name, clip] : overrides)
            if (!clip->empty()) anim->overrideClip(name, clipAt(*clip));
        anim->setInteger(kStateParameter, 0);
    }
    enabledCount = 0;
    // Taken once, before any clip has run, because hidden() returns the button to these values.
    if (auto* rect = object().get<eng::RectTransform>()) anchoredPositionBeforeAnim = rect->anchoredPosition;
    scaleBeforeAnim = transform().localScale();
}

void CanvasButtonAnimation::shown() {
    if (++enabledCount == 1) return;  // the showing at creation
    if (hasNoTouchAnim) {
        if (onEnabledDelayTime != 0)
            invoke("playDelayedOnEnabledAnim", onEnabledDelayTime);
        else
            playDelayedOnEnabledAnim();
    }
    if (hasOnEnabledAnim) {
        currState = kShownAgain;
        if (anim && anim->controller) anim->play("OnEnabled");
    }
    // pointerState() never returns -1, so the next step counts as a change whatever the pointer
    // does.
    prevState = -1;
    isPlayingNoTouchAnim = false;
    // Cleared after use: the second showing still plays the clip, the third does not.
    if (playEnabledOnlyOnce) hasOnEnabledAnim = false;
}

void CanvasButtonAnimation::playDelayedOnEnabledAnim() {
    if (anim && anim->controller && anim->hasParameter(kNoTouchParameter)) anim->setBool(kNoTouchParameter, true);
}

int CanvasButtonAnimation::pointerState() {
    if (eng::Input::touchCount() > 0) {
        const eng::TouchPhase phase = eng::Input::touch(0).phase;
        // Only the first touch is read; a phase not handled here falls through to the mouse
        // checks.
        if (phase == eng::TouchPhase::Began || phase == eng::TouchPhase::Moved) return 1;
        if (phase == eng::TouchPhase::Ended || phase == eng::TouchPhase::Canceled) return 2;
    }
    if (eng::Input::mouseButtonDown(0) || eng::Input::mouseButton(0)) return 1;
    if (eng::Input::mouseButtonUp(0)) return 2;
    return 0;
}

void CanvasButtonAnimation::step() {
    const int state = pointerState();
    if (state == prevState) return;
    auto setState = [&](int s) {
        if (anim && anim->controller) anim->setInteger(kStateParameter, s);
    };
    // The idle state is already set, so it is not sent again on every untouched frame.
    if (state == 0 && isPlayingNoTouchAnim) return;
    if (state == 0 && hasNoTouchAnim) {
        setState(0);
        isPlayingNoTouchAnim = true;
    } else if (eng::EventSystem::selected() == &object()) {
        // A press or release reaches the controller only on the selected button, and the line
        // below then clears the idle flag.
        setState(state);
        isPlayingNoTouchAnim = state == 0 && hasNoTouchAnim;
    }
    prevState = state;
}

void CanvasButtonAnimation::hidden() {
    // A delayed idle start must not fire after the button is hidden.
    cancelInvoke();
    if (auto* rect = object().get<eng::RectTransform>()) rect->anchoredPosition = anchoredPositionBeforeAnim;
    transform().setLocalScale(scaleBeforeAnim);
}
