#include "run/frame_quality.h"

#include <cmath>

#include "run/run_states.h"

namespace quality {

namespace {
constexpr ModeSettings kModeTable[] = {
    {23.0f, 0, 0.25f},  // High
    {21.0f, 1, 0.5f},   // Medium
    {17.0f, 2, 1.0f},   // Low
};
constexpr int kLowBelowFrames = 20;
constexpr int kMediumBelowFrames = 50;
constexpr float kHighKeepsAbove = 58.5f;
constexpr float kHighToLowBelow = 45.0f;
constexpr float kMediumToLowBelow = 53.0f;
constexpr float kUpgradeAbove = 59.0f;
constexpr float kUpgradeAfterSeconds = 600.0f;
}  // namespace

ModeSettings settingsFor(int mode) {
    if (mode < High || mode > Low) mode = High;
    return kModeTable[mode];
}

double measuredFps(int frames, double elapsedSeconds) {
    const double fps = frames / elapsedSeconds;
    return static_cast<int>(100 * fps) / 100.0;
}

int firstDecision(int framesInFirstSecond, int currentMode) {
    if (framesInFirstSecond < kLowBelowFrames) return Low;
    if (framesInFirstSecond < kMediumBelowFrames) return Medium;
    return currentMode;
}

std::optional<int> reevaluate(int currentMode, float averageFps, float secondsInLow, float secondsInMedium) {
    switch (currentMode) {
        case High:
            if (averageFps > kHighKeepsAbove) return High;
            if (averageFps < kHighToLowBelow) return Low;
            return Medium;
        case Medium:
            if (averageFps < kMediumToLowBelow) return Low;
            if (averageFps > kUpgradeAbove && secondsInMedium > kUpgradeAfterSeconds) return High;
            return std::nullopt;
        case Low:
            if (averageFps > kUpgradeAbove && secondsInLow > kUpgradeAfterSeconds) return Medium;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

float roundToTenth(float distance) {
    return std::nearbyint(distance * 10.0f) / 10.0f;
}

}  // namespace quality
