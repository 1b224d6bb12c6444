/*
 * Draws a textured button and turns touches into clicks, with two families of drawing. Draw goes
 * through drawAnimated, which picks one motion per frame: held, released, start-up, then idle. The
 * other Draw_ methods use drawPlain and show only the held inset and the disabled tint.
 * checkBounce sets the held and released flags that the drawing reads, and a flag in KRX_Constants
 * shared by the buttons keeps track of a press. The start-up phase hands over to the idle phase
 * through startUpAnimFinshed, and X, Y, Width and Height stay the resting rectangle throughout.
 */
#include "ui/repaint_button.h"

#include <cmath>

#include "core/constants.h"
#include "core/ease_function.h"
#include "ui/repaint_transform.h"
#include "ui/texture_cache.h"
#include "ui/ui_common_func.h"

namespace {

constexpr float kHeldInset = 5;            // pixels on every side
constexpr float kPressWobble = 10;         // pixels, held and released
constexpr float kLandingWobble = 20;       // pixels, the end of a slide-in
constexpr float kReleaseLength = 3;        // seconds of wobble after a release
constexpr float kWobbleFrequency = 2;      // Hz
constexpr float kWobbleDecay = 1;          // e^-t
constexpr float kIdleBounceAmplitude = 8;  // pixels
constexpr float kLeftLandingShare = 0.9f;  // of the button's x
constexpr float kDegreesPerTurn = 360;
const eng::Color kDisabledTint{1, 1, 1, 0.6f};
const eng::Color kOpaqueWhite{1, 1, 1, 1};

// A 2 Hz sine damped by e^-t, amplitude a pixels.
float wobble(float t, float a) {
    return KRX_EaseFunction::customeBounce(t, a, kWobbleFrequency, kWobbleDecay);
}

eng::Rect scaledAboutCentre(const eng::Rect& r, float e) {
    const float w = r.width * e, h = r.height * e;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

// Positive g shrinks the rectangle about its centre and negative g grows it: g = 10 moves the
// corner by 5 and takes 10 off each side length.
eng::Rect wobbled(const eng::Rect& r, float g) {
    return {r.x + g / 2, r.y + g / 2, r.width - g, r.height - g};
}

float now() {
    return float(eng::Time::time());
}

}  // namespace

// The start-up clock runs from construction, not from the first draw; ResetAnimationDatas makes it
// wait for a draw instead. fStaticAnimGap holds the whole period, so an idle length of 1 s with a
// gap of 2 s is stored as 3.
KRX_Button::KRX_Button(const eng::Rect& rect, eng::Texture* texture, int id, int index, bool sameRatio,
                       float rotationAngle, eng::Vec2 pivot, int startupType, float startupLength, int idleType,
                       float idleLength, float idleGap)
    : ID(id),
      ID_index(index),
      X(rect.x),
      Y(rect.y),
      Width(rect.width),
      Height(rect.height),
      pTexture(texture),
      isSameRatio(sameRatio),
      fRotationAngle(rotationAngle),
      RotationPivot(pivot),
      nStartupAnimationType(startupType),
      fStartUpAnimTotTime(startupLength),
      nStaticAnimationType(idleType),
      fStaticAnimTotTime(idleLength),
      fStaticAnimGap(idleLength + idleGap),
      fStartUpAnimStartTime(now()),
      bStartupAnim(true),
      CurrentButtonDimensions(rect),
      OriginalDimensions(rect) {}

// Both phase flags stay false here, so Draw shows no picture until ResetAnimationDatas or
// startUpAnimFinshed sets one. The plain forms need neither.
KRX_Button::KRX_Button(int id, float x, float y, float w, float h)
    : ID(id), X(x), Y(y), Width(w), Height(h), CurrentButtonDimensions{x, y, w, h}, OriginalDimensions{x, y, w, h} {}

KRX_Button::KRX_Button(eng::Texture* texture, int id, float x, float y, float w, float h) : KRX_Button(id, x, y, w, h) {
    pTexture = texture;
}

KRX_Button::KRX_Button(eng::Texture* texture, int id, int index, float x, float y, float w, float h)
    : KRX_Button(texture, id, x, y, w, h) {
    ID_index = index;
}

void KRX_Button::setAngle_Pivot(float angle, eng::Vec2 pivot) {
    fRotationAngle = angle;
    RotationPivot = pivot;
}

void KRX_Button::setAnimProperties(float srcPos, float tarPos, float rotSpd) {
    fSrcPos = srcPos;
    fTarPos = tarPos;
    fRotSpd = rotSpd;
}

// CurrentButtonDimensions keeps its old value until an animated draw, whereas the single setters
// below change both at once.
void KRX_Button::setDimensions(float x, float y, float w, float h) {
    X = x, Y = y, Width = w, Height = h;
}

void KRX_Button::setX(float x) {
    X = CurrentButtonDimensions.x = x;
}

void KRX_Button::setY(float y) {
    Y = CurrentButtonDimensions.y = y;
}

void KRX_Button::setWidth(float w) {
    Width = CurrentButtonDimensions.width = w;
}

void KRX_Button::setHeight(float h) {
    Height = CurrentButtonDimensions.height = h;
}

void KRX_Button::ResetAnimationDatas() {
    bStartupAnim = true;
    // The next start-up draw replaces -1 with its own time, so time spent undrawn does not shorten
    // the animation.
    fStartUpAnimStartTime = -1;
    bStaticAnim = false;
    bEndingAnimStart = false;
    fAnimCurTime = fEndAnimCurTime = fStaicAnimStartTime = fStartUpAnimEndTime = 0;
    isBtnDown = isBtnUp = false;
}

void KRX_Button::startUpAnimFinshed() {
    bStartupAnim = false;
    bStaticAnim = true;
    isBtnDown = isBtnUp = false;
    bEndingAnimStart = false;
    fStartUpAnimEndTime = now();
    // With an idle animation, -1 makes drawIdle wait one full period after the start-up before the
    // first run.
    fStaicAnimStartTime = nStaticAnimationType != int(STATIC_ANIMATION_TYPE::None) ? -1 : fStartUpAnimEndTime;
}

// ---- the animated form ----

void KRX_Button::Draw() {
    if (!pTexture) return;
    eng::Rect r{X, Y, Width, Height};
    if (isSameRatio) {
        if (isWidthBased)
            r.height = KRX_Textures::sameRatioHeight(Width, Height);
        else
            r.width =
                KRX_UIcommonFunc::reScaleX(Width) / KRX_UIcommonFunc::reScaleY(Height) * Height;  // h x (w_d / h_d)
    }
    if (fRotationAngle == 0) {
        drawAnimated(r);
        return;
    }
    drawTurned(fRotationAngle, pivotPoint(r, RotationPivot), [&] { drawAnimated(r); });
}

// A press or release hides the start-up and idle motions but does not pause them, since they are
// timed from the engine clock. A start-up interrupted for longer than its length therefore ends at
// the next frame that reaches it. The held and release wobbles add up frame times instead and
// advance only when drawn.
void KRX_Button::drawAnimated(eng::Rect r) {
    if (!bStartupAnim && !bStaticAnim) {
        eng::info("else part ");
        return;
    }
    const float dt = eng::Time::deltaTime();
    eng::Rect drawn;
    if (isBtnDown) {
        drawn = wobbled(pressedRect(r), wobble(fAnimCurTime, kPressWobble));
        fAnimCurTime += dt;
    } else if (isBtnUp) {
        drawn = wobbled(r, wobble(fEndAnimCurTime, kPressWobble));
        fEndAnimCurTime += dt;
        if (fEndAnimCurTime >= kReleaseLength) {
            isBtnUp = false;
            // slideIn uses fEndAnimCurTime for its landing squash too, so the clock must be back
            // at zero.
            fAnimCurTime = fEndAnimCurTime = 0;
        }
    } else if (bStartupAnim) {
        drawn = drawStartUp(r, now());
    } else {
        drawn = drawIdle(r, now());
    }
    eng::Gui::drawTexture(drawn, pTexture.get());
    CurrentButtonDimensions = drawn;
}

eng::Rect KRX_Button::drawStartUp(eng::Rect r, float at) {
    if (fStartUpAnimStartTime == -1) fStartUpAnimStartTime = at;
    const float t = at - fStartUpAnimStartTime;
    const auto type = STARTUP_ANIMATION_TYPE(nStartupAnimationType);
    if (type == STARTUP_ANIMATION_TYPE::None) {
        startUpAnimFinshed();
        return r;
    }
    const bool ended = t >= fStartUpAnimTotTime;
    eng::Rect drawn = r;
    // The scale is exactly 1 on the last frame, so the easing is not asked for a time past its
    // length.
    if (type == STARTUP_ANIMATION_TYPE::ZoomInBounce)
        drawn = scaledAboutCentre(r, ended ? 1 : KRX_EaseFunction::Bounce_easeOut(t, 0, 1, fStartUpAnimTotTime));
    else
        drawn = slideIn(r, t);
    if (ended) startUpAnimFinshed();
    return drawn;
}

// The moving coordinate follows a bounce from fSrcPos to fTarPos; near its end the button lands with a
// squash of its own clock.
eng::Rect KRX_Button::slideIn(eng::Rect r, float t) {
    const auto type = STARTUP_ANIMATION_TYPE(nStartupAnimationType);
    const bool vertical =
        type == STARTUP_ANIMATION_TYPE::Comingfrom_Top || type == STARTUP_ANIMATION_TYPE::Comingfrom_Bottom;
    const float pos = KRX_EaseFunction::Bounce_easeOut(t, fSrcPos, fTarPos, fStartUpAnimTotTime);
    bool landing = false;
    // The squash starts shortly before the target. From the top with y = 100 and height 40 it
    // starts at 60; from the left with x = 200 it starts at 180.
    switch (type) {
        case STARTUP_ANIMATION_TYPE::Comingfrom_Top:
            landing = pos >= r.y - r.height;
            break;
        case STARTUP_ANIMATION_TYPE::Comingfrom_Bottom:
            landing = pos <= r.y + r.height / 4;
            break;
        case STARTUP_ANIMATION_TYPE::Comingfrom_Left:
            landing = pos >= kLeftLandingShare * r.x;
            break;
        default:
            landing = pos <= r.x + r.width / 4;
            break;
    }
    // The flag latches because the bounce can carry the button back across the threshold, which
    // would otherwise interrupt the squash.
    if (landing) bEndingAnimStart = true;
    (vertical ? r.y : r.x) = pos;
    if (!bEndingAnimStart) return r;
    const float g = wobble(fEndAnimCurTime, kLandingWobble);
    fEndAnimCurTime += eng::Time::deltaTime();
    // Width and height change in opposite senses: g = 20 takes 10 off the left side, with the
    // right edge fixed, and adds 5 both above and below.
    return {r.x + g / 2, r.y - g / 4, r.width - g / 2, r.height + g / 2};
}

eng::Rect KRX_Button::drawIdle(eng::Rect r, float at) {
    if (fStaicAnimStartTime == -1) {
        if (at - fStartUpAnimEndTime < fStaticAnimGap) return r;  // the first period has not passed
        fStaicAnimStartTime = at;
    }
    float t = at - fStaicAnimStartTime;
    // Each new period starts at the current frame, so after a long pause one run plays rather than
    // several to catch up.
    if (t >= fStaticAnimGap) {
        fStaicAnimStartTime = at;
        t = 0;
    }
    switch (STATIC_ANIMATION_TYPE(nStaticAnimationType)) {
        case STATIC_ANIMATION_TYPE::ZoomInBounce:
            return scaledAboutCentre(
                r, t < fStaticAnimTotTime ? KRX_EaseFunction::Bounce_easeOut(t, 0, 1, fStaticAnimTotTime) : 1);
        case STATIC_ANIMATION_TYPE::customBounce: {
            // This bounce ignores fStaticAnimTotTime and runs until the period restarts, fading by
            // e^-t: the 8 pixels are down to about 0.4 after 3 s.
            const float b = KRX_EaseFunction::customeBounce(t, kIdleBounceAmplitude, kWobbleFrequency, kWobbleDecay);
            return {r.x - b / 2, r.y - b / 2, r.width + b, r.height + b};
        }
        case STATIC_ANIMATION_TYPE::cubicRotation: {
            // A cubic ease in and out over fRotSpd turns; Draw applies the angle from the next frame on.
            fRotationAngle = 0;
            if (t < fStaticAnimTotTime) {
                // u runs from 0 to 2, and the two cubic halves meet at u = 1. For one turn in 2 s,
                // halfTurns is 180: 0.5 s gives 22.5 degrees, 1 s gives 180, and the end
                // approaches 360. Whole turns thus drop back to 0 without a visible jump.
                const float u = t / (fStaticAnimTotTime / 2);
                const float halfTurns = fRotSpd * kDegreesPerTurn / 2;
                fRotationAngle = u < 1 ? halfTurns * u * u * u : halfTurns * ((u - 2) * (u - 2) * (u - 2) + 2);
            }
            return r;
        }
        default:
            return r;
    }
}

// ---- the simple forms ----

eng::Rect KRX_Button::pressedRect(eng::Rect r) const {
    if (!isBtnDown) return r;
    return {r.x + kHeldInset, r.y + kHeldInset, r.width - 2 * kHeldInset, r.height - 2 * kHeldInset};
}

void KRX_Button::drawPlain(const eng::Rect& r) const {
    if (!pTexture) return;
    // The GUI colour is shared drawing state, so it goes back to opaque white or later pictures
    // would be tinted too.
    if (!isEnable) eng::Gui::setColor(kDisabledTint);
    eng::Gui::drawTexture(pressedRect(r), pTexture.get());
    if (!isEnable) eng::Gui::setColor(kOpaqueWhite);
}

void KRX_Button::Draw_Button() {
    drawPlain({X, Y, Width, Height});
}

void KRX_Button::Draw_ButtonModify() {
    const eng::Rect r{X, Y, Width, Height};
    drawTurned(fRotationAngle, pivotPoint(r, RotationPivot), [&] { drawPlain(r); });
}

// Kept at its corner: only the height follows the design-space aspect.
void KRX_Button::Draw_Button_CenterPoint() {
    drawPlain({X, Y, Width, KRX_Textures::sameRatioHeight(Width, Height)});
}

void KRX_Button::Draw_Button_RotateByAngle(float angle, eng::Vec2 pivot) {
    const eng::Rect r{X, Y, Width, Height};
    eng::Gui::rotateAroundPivot(angle, pivotPoint(r, pivot));
    drawPlain(r);
    // The matrix becomes identity rather than the one before the call, so a caller using its own
    // transform must set it again.
    eng::Gui::setMatrix(eng::Mat4(1));
}

// ---- touches ----

void KRX_Button::checkBounce(float touchX, float touchY, eng::TouchPhase phase) {
    // One button is held at a time: another one's touch only clears the flag.
    if (!isBtnDown && KRX_Constants::isButtonClicked) {
        KRX_Constants::isButtonClicked = false;
        return;
    }
    // The test uses the resting rectangle, edges included, not the animated one, so a button still
    // sliding in reacts at its final place.
    const bool inside = X <= touchX && touchX <= X + Width && Y <= touchY && touchY <= Y + Height;
    // A release anywhere ends the hold and starts the release wobble, but only one inside an
    // enabled button clicks. Dragging off before letting go therefore cancels the click.
    if (phase == eng::TouchPhase::Ended && isBtnDown) {
        isBtnDown = false;
        isBtnUp = true;
        KRX_Constants::isButtonClicked = false;
        // Last: the listener may close the window that owns this button.
        if (isEnable && inside && pButtonClickListner) pButtonClickListner->OnButtonClick(*this);
        return;
    }
    if (phase == eng::TouchPhase::Began && isEnable && inside) {
        isBtnDown = true;
        fAnimCurTime = fEndAnimCurTime = 0;
        KRX_Constants::isButtonClicked = true;
    }
}
