/*
 * Keeps the engine's clocks in one shared record that the frame loop moves on and the Time getters
 * read. beginFrame adds a bounded, scaled frame to game time; takeFixedStep then lets fixed time
 * catch up one step at a time, so it has to come after beginFrame. While inFixed is set, time()
 * and deltaTime() answer for the step instead of the frame.
 */
#include "engine/platform/time.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/frame_clock.h"

namespace eng {

namespace {
struct Clocks {
    bool simulated = false;
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
    double simulatedNow = 0;
    double gameTime = 0;
    double fixedTime = 0;  // game time already covered by fixed steps
    double levelLoadTime = 0;
    float delta = frameclock::kFixedStep;
    float unscaledDelta = frameclock::kFixedStep;
    float scale = 1;
    long frames = 0;
    bool inFixed = false;
};
Clocks& clocks() {
    static Clocks c;
    return c;
}
}  // namespace

namespace frameclock {

void reset(bool simulated) {
    // A fresh record also restarts real time and puts the scale back to 1; the flag is set
    // afterwards because the assignment clears it.
    clocks() = Clocks{};
    clocks().simulated = simulated;
}

void advanceSimulated(double seconds) {
    clocks().simulatedNow += seconds;
}

bool simulated() {
    return clocks().simulated;
}

double realNow() {
    auto& c = clocks();
    if (c.simulated) return c.simulatedNow;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - c.realStart).count();
}

void beginFrame(double realSeconds) {
    auto& c = clocks();
    // A stall of 2 s counts as 0.1 s, and at scale 0.5 game time gains 0.05 s.
    float dt = std::clamp(float(realSeconds), kMinFrameSeconds, kMaxFrameSeconds);
    c.unscaledDelta = dt;
    c.delta = dt * c.scale;
    c.gameTime += c.delta;
    ++c.frames;
}

bool takeFixedStep() {
    auto& c = clocks();
    // With game time at 0.05, steps end at 0.02 and 0.04; the remaining 0.01 waits for a later
    // frame.
    if (c.fixedTime + kFixedStep > c.gameTime) return false;
    c.fixedTime += kFixedStep;
    return true;
}

void setInFixedStep(bool on) {
    clocks().inFixed = on;
}

void markLevelLoad() {
    clocks().levelLoadTime = clocks().gameTime;
}

}  // namespace frameclock

double Time::time() {
    // Inside a fixed step the clock reads that step's own time, so a step sees time move by exactly 0.02.
    return clocks().inFixed ? clocks().fixedTime : clocks().gameTime;
}
float Time::deltaTime() {
    return clocks().inFixed ? frameclock::kFixedStep : clocks().delta;
}
float Time::unscaledDeltaTime() {
    return clocks().unscaledDelta;
}
float Time::fixedDeltaTime() {
    return frameclock::kFixedStep;
}
float Time::timeScale() {
    return clocks().scale;
}
void Time::setTimeScale(float scale) {
    // Zero freezes game time while unscaled time runs on; a negative scale would turn game time
    // back.
    clocks().scale = std::max(0.0f, scale);
}
double Time::realtimeSinceStartup() {
    return frameclock::realNow();
}
double Time::timeSinceLevelLoad() {
    return clocks().gameTime - clocks().levelLoadTime;
}
long Time::frameCount() {
    return clocks().frames;
}
bool Time::inFixedStep() {
    return clocks().inFixed;
}

}  // namespace eng
