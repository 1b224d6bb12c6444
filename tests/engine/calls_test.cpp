// Calls by name on game time and timed routines.

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

// Checks when calls made by name and timed routines run, measured in simulated frames. Alert's
// methods append to gCalls; a test asks for calls or starts a routine, steps some frames and
// compares the list. SetUp empties the list because it outlives a single test, so the entries
// compared come from the test at hand.
std::vector<std::string> gCalls;

class Alert : public eng::Behaviour {
    ENG_BEHAVIOUR(Alert)
public:
    int ticks = 0;
    static void describe(eng::Describer<Alert>& d) {
        d.method("close", &Alert::close);
        d.method("tick", &Alert::tick);
        d.method("again", &Alert::again);
    }
    void close() { gCalls.push_back("close"); }
    void again() {
        gCalls.push_back("again");
        // Asked for from inside a running call, a zero delay does not join the current pass: close
        // is logged one frame after again.
        invoke("close", 0);
    }
    void tick() {
        gCalls.push_back("tick");
        if (++ticks == 3) cancelInvoke("tick");
    }
    // What comes before the first co_await runs inside startRoutine itself; the rest waits for the
    // engine to resume it, and is lost if the object is hidden or destroyed first.
    eng::Routine countDown() {
        gCalls.push_back("3");
        co_await eng::wait(1.0);
        gCalls.push_back("2");
        co_await eng::nextFrame();
        gCalls.push_back("1");
    }
};
ENG_REGISTER(Alert)

class Calls : public enginetest::EngineTest {
protected:
    Alert* alert = nullptr;
    void SetUp() override {
        start();
        alert = eng::Object::create("alert")->add<Alert>();
        frames(1);
        gCalls.clear();
    }
};

TEST_F(Calls, DelayZeroRunsInTheNextPassAndOneAskedFromACallWaitsAFrameMore) {
    alert->invoke("again", 0);
    EXPECT_TRUE(gCalls.empty());
    frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"again"}));
    frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"again", "close"}));
}

TEST_F(Calls, TheSameNameMayBePendingTwiceAndCancellingStopsBoth) {
    alert->invoke("close", 0.1f);
    alert->invoke("close", 0.2f);
    EXPECT_TRUE(alert->isInvoking("close"));
    frames(15, 0.02);
    EXPECT_EQ(gCalls.size(), 2u);
    EXPECT_FALSE(alert->isInvoking("close"));

    alert->invoke("close", 0.1f);
    alert->invoke("close", 0.2f);
    alert->cancelInvoke("close");
    frames(15, 0.02);
    EXPECT_EQ(gCalls.size(), 2u);
}

TEST_F(Calls, ARepeatingCallMayCancelItself) {
    alert->invokeRepeating("tick", 0, 0.1f);
    // Sixty frames of 0.02 are 1.2 s, time for about a dozen ticks at 0.1 s, so just three entries
    // show that the cancel held.
    frames(60, 0.02);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"tick", "tick", "tick"}));
    EXPECT_FALSE(alert->isInvoking());
}

TEST_F(Calls, CallsSurviveHidingAndFollowGameTime) {
    alert->invoke("close", 0.5f);
    alert->object().setActive(false);
    eng::Time::setTimeScale(0);
    frames(60, 0.02);
    EXPECT_TRUE(gCalls.empty());  // no game time passed
    eng::Time::setTimeScale(1);
    // The 0.5 s delay gets its time only now: 30 frames give 0.6 s, and the object is still hidden
    // when close runs.
    frames(30, 0.02);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"close"}));
}

TEST_F(Calls, AnUnlistedMethodIsAnEngineError) {
    EXPECT_THROW(alert->invoke("nosuch", 1), eng::EngineError);
    EXPECT_FALSE(alert->call("nosuch"));
}

TEST_F(Calls, ARoutineRunsAtOnceThenWaitsGameSecondsAndFrames) {
    alert->startRoutine(alert->countDown());
    EXPECT_EQ(gCalls, (std::vector<std::string>{"3"}));
    // 48 frames make 0.96 s, just short of the wait; the next three reach 1.02 s.
    frames(48, 0.02);
    EXPECT_EQ(gCalls.size(), 1u);
    frames(3, 0.02);  // a second of frames, give or take a float's rounding
    EXPECT_EQ(gCalls, (std::vector<std::string>{"3", "2"}));
    frames(1, 0.02);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"3", "2", "1"}));
}

TEST_F(Calls, DeactivatingTheObjectEndsItsRoutines) {
    alert->startRoutine(alert->countDown());
    alert->object().setActive(false);
    alert->object().setActive(true);
    frames(100, 0.02);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"3"}));
}

TEST_F(Calls, DestroyingTheObjectEndsItsCallsAndRoutines) {
    alert->invoke("close", 0.1f);
    alert->startRoutine(alert->countDown());
    eng::Object::destroy(&alert->object());
    frames(100, 0.02);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"3"}));
}

}  // namespace
