#pragma once
// Clocks of the engine. Game time follows the time scale; real time does not. The frame time is kept
// above 0 and at most 0.1 s. All of them come from the clock handed to the app (real or simulated).

namespace eng {

class Time {
public:
    static double time();              // game seconds since start
    static float deltaTime();          // game seconds of this frame (the fixed step inside fixedStep())
    static float unscaledDeltaTime();  // real seconds of this frame, same bounds
    static float fixedDeltaTime();     // 0.02
    static float timeScale();
    static void setTimeScale(float scale);
    static double realtimeSinceStartup();
    static double timeSinceLevelLoad();  // game seconds since the current scene was loaded
    static long frameCount();
    static bool inFixedStep();
};

}  // namespace eng
