/*
 * Converts linearly between design units and pixels, reading the screen size on each call:
 * ScaleX(80) gives 160 on a 640-pixel-wide screen.
 */
#include "ui/ui_common_func.h"

#include "engine/engine.h"

float KRX_UIcommonFunc::ScaleX(float x) {
    return x / kDesignWidth * float(eng::Screen::width());
}

float KRX_UIcommonFunc::ScaleY(float y) {
    return y / kDesignHeight * float(eng::Screen::height());
}

float KRX_UIcommonFunc::reScaleX(float x) {
    return x / float(eng::Screen::width()) * kDesignWidth;
}

float KRX_UIcommonFunc::reScaleY(float y) {
    return y / float(eng::Screen::height()) * kDesignHeight;
}
