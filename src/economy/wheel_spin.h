#pragma once
// The lucky wheel's motion and prize: a swipe about the wheel's centre turns it; a fast enough swipe in
// the right direction costs a spin and sets it spinning until it slows to a stop, and the segment under
// the pointer is the prize. Angles are degrees, growing clockwise on screen; positions are screen pixels
// with y measured from the top.

#include <array>
#include <optional>
#include <string>

#include "engine/engine.h"

enum WHEEL_STATE { none = 0, move = 1, reverse = 2, slow = 3, correct = 4, animation = 5 };

struct WheelPrize {
    enum Kind { Lives, Coins, Keys } kind;
    int value;
};

class KRX_WheelSpin {
public:
    static constexpr int kSegments = 10;
    static constexpr std::array<int, kSegments> WHEEL_ANGLE = {60, 90, 105, 150, 180, 255, 270, 300, 345, 360};
    static const std::array<WheelPrize, kSegments>& prizes();
    // The segment under the pointer at this wheel angle.
    static int segmentAt(float angle);
    // "10 Lives", "10000 Coins", ... in the selected language.
    static std::string label(int segment);

    // A new showing: angle 0, at rest, the touch area scaled to a screen of this size.
    void setup(int screenWidth, int screenHeight, bool spinsLeft);

    enum class TouchResult { Ignored, NoSpins, Handled, SpinUsed };
    TouchResult handleTouch(float x, float y, eng::TouchPhase phase, bool spinsLeft, bool alertShown, float now,
                            float swipeDraw);
    // One frame of the spin; returns the segment to pay when the wheel has just come to rest after a paid
    // spin.
    std::optional<int> step(float dt);
    // Leaving the wheel in the middle of a paid spin: the spin runs to its end at once.
    std::optional<int> finishNow();
    bool spinPaidAndRunning() const { return nWheelRotationState == correct || nWheelRotationState == animation; }

    float fWheel_RotationalAngle = 0;
    float fWheel_Speed = 0;
    float downTouchPosX = 0, downTouchPosY = 0, moveTouchPosX = 0, moveTouchPosY = 0;
    float downTime = 0;
    bool bReverse = false;
    int nWheelRotationState = none;
    eng::Rect viewRect;
    float pivotX = 160, pivotY = 240;
    float pixelsPerUnit = 1;  // screen pixels to a design unit of the wheel as drawn
    // How many times larger than on 2:3, at that scale, a disc round the turning point may be drawn on this
    // screen and still lie wholly inside the touch area: 1 on 2:3 and wider screens, more on taller ones.
    float roomToGrow = 1;
    bool bHandAnim = false;
    float fHandAnimtime = 0;
    int nSoundIndx = 0;
    bool tickDue = false;  // the pointer crossed into another segment this frame
    std::string LuckyOfffer, LuckyState;

private:
    void touchDown(float x, float y, float now);
    void touchMoved(float x, float y);
    TouchResult touchUp(float x, float y, float now, float swipeDraw);
    void stopWithoutPrize();
};
