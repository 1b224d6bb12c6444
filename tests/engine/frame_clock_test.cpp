// The frame's clocks as behaviours read them: fixed steps at their own times, the repaint pass with
// drawing off, and the real-time loop holding the target frame rate.

#include <chrono>
#include <thread>
#include <vector>

#include "engine_fixture.h"

namespace {

class FixedStepClock : public eng::Behaviour {
    ENG_BEHAVIOUR(FixedStepClock)
public:
    static void describe(eng::Describer<FixedStepClock>&) {}
    void fixedStep() override {
        times.push_back(eng::Time::time());
        deltas.push_back(eng::Time::deltaTime());
    }
    std::vector<double> times;
    std::vector<float> deltas;
};
ENG_REGISTER(FixedStepClock)

// Changes game state from the repaint pass, as the game view's counters do.
class RepaintCounter : public eng::Behaviour {
    ENG_BEHAVIOUR(RepaintCounter)
public:
    static void describe(eng::Describer<RepaintCounter>&) {}
    void repaint() override {
        if (eng::Gui::inRepaint()) ++repaints;
    }
    void step() override {
        if (eng::Gui::inRepaint()) ++stepsInsideRepaint;
    }
    int repaints = 0;
    int stepsInsideRepaint = 0;
};
ENG_REGISTER(RepaintCounter)

using FrameClock = enginetest::EngineTest;

TEST_F(FrameClock, EachFixedStepReadsItsOwnTimeNotTheFramesTime) {
    start();
    auto* clock = eng::Object::create("ticker")->add<FixedStepClock>();
    frames(1, 0.05);  // two fixed steps of 0.02 in one frame
    ASSERT_EQ(clock->times.size(), 2u);
    EXPECT_NEAR(clock->times[0], 0.02, 1e-6);
    EXPECT_NEAR(clock->times[1], 0.04, 1e-6);
    EXPECT_EQ(clock->deltas, (std::vector<float>{0.02f, 0.02f}));
    EXPECT_NEAR(eng::Time::time(), 0.05, 1e-6) << "outside the steps the frame's time again";
}

TEST_F(FrameClock, TheRepaintPassRunsWithDrawingOff) {
    start();
    auto* counter = eng::Object::create("view")->add<RepaintCounter>();
    frames(3);
    EXPECT_EQ(counter->repaints, 3);
    EXPECT_EQ(counter->stepsInsideRepaint, 0);
    EXPECT_FALSE(eng::Gui::inRepaint());
}

// Records the real frame times the loop hands out and ends the loop after a while of real time.
class RealFrames : public eng::Behaviour {
    ENG_BEHAVIOUR(RealFrames)
public:
    static void describe(eng::Describer<RealFrames>&) {}
    void step() override {
        const double now = eng::Time::realtimeSinceStartup();
        if (deltas.empty()) started = now;
        deltas.push_back(eng::Time::unscaledDeltaTime());
        if (deltas.size() == kSlowFrame) std::this_thread::sleep_for(std::chrono::milliseconds(150));
        if (now - started >= kRunSeconds) {
            ran = now - started;
            eng::Platform::quit();
        }
    }
    static constexpr size_t kSlowFrame = 5;
    static constexpr double kRunSeconds = 1.0;
    std::vector<float> deltas;
    double started = 0, ran = 0;  // real seconds
};
ENG_REGISTER(RealFrames)

TEST_F(FrameClock, TheRealTimeLoopHoldsTheTargetRateAndKeepsFrameTimesWithinATenth) {
    eng::throwOnFail();
    eng::AppConfig c;
    c.assetDir = assets.string();
    c.profileDir = profile.string();
    c.window = false;
    c.draw = false;
    c.sound = false;
    ASSERT_TRUE(eng::App::init(c));
    started = true;
    eng::App::setTargetFrameRate(30);
    auto* frames = eng::Object::create("meter")->add<RealFrames>();
    eng::App::run();

    const auto& d = frames->deltas;
    ASSERT_GT(d.size(), RealFrames::kSlowFrame + 2);
    for (float dt : d) {
        EXPECT_GT(dt, 0.0f);
        EXPECT_LE(dt, 0.1f);
    }
    EXPECT_EQ(d[RealFrames::kSlowFrame], 0.1f) << "the frame after a 150 ms stall is held to a tenth";
    // About 30 frames a second, less the few that the stall took; a busy machine may take a few more.
    const double paced = (frames->ran - 0.15) * 30;
    EXPECT_GE(double(d.size()), paced * 0.6);
    EXPECT_LE(double(d.size()), paced + 3);
    double sum = 0;
    for (size_t i = RealFrames::kSlowFrame + 2; i < d.size(); ++i) sum += d[i];
    const double mean = sum / double(d.size() - RealFrames::kSlowFrame - 2);
    EXPECT_NEAR(mean, 1.0 / 30, 0.008);
}

}  // namespace
