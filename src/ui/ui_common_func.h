#pragma once
// Design space to screen pixels and back. Positions the code computes itself are authored for a 320 x 480
// screen and turned into pixels when used; y grows downward, as in the repaint pass. Single precision,
// divided first and multiplied after, so that every caller gets the same pixels.

#include "engine/engine.h"

class KRX_UIcommonFunc {
public:
    static constexpr float kDesignWidth = 320.0f;
    static constexpr float kDesignHeight = 480.0f;

    static float ScaleX(float x) { return x / kDesignWidth * static_cast<float>(eng::Screen::width()); }
    static float ScaleY(float y) { return y / kDesignHeight * static_cast<float>(eng::Screen::height()); }
    static float reScaleX(float x) { return x / static_cast<float>(eng::Screen::width()) * kDesignWidth; }
    static float reScaleY(float y) { return y / static_cast<float>(eng::Screen::height()) * kDesignHeight; }
};
