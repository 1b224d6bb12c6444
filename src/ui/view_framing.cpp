/*
 * Works out how much taller than 2:3 a screen is and turns that factor into a wider angle or a
 * changed camera distance.
 */
#include "ui/view_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "ui/ui_common_func.h"

namespace view_framing {

namespace {

float halfTangent(float degrees) {
    return std::tan(degrees * 0.5f * eng::math::kDegToRad);
}

}  // namespace

float tallness(int width, int height) {
    // A screen without a size counts as 2:3, which also avoids dividing by zero.
    if (width <= 0 || height <= 0) return 1;
    // The design area fills the width of a screen narrower than 2:3 and leaves the rest of its height.
    const float designHeightOnScreen = float(width) / KRX_UIcommonFunc::kDesignWidth * KRX_UIcommonFunc::kDesignHeight;
    // For 1080 x 2400 the design height is 1620 pixels, giving about 1.48.
    return std::max(1.0f, float(height) / designHeightOnScreen);
}

float tallness() {
    return tallness(eng::Screen::width(), eng::Screen::height());
}

float fieldOfView(float designDegrees, float tallness) {
    if (tallness <= 1) return designDegrees;
    // The tangent is scaled, not the angle: 60 degrees at tallness 1.5 becomes about 81.8, not 90.
    return 2 * std::atan(halfTangent(designDegrees) * tallness) * eng::math::kRadToDeg;
}

float distanceFor(float designDistance, float designDegrees, float degrees, float tallness) {
    const float wanted = halfTangent(designDegrees) * std::max(1.0f, tallness);
    const float has = halfTangent(degrees);
    // If degrees came from fieldOfView with the same tallness, the tangents cancel and the
    // distance stays as designed.
    return has > 0 ? designDistance * wanted / has : designDistance;
}

}  // namespace view_framing
