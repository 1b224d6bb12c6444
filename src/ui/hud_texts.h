#pragma once
// The run HUD's text formats and the small sums behind its blinking groups and dial markers. Kept apart
// from the widgets so that every format reads as one line and can be checked on its own.

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace hudtext {

// Degrees to radians as the dials have always turned them (3.14 / 180, a little short of pi / 180).
inline constexpr float kDialDegToRad = 0.017444445f;
// Design units from a dial's centre to the markers that circle it.
inline constexpr float kDialMarkerRadius = 22.0f;

// Energy 0..1 as a whole percent, cut toward zero in single precision ("87%").
std::string percent(float energy);
// A dial's distance with one decimal and its unit ("12.3 m").
std::string dialDistance(float distance);
// "3/10", or "3 / 10" with the spaced separator.
std::string countVsTarget(int count, int target, std::string_view separator = "/");
// Whole minutes and two-digit seconds ("2:05"); below zero shows "0:00".
std::string timer(int seconds);
// The nickname as the HUD shows it: the default "Guest" reads "You".
std::string playerName(const std::string& nickName);
// The blink of a warning: hidden while the phase ((now - start) x 1000) mod 1000 ms is at most 500.
bool blinkHidden(float now, float start);
// Where a marker sits on a dial for a direction in degrees: 0 straight up, clockwise for positive angles.
eng::Vec2 dialPosition(float degrees);

}  // namespace hudtext
