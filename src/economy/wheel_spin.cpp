#include "economy/wheel_spin.h"

#include <algorithm>
#include <cmath>

#include "core/constants.h"

namespace {

constexpr float kDesignWidth = 320, kDesignHeight = 480;
constexpr float kAreaX = 30, kAreaY = 150, kAreaW = 275, kAreaH = 235;  // design units
constexpr float kPivotX = 160, kPivotY = 240;
// A swipe that pays: 800 pixels a second on the 640 x 960 screen the game is made for, and the same length
// of the wheel a second on every other, so an ordinary drag spins it on a small screen and a dense one
// alike. Design units a second at the scale the wheel is drawn (round, at the smaller of the width's and the
// height's), the same across it and down it.
constexpr float kFastSwipe = 400;
constexpr float kPaidBaseSpeed = 18;
constexpr float kSlowSpeed = 3;
constexpr float kReverseDecay = -0.75f, kSlowDecay = -0.65f, kPaidDecay = -0.35f;
constexpr float kRestSpeed = 0.07f;
// The pointer's offset from the segment edges, and the sliver just short of a full turn that belongs to
// the last segment.
constexpr float kPointerOffset = 2.25f;
constexpr float kLastSliverFrom = 357.6f, kLastSliverTo = 359;
constexpr float kFinishStep = 1.0f / 60;

}  // namespace

const std::array<WheelPrize, KRX_WheelSpin::kSegments>& KRX_WheelSpin::prizes() {
    static const std::array<WheelPrize, kSegments> table = {{{WheelPrize::Lives, 10},
                                                             {WheelPrize::Coins, 10000},
                                                             {WheelPrize::Keys, 10},
                                                             {WheelPrize::Coins, 50000},
                                                             {WheelPrize::Lives, 30},
                                                             {WheelPrize::Coins, 2500},
                                                             {WheelPrize::Lives, 50},
                                                             {WheelPrize::Coins, 2000},
                                                             {WheelPrize::Lives, 20},
                                                             {WheelPrize::Coins, 5000}}};
    return table;
}

int KRX_WheelSpin::segmentAt(float angle) {
    if (angle >= kLastSliverFrom && angle <= kLastSliverTo) return kSegments - 1;
    int whole = int(angle + kPointerOffset) % 360;
    for (int i = 0; i < kSegments; ++i)
        if (whole <= WHEEL_ANGLE[i]) return i;
    return kSegments - 1;
}

std::string KRX_WheelSpin::label(int segment) {
    const WheelPrize& p = prizes()[segment];
    // The first segment says "Life", as the wheel's face does.
    const std::string& word = p.kind == WheelPrize::Coins  ? KRX_Constants::Coins
                              : p.kind == WheelPrize::Keys ? KRX_Constants::Keys
                              : segment == 0               ? KRX_Constants::Life
                                                           : KRX_Constants::Lives;
    return std::to_string(p.value) + " " + word;
}

void KRX_WheelSpin::setup(int screenWidth, int screenHeight, bool spinsLeft) {
    fWheel_RotationalAngle = 0, fWheel_Speed = 0, bReverse = false, nWheelRotationState = none;
    float sx = float(screenWidth) / kDesignWidth, sy = float(screenHeight) / kDesignHeight;
    viewRect = eng::Rect{kAreaX * sx, kAreaY * sy, kAreaW * sx, kAreaH * sy};
    pivotX = kPivotX * sx, pivotY = kPivotY * sy;
    pixelsPerUnit = std::min(sx, sy);
    auto room = [](float ax, float ay) {  // from the turning point to the area's nearest edge
        return std::min({(kPivotX - kAreaX) * ax, (kAreaX + kAreaW - kPivotX) * ax, (kPivotY - kAreaY) * ay,
                         (kAreaY + kAreaH - kPivotY) * ay});
    };
    roomToGrow = room(sx, sy) / (pixelsPerUnit * room(1, 1));
    bHandAnim = spinsLeft;
    nSoundIndx = 0;
    LuckyOfffer = label(segmentAt(0));
    LuckyState.clear();
}

KRX_WheelSpin::TouchResult KRX_WheelSpin::handleTouch(float x, float y, eng::TouchPhase phase, bool spinsLeft,
                                                      bool alertShown, float now, float swipeDraw) {
    if (alertShown) {
        bHandAnim = false;
        return TouchResult::Ignored;
    }
    if (nWheelRotationState >= reverse) return TouchResult::Ignored;
    bool inside =
        x >= viewRect.x && x <= viewRect.x + viewRect.width && y >= viewRect.y && y <= viewRect.y + viewRect.height;
    if (!inside) return TouchResult::Ignored;
    if (!spinsLeft) {
        bHandAnim = false;
        return TouchResult::NoSpins;
    }
    switch (phase) {
        case eng::TouchPhase::Began:
            touchDown(x, y, now);
            return TouchResult::Handled;
        case eng::TouchPhase::Moved:
            touchMoved(x, y);
            return TouchResult::Handled;
        case eng::TouchPhase::Ended:
            return touchUp(x, y, now, swipeDraw);
        default:
            return TouchResult::Ignored;
    }
}

void KRX_WheelSpin::touchDown(float x, float y, float now) {
    downTouchPosX = moveTouchPosX = x;
    downTouchPosY = moveTouchPosY = y;
    downTime = now;
    nWheelRotationState = none;
    bHandAnim = false;
}

// The wheel follows the finger round its pivot.
void KRX_WheelSpin::touchMoved(float x, float y) {
    float a = std::atan2(y - pivotY, x - pivotX), b = std::atan2(moveTouchPosY - pivotY, moveTouchPosX - pivotX);
    float stepDeg = (a - b) * eng::math::kRadToDeg;
    // Crossing the line left of the centre is a small step, not nearly a whole turn.
    if (stepDeg > 180) stepDeg -= 360;
    if (stepDeg < -180) stepDeg += 360;
    nWheelRotationState = move;
    fWheel_Speed = stepDeg;
    fWheel_RotationalAngle += stepDeg;
    bReverse = stepDeg < 0;
    moveTouchPosX = x, moveTouchPosY = y;
    bHandAnim = false;
}

// Let go: after a turn backwards or a slow swipe the wheel drifts without using a spin; a fast swipe uses
// one.
KRX_WheelSpin::TouchResult KRX_WheelSpin::touchUp(float x, float y, float now, float swipeDraw) {
    float held = now - downTime;
    float dist = std::hypot(x - downTouchPosX, y - downTouchPosY) / pixelsPerUnit;
    float swipe = dist / (held > 0 ? held : 1);
    if (bReverse) {
        nWheelRotationState = reverse, fWheel_Speed = -kSlowSpeed;
        return TouchResult::Handled;
    }
    if (swipe < kFastSwipe) {
        nWheelRotationState = slow, fWheel_Speed = kSlowSpeed;
        return TouchResult::Handled;
    }
    nWheelRotationState = correct;
    fWheel_Speed = kPaidBaseSpeed + swipeDraw;
    return TouchResult::SpinUsed;
}

void KRX_WheelSpin::stopWithoutPrize() {
    fWheel_Speed = 0, nWheelRotationState = none;
    bHandAnim = true, fHandAnimtime = 0;
}

std::optional<int> KRX_WheelSpin::step(float dt) {
    std::optional<int> prize;
    switch (nWheelRotationState) {
        case reverse:
            fWheel_Speed += dt * fWheel_Speed * kReverseDecay;
            LuckyState = KRX_Constants::WrongDirection;
            if (fWheel_Speed > -1)
                stopWithoutPrize();
            else
                fWheel_RotationalAngle += fWheel_Speed;
            break;
        case slow:
            fWheel_Speed += dt * fWheel_Speed * kSlowDecay;
            LuckyState = KRX_Constants::Slow;
            if (fWheel_Speed < kRestSpeed)
                stopWithoutPrize();
            else
                fWheel_RotationalAngle += fWheel_Speed;
            break;
        case correct:
            LuckyState.clear();
            fWheel_Speed += dt * fWheel_Speed * kPaidDecay;
            if (fWheel_Speed < kRestSpeed)
                fWheel_Speed = 0, nWheelRotationState = animation;
            else
                fWheel_RotationalAngle += fWheel_Speed;
            break;
        case animation:
            LuckyState.clear();
            nWheelRotationState = none;
            bHandAnim = true;
            prize = segmentAt(fWheel_RotationalAngle);
            break;
        default:
            break;
    }
    if (fWheel_RotationalAngle > 360) fWheel_RotationalAngle -= 360;
    if (fWheel_RotationalAngle < 0) fWheel_RotationalAngle = 360;
    int segment = segmentAt(fWheel_RotationalAngle);
    LuckyOfffer = label(segment);
    tickDue = segment != nSoundIndx;
    nSoundIndx = segment;
    return prize;
}

std::optional<int> KRX_WheelSpin::finishNow() {
    // A paid spin always comes to rest: the speed shrinks by a fixed share every step.
    while (spinPaidAndRunning())
        if (std::optional<int> prize = step(kFinishStep)) return prize;
    return std::nullopt;
}
