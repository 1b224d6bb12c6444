/*
 * Measures the frame rate and chooses a model quality mode from it. Counting fills two separate
 * tallies in the shared state: frames for the first decision, and per-second rates summed over the
 * run for the later one. Both decisions store the new mode and stamp when Low or Medium began, and
 * those stamps later hold back an upgrade. The returned mode tells the caller what to apply.
 */
#include "run/frame_quality.h"

#include <cmath>

#include "run/run_states.h"

namespace quality {

namespace {
// Indexed directly by mode, so the rows must keep the order of the mode values.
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
constexpr double kMinRunSeconds = 10.0;
constexpr float kFirstDecisionSeconds = 1.0f;
constexpr int kDecidedFrameRate = 30;
}  // namespace

ModeSettings settingsFor(int mode) {
    // An unknown mode falls back to High, which also keeps the index inside the table.
    if (mode < High || mode > Low) mode = High;
    return kModeTable[mode];
}

double measuredFps(int frames, double elapsedSeconds) {
    const double fps = frames / elapsedSeconds;
    // The cast drops the remaining digits instead of rounding: 60 frames in 1.007 s is 59.582...,
    // shown as 59.58.
    return static_cast<int>(100 * fps) / 100.0;
}

void countFrame(HeroQualityState& q, double startFrame, double& lastTick, bool onRunScreen) {
    // The window closes before the current frame is counted, so this frame becomes the first of
    // the next window. The elapsed time is above 1 here, which keeps the division away from zero.
    if (startFrame - lastTick > 1) {
        q.fDispFPS = measuredFps(q.nDispFrames, startFrame - lastTick);
        q.nDispFrames = 0;
        lastTick = startFrame;
        if (onRunScreen) {
            q.nTotFps += static_cast<float>(q.fDispFPS);
            q.nTotSec += 1;
        }
    }
    q.nDispFrames += 1;
}

int firstDecision(int framesInFirstSecond, int currentMode) {
    if (framesInFirstSecond < kLowBelowFrames) return Low;
    if (framesInFirstSecond < kMediumBelowFrames) return Medium;
    return currentMode;
}

std::optional<int> stepFirstDecision(HeroQualityState& q, float now, bool& forcedLow) {
    forcedLow = false;
    if (!q.bFpsBased3dModelUsage_FirstTime) return std::nullopt;
    std::optional<int> decided;
    if (now - q.fTimeForFpsBased3dModelUsage > kFirstDecisionSeconds) {
        q.bFpsBased3dModelUsage_FirstTime = false;
        q.nTargetFrameRate = kDecidedFrameRate;
        // Judged on the frames before this one, as the count goes up only afterwards.
        const int mode = firstDecision(q.nDispFrames_3dModelUsage, q.n3dModelUsageMode);
        if (mode == Low) {
            forcedLow = true;
            q.fLowFpsMode_StrtTime = now;
        } else if (mode == Medium) {
            q.fMediumFpsMode_StrtTime = now;
        }
        // A mode kept at High returns nothing, so there is nothing to apply.
        if (mode == Low || mode == Medium) decided = mode;
        q.n3dModelUsageMode = mode;
    }
    q.nDispFrames_3dModelUsage += 1;
    return decided;
}

std::optional<int> reevaluate(int currentMode, float averageFps, float secondsInLow, float secondsInMedium) {
    switch (currentMode) {
        case High:
            // Returning High instead of nothing makes the caller's step count it as decided, which
            // clears b30FpsMode.
            if (averageFps > kHighKeepsAbove) return High;
            if (averageFps < kHighToLowBelow) return Low;
            return Medium;
        case Medium:
            // Between 53 and 59 Medium holds, so a rate wavering there does not flip the mode.
            if (averageFps < kMediumToLowBelow) return Low;
            if (averageFps > kUpgradeAbove && secondsInMedium > kUpgradeAfterSeconds) return High;
            return std::nullopt;
        case Low:
            // Low climbs one step at a time: 59.5 after 700 seconds gives Medium, and High has to
            // be earned from there.
            if (averageFps > kUpgradeAbove && secondsInLow > kUpgradeAfterSeconds) return Medium;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<int> reevaluateAtResult(HeroQualityState& q, float now, double runSeconds) {
    std::optional<int> decided;
    if (q.nTotSec > 0) {
        const float average = q.nTotFps / q.nTotSec;
        // A run under ten seconds decides nothing.
        if (average > 0 && runSeconds >= kMinRunSeconds) {
            decided =
                reevaluate(q.n3dModelUsageMode, average, now - q.fLowFpsMode_StrtTime, now - q.fMediumFpsMode_StrtTime);
            if (decided) {
                // Restarts the 600-second wait for an upgrade out of the mode just entered.
                if (*decided == Low) q.fLowFpsMode_StrtTime = now;
                if (*decided == Medium) q.fMediumFpsMode_StrtTime = now;
                q.n3dModelUsageMode = *decided;
                q.b30FpsMode = false;
            }
        }
    }
    // Cleared even when nothing was decided, so the next run's average starts from its own
    // seconds.
    q.nTotFps = 0;
    q.nTotSec = 0;
    return decided;
}

float roundToTenth(float distance) {
    // For example, 0.25 becomes 2.5, then 2, and is shown as 0.2.
    return std::nearbyint(distance * 10.0f) / 10.0f;
}

}  // namespace quality
