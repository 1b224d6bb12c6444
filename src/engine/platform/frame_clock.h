#pragma once
// Inside the engine: the app's side of the clocks in time.h. The app starts each frame with the real time
// that passed; game time follows it times the time scale, and fixed steps are counted out of game time.

namespace eng::frameclock {

constexpr float kFixedStep = 0.02f;          // 50 physics steps a second
constexpr float kMaxFrameSeconds = 0.1f;     // a long stall counts as a tenth of a second
constexpr float kMinFrameSeconds = 0.0001f;  // a frame always moves time a little

void reset(bool simulated);
// Moves the simulated real clock (stepFrame); the real clock ignores it.
void advanceSimulated(double seconds);
bool simulated();
double realNow();  // seconds since reset, real or simulated
// Starts a frame after realSeconds of real time, clamped to (0, 0.1].
void beginFrame(double realSeconds);
// Whether another fixed step is due in this frame; takes it from the budget when so.
bool takeFixedStep();
void setInFixedStep(bool on);
void markLevelLoad();

}  // namespace eng::frameclock
