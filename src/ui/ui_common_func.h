#pragma once
// Design space to screen pixels: positions the code computes itself are authored for a 320 x 480 screen and
// converted when used. A design x or width goes through ScaleX, a design y or height through ScaleY; the
// reverse conversions take screen pixels back to design units.

class KRX_UIcommonFunc {
public:
    static constexpr float kDesignWidth = 320;
    static constexpr float kDesignHeight = 480;
    // Single precision, divided first: x / 320 x the screen width in pixels.
    static float ScaleX(float x);
    static float ScaleY(float y);
    // Single precision, divided first: x / the screen width in pixels x 320.
    static float reScaleX(float x);
    static float reScaleY(float y);
};
