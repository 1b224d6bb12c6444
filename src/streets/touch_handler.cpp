// Swipes, taps and keys become input codes. A touch gives at most one swipe, once it has moved further
// than the threshold from where it began; a short touch released above the bottom buttons is a tap.
// Keys act on release, one per frame.

#include "streets/touch_handler.h"

#include <cmath>

#include "core/hero.h"
#include "streets/anim_states_cntrler.h"
#include "streets/street_math.h"

namespace {

constexpr float kBottomButtonsShare = 0.09375f;  // of the screen height, where taps are not read

// The swipe for a direction in degrees; each boundary belongs to the sector below it.
struct SwipeSector {
    float upTo;
    int code;
    bool restartsJumpClock;
};
constexpr SwipeSector kSectors[] = {
    {45, Swipe_Right, false}, {135, Swipe_Up, false},   {225, Swipe_Left, false},
    {315, Swipe_Down, true},  {360, Swipe_Right, true},
};

void append(int code) {
    KRX_Hero::userInputQueue.push(code);
}

void appendSwipe(float angle) {
    if (angle < 0) return;
    for (const auto& sector : kSectors) {
        if (angle > sector.upTo) continue;
        append(sector.code);
        if (sector.restartsJumpClock) KRX_AnimStatesCntrler::bAnimstrtNorTime = false;
        return;
    }
}

eng::Vec3 pixels(const eng::Touch& touch) {
    return {touch.position.x, touch.position.y, 0};
}

}  // namespace

void KRX_TouchHandler::ProcessInputFrame(const KRX_InputFrame& frame) {
    if (!KRX_Hero::userInputQueue.empty()) return;
    const float threshold = static_cast<float>(KRX_Hero::nPixelFrTouchCalc);
    for (const eng::Touch& touch : frame.touches) {
        switch (touch.phase) {
            case eng::TouchPhase::Began:
                fstTchPos = lstTchPos = pixels(touch);
                bTouchStateCheck = false;
                break;
            case eng::TouchPhase::Moved:
                if (bTouchStateCheck) break;
                lstTchPos = pixels(touch);
                // Only a move past the threshold uses up the touch, so slow swipes still count.
                if (street_math::distance(fstTchPos, lstTchPos) > threshold) {
                    appendSwipe(angleBtwTwoPts(fstTchPos.x, fstTchPos.y, lstTchPos.x, lstTchPos.y));
                    bTouchStateCheck = true;
                }
                break;
            case eng::TouchPhase::Ended:
                lstTchPos = pixels(touch);
                if (touch.tapCount == 1 && street_math::distance(fstTchPos, lstTchPos) < threshold &&
                    lstTchPos.y > kBottomButtonsShare * frame.screenHeight)
                    append(Swipe_Tap);
                break;
            default:
                break;
        }
    }

    if (frame.leftReleased) {
        append(Swipe_Left);
    } else if (frame.rightReleased) {
        append(Swipe_Right);
    } else if (frame.upReleased) {
        append(Swipe_Up);
        KRX_AnimStatesCntrler::bAnimstrtNorTime = false;
    } else if (frame.downReleased) {
        append(Swipe_Down);
        KRX_AnimStatesCntrler::bAnimstrtNorTime = false;
    } else if (frame.spaceReleased) {
        append(Swipe_Tap);
    }
}

float KRX_TouchHandler::angleBtwTwoPts(float cenx, float ceny, float ptx, float pty) {
    const float dx = ptx - cenx;
    const float dy = pty - ceny;
    if (dx == 0 && dy == 0) return -1;
    if (dx == 0) return dy > 0 ? 90 : 270;
    if (dy == 0) return dx > 0 ? 0 : 180;
    const float t = std::atan(dy / dx) * eng::math::kRadToDeg;
    if (dx > 0) return dy > 0 ? t : t + 360;
    return t + 180;
}

eng::Vec3 KRX_AcceleroMeter::LowPassFilter(eng::Vec3 AccelValue) {
    const float keep = 1 - LowPassFilterFactor;
    xFilt = AccelValue.x * LowPassFilterFactor + xFilt * keep;
    yFilt = AccelValue.y * LowPassFilterFactor + yFilt * keep;
    zFilt = AccelValue.z * LowPassFilterFactor + zFilt * keep;
    return {xFilt, yFilt, zFilt};
}
