#pragma once
// The frame-rate meter and the model quality it picks: a first decision from one second of frames on
// the first home screen, then a re-evaluation at each result screen from the run's measured seconds.

#include <optional>

namespace quality {

// What a quality mode sets.
struct ModeSettings {
    float farClip;
    int engineLevel;
    float scoreRefreshSeconds;  // fDispChaseScoreTotTime
};
ModeSettings settingsFor(int mode);

// Frames per second over the elapsed time, cut to two decimals.
double measuredFps(int frames, double elapsedSeconds);

// The first decision from the frames counted in one second: below 20 Low, below 50 Medium, else the
// current mode stays.
int firstDecision(int framesInFirstSecond, int currentMode);

// A decided mode at a result screen from the run's average frame rate; empty when nothing changes.
// secondsInLow, secondsInMedium: since Low or Medium was last entered.
std::optional<int> reevaluate(int currentMode, float averageFps, float secondsInLow, float secondsInMedium);

// A distance shown with one decimal: ten times it rounded halves to even, divided by ten.
float roundToTenth(float distance);

}  // namespace quality
