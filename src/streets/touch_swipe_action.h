#pragma once
// Input codes: what the touch, key and tilt readers put on the hero's input queue.

enum Touch_Swipe_Action {
    Swipe_Straight = 0,  // no input, or go straight at a junction
    Swipe_Left = 1,
    Swipe_Right = 2,
    Swipe_Up = 3,         // jump
    Swipe_Down = 4,       // slide
    Swipe_Tap = 5,        // kick or throw; also "tap to continue"
    Swipe_DoubleTap = 6,  // declared, never produced
};
