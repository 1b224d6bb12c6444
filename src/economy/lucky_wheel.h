#pragma once
// The lucky wheel on the scene object "Wheel".

class KRX_LuckyWheel {
public:
    // Shows (true) or hides the wheel's scene and its canvas.
    static void setLuckyWheelActive(bool on);
};
