// Touches and keys as the game sees them, and going to the background and back.

#include <initializer_list>

#include "engine_fixture.h"

namespace {

using eng::Input;
using eng::Key;
using eng::TouchPhase;

class InputFrames : public enginetest::EngineTest {
protected:
    void SetUp() override { start(); }
    // A finger goes down at `at`; after that many frames it moves through `path`, all pushed at once.
    void pressThenMove(eng::Vec2 at, int framesBetween, std::initializer_list<eng::Vec2> path) {
        Input::pushTouch(TouchPhase::Began, at);
        frames(framesBetween);
        for (eng::Vec2 to : path) Input::pushTouch(TouchPhase::Moved, to);
    }
};

TEST_F(InputFrames, ATapWithinOneFrameIsSeenAsAPressThenARelease) {
    Input::pushTouch(TouchPhase::Began, {100, 200});
    Input::pushTouch(TouchPhase::Ended, {100, 200});
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).position, eng::Vec2(100, 200));
    EXPECT_TRUE(Input::mouseButtonDown(0));
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::mouseButtonUp(0));
    frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, ADragMovesThenHoldsStill) {
    pressThenMove({10, 10}, 1, {{30, 10}, {50, 10}});
    frames(1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touch(0).deltaPosition, eng::Vec2(40, 0));
    frames(1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::touch(0).tapCount, 1);
}

// On a slow frame a whole quick stroke arrives at once. The game reads a swipe from where the touch began to
// where it moved, and a tap from a release near the start: each phase must keep its own position and frame.
TEST_F(InputFrames, AStrokeGatheredByOneSlowFrameStillShowsItsPressMoveAndReleaseInTurn) {
    struct Case {
        const char* name;
        int framesBeforeTheMoves;  // 0: the press, the moves and the release all come in one frame
    } cases[] = {{"all in one frame", 0}, {"moves and release in one frame", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pressThenMove({100, 200}, c.framesBeforeTheMoves, {{130, 200}, {180, 200}});
        Input::pushTouch(TouchPhase::Ended, {180, 200});
        std::vector<std::pair<TouchPhase, eng::Vec2>> seen;
        for (int i = 0; i < 4 && (seen.empty() || seen.back().first != TouchPhase::Ended); ++i) {
            frames(1);
            if (Input::touchCount() == 1 && Input::touch(0).phase != TouchPhase::Stationary)
                seen.emplace_back(Input::touch(0).phase, Input::touch(0).position);
        }
        if (c.framesBeforeTheMoves) seen.insert(seen.begin(), {TouchPhase::Began, {100, 200}});
        using P = std::pair<TouchPhase, eng::Vec2>;
        EXPECT_EQ(seen, (std::vector<P>{P{TouchPhase::Began, {100, 200}}, P{TouchPhase::Moved, {180, 200}},
                                        P{TouchPhase::Ended, {180, 200}}}));
        frames(1);
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

// A drag already seen moving lets go in the frame of its last move: the wheel times a swipe from press to
// release, and a frame more would slow every spin.
TEST_F(InputFrames, ADragAlreadyMovingLetsGoInTheFrameOfItsLastMove) {
    pressThenMove({100, 200}, 1, {{130, 200}});
    frames(1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    Input::pushTouch(TouchPhase::Moved, {180, 200});
    Input::pushTouch(TouchPhase::Ended, {180, 200});
    frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touch(0).position, eng::Vec2(180, 200));
}

TEST_F(InputFrames, AKeyPressedAndReleasedInOneFrameActsOnRelease) {
    Input::pushKey(Key::Back, true);
    Input::pushKey(Key::Back, false);
    Input::pushKey(Key::Left, true);
    frames(1);
    EXPECT_TRUE(Input::keyDown(Key::Back));
    EXPECT_FALSE(Input::keyUp(Key::Back));
    EXPECT_TRUE(Input::key(Key::Left));
    frames(1);
    EXPECT_TRUE(Input::keyUp(Key::Back));
    EXPECT_FALSE(Input::key(Key::Back));
    EXPECT_FALSE(Input::keyDown(Key::Left));  // held, not pressed again
    frames(1);
    EXPECT_FALSE(Input::keyUp(Key::Back));
}

TEST_F(InputFrames, TypedTextAndTheWheelLastOneFrame) {
    Input::pushText("Zo");
    Input::pushText("ë");
    Input::pushWheel({0, -2});
    frames(1);
    EXPECT_EQ(Input::typedText(), "Zoë");
    EXPECT_EQ(Input::mouseWheel(), eng::Vec2(0, -2));
    frames(1);
    EXPECT_EQ(Input::typedText(), "");
    EXPECT_EQ(Input::mouseWheel(), eng::Vec2(0));
}

class Pausable : public eng::Behaviour {
    ENG_BEHAVIOUR(Pausable)
public:
    std::vector<bool> pauses;
    static void describe(eng::Describer<Pausable>&) {}
    void onAppPause(bool paused) override { pauses.push_back(paused); }
};
ENG_REGISTER(Pausable)

TEST_F(InputFrames, BackgroundAndReturnComeInPairsAndStopGameTime) {
    auto* p = eng::Object::create("hero")->add<Pausable>();
    frames(1);
    eng::App::setBackground(false);  // no return without leaving first, as at launch
    eng::App::setBackground(true);
    eng::App::setBackground(true);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    double before = eng::Time::time();
    frames(5);
    EXPECT_EQ(eng::Time::time(), before);
    eng::App::setBackground(false);
    eng::App::setBackground(false);
    EXPECT_EQ(p->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(InputFrames, FrameTimeStaysAboveZeroAndAtMostATenth) {
    frames(1, 5.0);
    EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.1f);
    frames(1, 0.0);
    EXPECT_GT(eng::Time::deltaTime(), 0.0f);
}

}  // namespace
