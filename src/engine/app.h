#pragma once
// The app: one loop, with or without devices. The game, the tests and the scripted player all run it.
// Clocks, the random source, input and the profile folder are handed in; drawing and sound can be off.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core.h"

namespace eng {

struct AppConfig {
    std::string title = "Rookrun";
    std::string assetDir;         // empty: found beside the executable
    std::string profileDir;       // empty: the user's data folder
    int width = 0, height = 0;    // 0: a portrait 2:3 window that fits the desktop, never under 320 x 480
    bool window = true;           // false: no window (offscreen drawing only when drawing is on)
    bool draw = true;             // false: frames are not drawn unless asked (readFrame)
    bool sound = true;            // false: silent; a missing sound device also means silent
    bool simulatedClock = false;  // true: time moves only by stepFrame()
    double startUtc = 0;          // with a simulated clock: the wall clock at start (seconds since 1970)
    uint64_t seed = 0;            // 0: from the clock
    std::string language;         // empty: the system's
    bool reachable = true;        // with a simulated clock: what reachability reports
};

// A screen size asked for on a command line, as the game takes it: upright (no wider than it is high) and at
// least 320 x 480. A landscape size is refused: false, with the reason in said. A smaller one is raised to
// the least and kept: true, with what was changed in said. A size that stands leaves said empty.
bool checkScreenSize(int& width, int& height, std::string& said);

struct FrameStats {
    double stepMs = 0;   // everything but drawing
    double frameMs = 0;  // the whole frame: step, drawing (finished) and the end-of-frame work
    int triangles = 0;
    int drawCalls = 0;
};

class App {
public:
    // Opens the window, the sound device, the profile and the asset folder. Returns false after printing
    // one line naming the cause (no display, no OpenGL ES, profile in use, assets missing).
    static bool init(const AppConfig& config);
    static void shutdown();

    // Real-time loop until quit; honours the target frame rate; goes quiet in the background.
    static int run();
    // One frame of the given length in game seconds, for the scripted player and tests (simulated clock).
    // Draws when drawing is on or draw is set.
    static FrameStats stepFrame(double seconds, bool draw = false);
    // The last drawn frame as RGBA rows from the top.
    static std::vector<uint8_t> readFrame(int& width, int& height);
    static bool savePng(const std::string& file);

    static void setTargetFrameRate(int fps);  // the game asks for 60
    static int targetFrameRate();
    // Goes to the background (behaviours get onAppPause(true), time scale 0) and back. In pairs.
    static void setBackground(bool background);
    static bool inBackground();
    // Moves the simulated wall clock (the scripted player's `clock`).
    static void moveClock(double seconds);
    static void setReachable(bool reachable);
    static const AppConfig& config();
    static bool quitRequested();
    static size_t liveObjectCount();
    static double residentMb();
};

}  // namespace eng
