// The app: start-up and shutdown, the frame in its fixed order, the real-time loop and the simulated one.

#include "engine/app.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <png.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app_window.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input_feed.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_state.h"
#include "engine/platform/prefs.h"
#include "engine/platform/prefs_frame.h"
#include "engine/platform/random.h"
#include "engine/platform/time.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "engine/systems.h"
#include "engine/ui/canvas_draw.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr int kLargeBufferBytes = 128 * 1024;       // from this size a buffer gets pages of its own
constexpr int kKeptHeapTopBytes = 4 * 1024 * 1024;  // free space at the heap's top kept for the next frame
constexpr int kDefaultFrameRate = 60;

struct AppState {
    AppConfig config;
    bool initialised = false;
    bool background = false;
    float scaleBeforeBackground = 1;
    int targetFps = kDefaultFrameRate;
    std::vector<uint8_t> lastFrame;
    int lastWidth = 0, lastHeight = 0;
};

AppState& app() {
    static AppState s;
    return s;
}

template <class F>
void eachHook(F&& f) {
    for (auto& h : systems::all()) f(h);
}

std::string defaultProfileDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "rookrun").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "rookrun").string();
    return "rookrun-profile";
}

std::string executablePath() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).string();
}

// The frame, in the order the behaviours rely on (scene/behaviour.h).
FrameStats runFrame(double realSeconds, bool draw) {
    using clock = std::chrono::steady_clock;
    auto start = clock::now();
    FrameStats stats;
    prefsframe::InFrame storing;  // the game's saves in this frame do not wait for the disk

    frameclock::beginFrame(realSeconds);
    float dt = Time::deltaTime();
    inputfeed::beginFrame(Time::unscaledDeltaTime());
    platformstate::deliverDownloads();
    SceneLoading::advance();
    if (HostActivity* host = HostActivity::current()) host->step();
    eachHook([&](const systems::Hooks& h) {
        if (h.frameStart) h.frameStart(dt);
    });

    while (frameclock::takeFixedStep()) {
        World::fixedPass();
        {
            World::InPass contacts;  // trigger and collision steps are game code too
            frameclock::setInFixedStep(true);
            eachHook([](const systems::Hooks& h) {
                if (h.physicsStep) h.physicsStep(frameclock::kFixedStep);
            });
            frameclock::setInFixedStep(false);
        }
        World::afterFixedStep();
    }
    World::stepPass();
    {
        World::InPass clipEvents;  // clip events call game code
        eachHook([&](const systems::Hooks& h) {
            if (h.animate) h.animate(dt);
        });
    }
    World::latePass();
    ui::beginRepaintPass();
    World::repaintPass();
    ui::endRepaintPass();

    double drawMs = 0;
    if (draw && window::hasGl()) {
        auto drawStart = clock::now();
        eachHook([&](const systems::Hooks& h) {
            if (h.draw) h.draw(stats);
        });
        window::finishFrame();
        drawMs = std::chrono::duration<double, std::milli>(clock::now() - drawStart).count();
    }

    World::endOfFramePass();
    eachHook([&](const systems::Hooks& h) {
        if (h.frameEnd) h.frameEnd(dt);
    });
    prefsframe::commitFrame();
    World::destructionPass();
    // The whole frame, and all of it but drawing.
    stats.frameMs = std::chrono::duration<double, std::milli>(clock::now() - start).count();
    stats.stepMs = stats.frameMs - drawMs;
    return stats;
}

// A hang-up (the desktop session ends) asks the game to quit as a closed window does, so that it shuts
// down and keeps its progress rather than dying where it stands. Left alone where it is ignored.
volatile std::sig_atomic_t hangUpSeen = 0;

void noteHangUp(int) {
    hangUpSeen = 1;
}

void quitOnHangUp() {
    struct sigaction now {};
    if (sigaction(SIGHUP, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) return;
    struct sigaction quit {};
    quit.sa_handler = noteHangUp;
    sigemptyset(&quit.sa_mask);
    sigaction(SIGHUP, &quit, nullptr);
}
}  // namespace

bool App::init(const AppConfig& config) {
#ifdef __GLIBC__
    // Loading reads and decodes many large buffers once (files, scene text, sounds). With the allocator's
    // sliding threshold they end up inside the heap and its pages stay with the process after they are
    // freed; a fixed threshold gives each large buffer pages of its own that go back when it is freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
    // Every drawn frame the software renderer takes a megabyte or two in small blocks and gives them back at
    // its end. Handed back to the system each time, the heap's top would shrink and grow again some twenty
    // times a frame, every new page faulting in zeroed and every release flushing the address caches of all
    // the renderer's threads; the top keeps up to this much free for the next frame instead.
    mallopt(M_TRIM_THRESHOLD, kKeptHeapTopBytes);
#endif
    auto& a = app();
    a.config = config;
    frameclock::reset(config.simulatedClock);
    inputfeed::reset();
    Random::seed(config.seed);
    Time::setTimeScale(1);

    std::string assets = config.assetDir.empty() ? Resources::locateRoot(executablePath()) : config.assetDir;
    std::error_code ec;
    if (assets.empty() || !fs::is_directory(assets, ec)) {
        std::string exeDir = fs::path(executablePath()).parent_path().string();
        logInfo(config.assetDir.empty() ? "rookrun: error: assets not found: neither " + exeDir + "/assets nor " +
                                              exeDir + "/../share/rookrun/assets exists"
                                        : "rookrun: error: assets not found: " + config.assetDir);
        return false;
    }
    Resources::setRoot(assets);

    a.config.profileDir = config.profileDir.empty() ? defaultProfileDir() : config.profileDir;
    if (!Prefs::open(a.config.profileDir)) return false;
    platformstate::configure(config.simulatedClock, config.startUtc, config.reachable, config.language,
                             a.config.profileDir);

    if (!window::open(a.config)) {
        Prefs::close();
        return false;
    }
    for (auto& h : systems::all())
        if (h.init && !h.init(a.config)) {
            logInfo("rookrun: error: the " + h.name + " system could not start");
            window::close();
            Prefs::close();
            return false;
        }
    hangUpSeen = 0;  // one that ended an earlier run of the engine in this process is not this run's
    quitOnHangUp();
    a.background = false;
    a.initialised = true;
    return true;
}

void App::shutdown() {
    auto& a = app();
    if (!a.initialised) return;
    World::clearAll();
    Resources::clear();
    for (auto it = systems::all().rbegin(); it != systems::all().rend(); ++it)
        if (it->shutdown) it->shutdown();
    platformstate::finishDownloads();
    Prefs::close();
    window::close();
    a.initialised = false;
}

int App::run() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    auto due = last;  // when the next frame may start
    while (!quitRequested()) {
        window::pumpEvents(app().background);
        if (quitRequested()) break;
        HostActivity* host = HostActivity::current();
        if (app().background && !(host && host->showsPage())) {
            last = due = clock::now();  // no frames, no game time, no work while away
            continue;
        }
        auto frameStart = clock::now();
        double dt = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        runFrame(dt, app().config.draw);
        // Hold the target rate on any display: frames are due at even periods, so the time a sleep
        // oversleeps is taken from the next wait (a vsync swap may already have waited). A frame that ran
        // more than a period late starts the count afresh rather than rushing to catch up.
        const auto period = std::chrono::duration_cast<clock::duration>(
            std::chrono::duration<double>(1.0 / std::max(1, app().targetFps)));
        due += period;
        const auto now = clock::now();
        if (due + period < now)
            due = now;
        else if (due > now)
            std::this_thread::sleep_until(due);
    }
    return 0;
}

FrameStats App::stepFrame(double seconds, bool draw) {
    frameclock::advanceSimulated(seconds);
    window::pumpEvents(false);
    return runFrame(seconds, draw || app().config.draw);
}

std::vector<uint8_t> App::readFrame(int& width, int& height) {
    // A shown window's frame is gone after presenting: draw it again (drawing changes no game state).
    if (app().config.window && window::hasGl()) {
        FrameStats stats;
        eachHook([&](const systems::Hooks& h) {
            if (h.draw) h.draw(stats);
        });
    }
    return window::readPixels(width, height);
}

bool App::savePng(const std::string& file) {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba = readFrame(w, h);
    if (rgba.empty()) return false;
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        return false;
    }
    png_init_io(png, out);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, rgba.data() + size_t(y) * size_t(w) * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0;
}

void App::setTargetFrameRate(int fps) {
    app().targetFps = fps > 0 ? fps : kDefaultFrameRate;
}

int App::targetFrameRate() {
    return app().targetFps;
}

void App::setBackground(bool background) {
    auto& a = app();
    if (a.background == background) return;
    a.background = background;
    if (background) {
        a.scaleBeforeBackground = Time::timeScale();
        Time::setTimeScale(0);
        World::background(true);
        eachHook([](const systems::Hooks& h) {
            if (h.background) h.background(true);
        });
        Prefs::save();
    } else {
        // The game may have set its own scale while away; otherwise the old one comes back.
        if (Time::timeScale() == 0) Time::setTimeScale(a.scaleBeforeBackground);
        World::background(false);
        eachHook([](const systems::Hooks& h) {
            if (h.background) h.background(false);
        });
    }
}

bool App::inBackground() {
    return app().background;
}

void App::moveClock(double seconds) {
    platformstate::moveClock(seconds);
}

void App::setReachable(bool reachable) {
    platformstate::setReachable(reachable);
}

const AppConfig& App::config() {
    return app().config;
}

bool App::quitRequested() {
    return platformstate::quitRequested() || window::closeRequested() || hangUpSeen;
}

size_t App::liveObjectCount() {
    return World::liveObjectCount();
}

double App::residentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace eng
