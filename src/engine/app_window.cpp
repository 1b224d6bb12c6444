// The window: portrait 2:3 fitting the desktop (never under 320 x 480), an OpenGL ES 3 context, and the
// events that become touches, keys and background changes. Without a display it draws offscreen.

#include "engine/app_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/platform/input.h"
#include "engine/platform/input_feed.h"
#include "engine/render/render.h"

namespace eng {

namespace {
constexpr int kMinWidth = 320, kMinHeight = 480;
}  // namespace

bool checkScreenSize(int& width, int& height, std::string& said) {
    const std::string asked = std::to_string(width) + "x" + std::to_string(height);
    said.clear();
    if (width > height) {
        said = "--size " + asked + " is landscape, and the game is played upright: give the height as the larger " +
               "number, like " + std::to_string(height) + "x" + std::to_string(width);
        return false;
    }
    if (width >= kMinWidth && height >= kMinHeight) return true;
    width = std::max(width, kMinWidth);
    height = std::max(height, kMinHeight);
    said = "--size " + asked + " is smaller than the smallest screen the game is laid out for (" +
           std::to_string(kMinWidth) + " x " + std::to_string(kMinHeight) + "): using " + std::to_string(width) + "x" +
           std::to_string(height);
    return true;
}

}  // namespace eng

namespace eng::window {

namespace {
constexpr int kGameWidth = 640, kGameHeight = 960;  // the portrait screen the game is made for (2:3)
// The portrait shapes a window may give the game: from the narrowest phone to a tablet.
constexpr int kNarrowestW = 9, kNarrowestH = 21, kWidestW = 3, kWidestH = 4;
constexpr float kDesktopShare = 0.9f;  // of the usable desktop

struct WindowState {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool shown = false;
    bool closing = false;
    bool minimised = false;
    std::map<SDL_FingerID, int> fingers;  // touch fingers by the ids the game sees
};

WindowState& win() {
    static WindowState w;
    return w;
}

// The game takes the window's shape where it is a phone's, and is centred in it with bars elsewhere.
void takeWindowShape(int width, int height) {
    const float aspect = gameAspectIn(width, height);
    if (aspect <= float(kNarrowestW) / float(kNarrowestH))
        setGameAspect(kNarrowestW, kNarrowestH);
    else if (aspect >= float(kWidestW) / float(kWidestH))
        setGameAspect(kWidestW, kWidestH);
    else
        setGameAspect(width, height);
    setWindowSize(width, height);
}

void sizeChanged() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(win().window, &w, &h);
    takeWindowShape(w, h);
}

Vec2 mouseToGame(int x, int y) {
    // Mouse coordinates are in window points; the drawable may be larger on dense screens.
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(win().window, &ww, &wh);
    SDL_GL_GetDrawableSize(win().window, &dw, &dh);
    return windowToGame(float(x) * float(dw) / float(ww), float(y) * float(dh) / float(wh));
}

bool keyOf(SDL_Keycode code, Key& out) {
    static const std::map<SDL_Keycode, Key> keys = {
        {SDLK_ESCAPE, Key::Back},         {SDLK_AC_BACK, Key::Back},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
        {SDLK_SPACE, Key::Space},         {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_TAB, Key::Tab},
        {SDLK_HOME, Key::Home},           {SDLK_END, Key::End}};
    auto it = keys.find(code);
    if (it == keys.end()) return false;
    out = it->second;
    return true;
}

int fingerFor(SDL_FingerID id, bool create) {
    auto& f = win().fingers;
    if (auto it = f.find(id); it != f.end()) return it->second;
    if (!create) return -1;
    int free = 0;
    for (bool taken = true; taken; ++free) {
        taken = false;
        for (auto& [k, v] : f) taken = taken || v == free;
        if (!taken) break;
    }
    f[id] = free;
    return free;
}

void handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (e.event == SDL_WINDOWEVENT_MINIMIZED) win().minimised = true;
            App::setBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            win().minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!win().minimised) App::setBackground(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            sizeChanged();
            break;
        default:
            break;
    }
}

// A touch screen's fingers: each keeps the lowest free game id from going down to going up.
void handleFinger(const SDL_TouchFingerEvent& e) {
    int dw = 1, dh = 1;
    SDL_GL_GetDrawableSize(win().window, &dw, &dh);
    Vec2 p = windowToGame(e.x * float(dw), e.y * float(dh));
    int id = fingerFor(e.fingerId, e.type == SDL_FINGERDOWN);
    if (id < 0) return;
    TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                       : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                : TouchPhase::Moved;
    Input::pushTouch(phase, p, id);
    if (e.type == SDL_FINGERUP) win().fingers.erase(e.fingerId);
}

void handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // Closing goes to the background first, as a phone would before ending the app.
            App::setBackground(true);
            win().closing = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Input::pushTouch(e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                             mouseToGame(e.button.x, e.button.y), 0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::pushTouch(TouchPhase::Moved, mouseToGame(e.motion.x, e.motion.y), 0);
            break;
        case SDL_MOUSEWHEEL:
            Input::pushWheel(Vec2(float(e.wheel.x), float(e.wheel.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(e.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key k;
            if (e.key.repeat == 0 && keyOf(e.key.keysym.sym, k)) Input::pushKey(k, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            Input::pushText(e.text.text);
            break;
        default:
            break;
    }
}
}  // namespace

float gameAspectIn(int width, int height) {
    if (width <= 0 || height <= 0) return float(kGameWidth) / float(kGameHeight);
    return std::clamp(float(width) / float(height), float(kNarrowestW) / float(kNarrowestH),
                      float(kWidestW) / float(kWidestH));
}

void fitDesktop(int usableWidth, int usableHeight, int& w, int& h) {
    // The height leads; a desktop narrower than two thirds of it (a monitor on its side) limits the width.
    h = int(float(usableHeight) * kDesktopShare);
    w = h * 2 / 3;
    if (const int widest = int(float(usableWidth) * kDesktopShare); w > widest) {
        w = widest;
        h = w * 3 / 2;
    }
    w = std::max(kMinWidth, w);
    h = std::max(kMinHeight, h);
}

namespace {

// Headless runs draw offscreen unless told otherwise; touches and mouse stay apart; the compositor stays on.
void setVideoHints(const AppConfig& config) {
    if (!config.window && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// A size left at 0 fits the desktop in a window, else the default headless screen; a window is never
// smaller than the smallest screen.
void chooseWindowSize(const AppConfig& config, int& width, int& height) {
    if (width <= 0 || height <= 0) {
        if (config.window) {
            SDL_Rect usable{0, 0, 1280, 1024};
            SDL_GetDisplayUsableBounds(0, &usable);
            fitDesktop(usable.w, usable.h, width, height);
        } else
            width = 640, height = 960;
    }
    if (config.window) {
        width = std::max(width, kMinWidth);
        height = std::max(height, kMinHeight);
    }
}

// An OpenGL ES 3.0 context with depth and stencil, double-buffered.
void askForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The window itself is single-sampled: the renderer draws anti-aliased frames into a target of its own
    // and resolves them here, so the quality level can change the samples at any frame.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

// Starts SDL's video. False, with the reason, where it cannot, and where a window was asked for and there
// is no screen to show it on.
bool startVideo(const AppConfig& config, std::string& why) {
    auto set = [](const char* var) { return std::getenv(var) && *std::getenv(var); };
    if (config.window && !set("SDL_VIDEODRIVER") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        why = "rookrun: error: no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    setVideoHints(config);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        why = std::string("rookrun: error: no display: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string driverName = driver ? driver : "";
    if (config.window && !std::getenv("SDL_VIDEODRIVER") && (driverName == "offscreen" || driverName == "dummy")) {
        // SDL fell back to drawing nowhere: a window was asked for and there is no screen to show it.
        why = "rookrun: error: no display: set DISPLAY or WAYLAND_DISPLAY, or run under a desktop";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return true;
}

// The window and its current GL context. False, with the reason, where either cannot be made; video is
// stopped again then.
bool makeWindow(const AppConfig& config, int width, int height, std::string& why) {
    auto& w = win();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= config.window ? (SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN) : SDL_WINDOW_HIDDEN;
    w.window =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!w.window) {
        why = std::string("rookrun: error: no display: cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    if (config.window) SDL_SetWindowMinimumSize(w.window, kMinWidth, kMinHeight);
    w.gl = SDL_GL_CreateContext(w.window);
    if (!w.gl) {
        why = std::string("rookrun: error: no OpenGL ES 3: ") + SDL_GetError();
        SDL_DestroyWindow(w.window);
        w.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_GL_MakeCurrent(w.window, w.gl);
    SDL_GL_SetSwapInterval(config.window ? 1 : 0);
    return true;
}

}  // namespace

bool open(const AppConfig& config) {
    auto& w = win();
    w.closing = false;
    int width = config.width, height = config.height;
    // In a window the game takes the window's portrait shape (gameAspectIn), with bars beyond it; without
    // one (the scripted player, tests) the size given is the game's screen itself.
    const bool sizeIsScreen = !config.window && width > 0 && height > 0;
    setGameAspect(sizeIsScreen ? width : kGameWidth, sizeIsScreen ? height : kGameHeight);
    // Headless and not drawing needs no device: a missing display is no reason to stop then.
    const bool optional = !config.window && !config.draw;
    std::string why;
    auto giveUp = [&] {
        if (optional) return true;
        logInfo(why);
        return false;
    };
    if (!startVideo(config, why)) return giveUp();
    chooseWindowSize(config, width, height);
    askForGles3();
    if (!makeWindow(config, width, height, why)) return giveUp();
    int dw = width, dh = height;
    SDL_GL_GetDrawableSize(w.window, &dw, &dh);
    if (config.window) {
        takeWindowShape(dw, dh);
    } else {
        setGameAspect(sizeIsScreen ? width : kGameWidth, sizeIsScreen ? height : kGameHeight);
        setWindowSize(dw, dh);
    }
    float ddpi = 0;
    if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0) setScreenDpi(ddpi);
    w.shown = config.window;
    SDL_StartTextInput();
    return true;
}

void close() {
    auto& w = win();
    if (w.gl) SDL_GL_DeleteContext(w.gl);
    if (w.window) SDL_DestroyWindow(w.window);
    if (w.window || w.gl) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    w.gl = nullptr;
    w.window = nullptr;
}

bool hasGl() {
    return win().gl != nullptr;
}

void pumpEvents(bool inBackground) {
    if (!win().window) return;
    SDL_Event e;
    if (inBackground && !win().closing) {
        // Away: sleep until something happens (a return, a close), using no processor meanwhile.
        if (SDL_WaitEventTimeout(&e, 500)) handle(e);
    }
    while (SDL_PollEvent(&e)) handle(e);
}

void finishFrame() {
    // A hidden surface is never shown: keeping its back buffer lets a shot read what was drawn. It is still
    // finished, so the driver never queues up frames (the software driver holds every queued frame's buffers
    // in memory) and a frame's time includes its drawing.
    if (win().window && win().shown)
        SDL_GL_SwapWindow(win().window);
    else if (win().gl)
        glFinish();
}

bool closeRequested() {
    return win().closing;
}

std::vector<uint8_t> readPixels(int& width, int& height) {
    width = height = 0;
    if (!win().gl) return {};
    const ScreenArea& a = screenArea();
    width = a.width;
    height = a.height;
    std::vector<uint8_t> bottomUp(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(a.x, a.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> rows(bottomUp.size());
    size_t stride = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + size_t(height - 1 - y) * stride, stride, rows.data() + size_t(y) * stride);
    return rows;
}

}  // namespace eng::window
