#pragma once
// Turns the engine's touches and keys into input codes on the hero's input queue (one swipe per touch,
// taps above the bottom buttons, arrow keys and space on release), and the tilt filter the hero owns.

#include <vector>

#include "engine/engine.h"

// Input codes, as the run rules and the junction rules read them.
enum Touch_Swipe_Action {
    Swipe_Straight = 0,  // none; straight on at a junction
    Swipe_Left = 1,
    Swipe_Right = 2,
    Swipe_Up = 3,    // jump
    Swipe_Down = 4,  // slide
    Swipe_Tap = 5,   // kick or throw; "tap to continue" on prompts
    Swipe_DoubleTap = 6,
};

// One frame of the engine's input as the handler reads it: touches in the engine's order, the keys
// released this frame, and the screen height in pixels.
struct KRX_InputFrame {
    std::vector<eng::Touch> touches;
    bool leftReleased = false, rightReleased = false, upReleased = false, downReleased = false, spaceReleased = false;
    float screenHeight = 480;
};

class KRX_TouchHandler {
public:
    eng::Vec3 fstTchPos{0};  // pixels, origin bottom left, z 0
    eng::Vec3 lstTchPos{0};
    bool bTouchStateCheck = false;  // this touch has produced its swipe

    // Appends this frame's codes to KRX_Hero::userInputQueue; reads nothing while the queue holds a code.
    void TouchProcessingArea();
    // The same for an input frame already read.
    void ProcessInputFrame(const KRX_InputFrame& frame);
    // Direction from (cenx, ceny) to (ptx, pty) in degrees counter-clockwise from the screen's right, 0..360;
    // -1 for equal points.
    static float angleBtwTwoPts(float cenx, float ceny, float ptx, float pty);
};

class KRX_AcceleroMeter {
public:
    float LowPassFilterFactor = 0.1f;
    float xFilt = 0, yFilt = 0, zFilt = 0;

    eng::Vec3 LowPassFilter(eng::Vec3 AccelValue);
};
