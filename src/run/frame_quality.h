#pragma once
// The frame-rate meter and the model quality it picks: a first decision from one second of frames on
// the first home screen, then a re-evaluation at each result screen from the run's measured seconds.
// The rules change the hero's quality state; applying a mode to the scene is the caller's.

#include <optional>

#include "run/hero_quality_state.h"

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

// One frame of the meter (startFrame: this frame's engine time). Once a second has passed the rate is
// measured; seconds spent running (screens 1 and 21) are summed for the re-evaluation.
void countFrame(HeroQualityState& q, double startFrame, double& lastTick, bool onRunScreen);

// The first decision from the frames counted in one second: below 20 Low, below 50 Medium, else the
// current mode stays.
int firstDecision(int framesInFirstSecond, int currentMode);

// One frame on the first home screen while the decision is pending. Returns Low or Medium when that was
// decided this frame (the mode to apply, its start stamped); forcedLow is set for a Low decision.
std::optional<int> stepFirstDecision(HeroQualityState& q, float now, bool& forcedLow);

// A decided mode at a result screen from the run's average frame rate; empty when nothing changes.
// secondsInLow, secondsInMedium: since Low or Medium was last entered.
std::optional<int> reevaluate(int currentMode, float averageFps, float secondsInLow, float secondsInMedium);

// The re-evaluation at a result screen after a run of runSeconds: the mode to apply (b30FpsMode is
// cleared then), or nothing. The measured seconds are discarded in every case.
std::optional<int> reevaluateAtResult(HeroQualityState& q, float now, double runSeconds);

// A distance shown with one decimal: ten times it rounded halves to even, divided by ten.
float roundToTenth(float distance);

}  // namespace quality
