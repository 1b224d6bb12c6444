// What the window's events become: touches from the bottom left, keys, and going to the background and
// back. Events are pushed into the window's own queue, as the desktop would send them.

#include <SDL2/SDL.h>

#include <csignal>

#include "engine/app_window.h"
#include "engine/audio/audio_voice.h"
#include "engine/render/render_registry.h"
#include "engine_fixture.h"

namespace {

using eng::Input;
using eng::TouchPhase;

class WindowEvents : public enginetest::EngineTest {
protected:
    void SetUp() override {
        eng::throwOnFail();
        eng::AppConfig c;
        c.assetDir = assets.string();
        c.profileDir = profile.string();
        c.window = false;  // an offscreen window of its own, with its event queue
        c.draw = true;
        c.sound = false;
        c.simulatedClock = true;
        c.width = 320;
        c.height = 480;
        ASSERT_TRUE(eng::App::init(c));
        started = true;
    }
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        push(e);
    }
    static void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    }
    static void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        push(e);
    }
    static void window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        push(e);
    }
};

TEST_F(WindowEvents, TheMouseAndFingersBecomeTouchesCountedFromTheBottomLeft) {
    mouse(SDL_MOUSEBUTTONDOWN, 100, 80);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);                    // not a touch
    mouse(SDL_MOUSEBUTTONDOWN, 7, 7, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // a finger's echo
    mouse(SDL_MOUSEBUTTONUP, 100, 80);
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).position, eng::Vec2(100, 400));
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended) << "the release in the same frame is kept";
    frames(1);

    finger(SDL_FINGERDOWN, 71, 0.25f, 0.25f);
    finger(SDL_FINGERDOWN, 93, 0.75f, 0.5f);
    frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).fingerId, 0);
    EXPECT_EQ(Input::touch(0).position, eng::Vec2(80, 360));
    EXPECT_EQ(Input::touch(1).fingerId, 1);
    EXPECT_EQ(Input::touch(1).position, eng::Vec2(240, 240));
}

TEST(Window, TheWindowIsPortraitTwoByThreeAndFitsTheDesktopWhicheverWayItStands) {
    struct Case {
        int usableW, usableH, w, h;
    };
    const Case cases[] = {
        {1280, 1024, 614, 921},   // a landscape desktop: the height leads
        {1080, 1920, 972, 1458},  // a monitor on its side: the width limits
        {640, 400, 320, 480},     // too small: never under the smallest screen
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        eng::window::fitDesktop(c.usableW, c.usableH, w, h);
        EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
    }
}

TEST_F(WindowEvents, AResizedWindowGivesTheGameItsPortraitShapeAndBarsBeyondIt) {
    SDL_Window* shown = SDL_GL_GetCurrentWindow();
    ASSERT_NE(shown, nullptr);
    SDL_SetWindowSize(shown, 640, 480);  // landscape: a tablet's 3:4, bars left and right
    window(SDL_WINDOWEVENT_SIZE_CHANGED);
    frames(1);
    EXPECT_EQ(eng::Screen::width(), 360);
    EXPECT_EQ(eng::Screen::height(), 480);
    mouse(SDL_MOUSEBUTTONDOWN, 140, 0);  // the game's top left corner
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).position, eng::Vec2(0, 480));

    SDL_SetWindowSize(shown, 360, 800);  // a 9:20 phone: the game fills it
    window(SDL_WINDOWEVENT_SIZE_CHANGED);
    frames(1);
    EXPECT_EQ(eng::Screen::width(), 360);
    EXPECT_EQ(eng::Screen::height(), 800);

    SDL_SetWindowSize(shown, 300, 960);  // narrower than any phone: 9:21, bars above and below
    window(SDL_WINDOWEVENT_SIZE_CHANGED);
    frames(1);
    EXPECT_EQ(eng::Screen::width(), 300);
    EXPECT_EQ(eng::Screen::height(), 700);
}

TEST_F(WindowEvents, EscapeIsBackActingOnReleaseAndHeldKeysDoNotRepeat) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    frames(1);
    EXPECT_TRUE(Input::keyDown(eng::Key::Back));
    EXPECT_FALSE(Input::keyUp(eng::Key::Back));
    key(SDL_KEYUP, SDLK_ESCAPE);
    frames(1);
    EXPECT_TRUE(Input::keyUp(eng::Key::Back));
    frames(1);
    EXPECT_FALSE(Input::keyDown(eng::Key::Back)) << "no repeated press";
}

TEST_F(WindowEvents, LosingFocusOrMinimisingIsTheBackgroundAndClosingGoesThereFirst) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    frames(1);
    EXPECT_TRUE(eng::App::inBackground());
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    frames(1);
    EXPECT_FALSE(eng::App::inBackground());

    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);  // a minimised window is still away
    frames(1);
    EXPECT_TRUE(eng::App::inBackground());
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    frames(1);
    EXPECT_FALSE(eng::App::inBackground());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    frames(1);
    EXPECT_TRUE(eng::App::inBackground());
    EXPECT_TRUE(eng::App::quitRequested());
}

TEST_F(WindowEvents, AHangUpAsksTheGameToQuitAsAClosedWindowDoes) {
    struct sigaction now {};
    sigaction(SIGHUP, nullptr, &now);
    if (now.sa_handler == SIG_IGN) GTEST_SKIP() << "hang-ups are ignored in this process (nohup)";
    frames(1);
    EXPECT_FALSE(eng::App::quitRequested());
    raise(SIGHUP);  // the desktop session ends
    EXPECT_TRUE(eng::App::quitRequested());
}

// A start after a shutdown in the same process begins as the first start did: the hang-up, the background
// and the screen size belonged to the run that ended.
TEST_F(WindowEvents, AStartAfterAShutdownForgetsTheLastRunsHangUpBackgroundAndScreenSize) {
    struct sigaction now {};
    sigaction(SIGHUP, nullptr, &now);
    if (now.sa_handler == SIG_IGN) GTEST_SKIP() << "hang-ups are ignored in this process (nohup)";
    eng::App::shutdown();
    start({}, 720, 1600);
    eng::App::setBackground(true);
    raise(SIGHUP);
    ASSERT_TRUE(eng::App::quitRequested());
    ASSERT_TRUE(eng::audio::pausedAll());
    eng::App::shutdown();

    start();  // no size of its own
    EXPECT_FALSE(eng::App::quitRequested());
    EXPECT_FALSE(eng::App::inBackground());
    EXPECT_FALSE(eng::audio::pausedAll()) << "the sound is not held as in the background";
    eng::Object* o = eng::Object::create("Camera");
    const eng::PixelRect seen = eng::pixelViewport(*o->add<eng::Camera>());
    EXPECT_EQ(seen.width, eng::RenderRegistry::kStartWidth);
    EXPECT_EQ(seen.height, eng::RenderRegistry::kStartHeight);
}

}  // namespace
