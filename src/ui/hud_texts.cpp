/*
 * Formats HUD values and computes blink and dial positions from the arguments alone, with no state
 * kept between calls.
 */
#include "ui/hud_texts.h"

#include <fmt/format.h>
#include <cmath>

namespace hudtext {

std::string percent(float energy) {
    const float hundredths = energy * 100.0f;  // float on purpose: 0.7 must read 70%
    return fmt::format("{}%", static_cast<int>(hundredths));
}

std::string dialDistance(float distance) {
    return fmt::format("{:.1f} m", distance);
}

std::string countVsTarget(int count, int target, std::string_view separator) {
    return fmt::format("{}{}{}", count, separator, target);
}

std::string timer(int seconds) {
    if (seconds < 0) seconds = 0;
    // 125 seconds gives 125 / 60 = 2 and 125 % 60 = 5, padded to "2:05".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string playerName(const std::string& nickName) {
    return nickName == "Guest" ? "You" : nickName;
}

bool blinkHidden(float now, float start) {
    // With start 2.0, a now of 2.25 gives phase 250, hidden; 2.75 gives 750, shown.
    const float phaseMs = std::fmod((now - start) * 1000.0f, 1000.0f);
    return phaseMs <= 500.0f;
}

eng::Vec2 dialPosition(float degrees) {
    // Sine on x and cosine on y put 0 degrees at (0, 22) and 90 degrees close to (22, 0).
    const float a = degrees * kDialDegToRad;
    return {kDialMarkerRadius * std::sin(a), kDialMarkerRadius * std::cos(a)};
}

}  // namespace hudtext
