#include <cmath>

#include "economy/wheel_spin.h"
#include "economy_fixture.h"

namespace {

using economytest::EconomyTest;

TEST(WheelFace, ThePointerPaysTheSegmentItShows) {
    struct Case {
        float angle;
        int segment;
    };
    for (Case c : {Case{0, 0}, Case{58.7f, 0}, Case{58.8f, 1}, Case{103.7f, 2}, Case{148.8f, 4}, Case{268.7f, 6},
                   Case{343.8f, 9}, Case{357.5f, 9}, Case{358, 9}, Case{359, 9}, Case{359.5f, 0}, Case{360, 0}})
        EXPECT_EQ(KRX_WheelSpin::segmentAt(c.angle), c.segment) << c.angle;
    EXPECT_EQ(KRX_WheelSpin::prizes()[9].value, 5000);
    EXPECT_EQ(KRX_WheelSpin::prizes()[0].kind, WheelPrize::Lives);
}

// Screen pixels with y from the top, on a screen twice the design size.
class Swipes : public ::testing::Test {
protected:
    void SetUp() override { wheel.setup(640, 960, true); }
    KRX_WheelSpin::TouchResult swipe(std::vector<eng::Vec2> points, float seconds) {
        float t = 0;
        wheel.handleTouch(points[0].x, points[0].y, eng::TouchPhase::Began, true, false, t, 2);
        for (size_t i = 1; i < points.size(); ++i)
            wheel.handleTouch(points[i].x, points[i].y, eng::TouchPhase::Moved, true, false, t += 0.01f, 2);
        eng::Vec2 last = points.back();
        return wheel.handleTouch(last.x, last.y, eng::TouchPhase::Ended, true, false, seconds, 2);
    }
    KRX_WheelSpin wheel;
};

TEST_F(Swipes, AFastClockwiseSwipeOverTheTopOfALargeScreenIsAPaidSpin) {
    // Left to right across the top of the wheel, whose centre is at (320, 480) here.
    EXPECT_EQ(swipe({{150, 340}, {250, 320}, {390, 320}, {490, 340}}, 0.2f), KRX_WheelSpin::TouchResult::SpinUsed);
    EXPECT_EQ(wheel.nWheelRotationState, correct);
    EXPECT_FLOAT_EQ(wheel.fWheel_Speed, 20);
}

TEST_F(Swipes, ACounterClockwiseSwipeIsTheWrongDirectionEvenAcrossTheLeftOfTheCentre) {
    // Downwards on the left: crossing the line left of the centre is a small step, not nearly a turn.
    EXPECT_EQ(swipe({{150, 400}, {150, 470}, {150, 490}, {150, 560}}, 0.2f), KRX_WheelSpin::TouchResult::Handled);
    EXPECT_EQ(wheel.nWheelRotationState, reverse);
    EXPECT_GT(wheel.fWheel_RotationalAngle, -90);
}

TEST_F(Swipes, ASlowSwipeTurnsALittleAndPaysNothing) {
    EXPECT_EQ(swipe({{150, 340}, {250, 320}, {390, 320}}, 2.0f), KRX_WheelSpin::TouchResult::Handled);
    EXPECT_EQ(wheel.nWheelRotationState, slow);
    for (int i = 0; i < 600; ++i) EXPECT_FALSE(wheel.step(1.0f / 60).has_value());
    EXPECT_EQ(wheel.nWheelRotationState, none);
}

TEST_F(Swipes, APaidSpinComesToRestAndPaysTheSegmentUnderThePointerOnce) {
    swipe({{150, 340}, {250, 320}, {390, 320}, {490, 340}}, 0.2f);
    int paid = 0, segment = -1;
    for (int i = 0; i < 3000; ++i)
        if (std::optional<int> s = wheel.step(1.0f / 60)) ++paid, segment = *s;
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(segment, KRX_WheelSpin::segmentAt(wheel.fWheel_RotationalAngle));
    EXPECT_EQ(wheel.LuckyOfffer, KRX_WheelSpin::label(segment));
}

TEST_F(Swipes, LeavingDuringAPaidSpinRunsItToItsEndAtOnce) {
    swipe({{150, 340}, {250, 320}, {390, 320}, {490, 340}}, 0.2f);
    for (int i = 0; i < 30; ++i) wheel.step(1.0f / 60);
    std::optional<int> prize = wheel.finishNow();
    ASSERT_TRUE(prize.has_value());
    EXPECT_EQ(*prize, KRX_WheelSpin::segmentAt(wheel.fWheel_RotationalAngle));
    EXPECT_FALSE(wheel.finishNow().has_value());
}

// An ordinary drag, 150 design units across the top of the wheel in 0.3 s, pays on a small screen, the
// screen the game is made for and a tall dense one alike; the same drag over 0.6 s is too slow on each.
TEST(WheelSwipeSpeed, AnOrdinaryDragPaysAndALeisurelyOneIsTooSlowOnEveryScreen) {
    struct Case {
        int width, height;
        float seconds;
        int state;
    };
    for (const Case& c : {Case{320, 480, 0.3f, correct}, Case{640, 960, 0.3f, correct}, Case{1080, 2400, 0.3f, correct},
                          Case{320, 480, 0.6f, slow}, Case{640, 960, 0.6f, slow}, Case{1080, 2400, 0.6f, slow}}) {
        KRX_WheelSpin wheel;
        wheel.setup(c.width, c.height, true);
        const float sx = float(c.width) / 320, sy = float(c.height) / 480;
        constexpr int kSteps = 18;
        for (int i = 0; i <= kSteps; ++i) {
            const float x = (85 + 150.0f * float(i) / kSteps) * sx, y = 180 * sy;
            const auto phase = i == 0 ? eng::TouchPhase::Began : eng::TouchPhase::Moved;
            wheel.handleTouch(x, y, phase, true, false, c.seconds * float(i) / kSteps, 2);
        }
        wheel.handleTouch(235 * sx, 180 * sy, eng::TouchPhase::Ended, true, false, c.seconds, 2);
        EXPECT_EQ(wheel.nWheelRotationState, c.state) << c.width << "x" << c.height << " over " << c.seconds << " s";
    }
}

TEST_F(Swipes, TouchesOutsideTheAreaOrWithoutSpinsMoveNothing) {
    EXPECT_EQ(wheel.handleTouch(20, 20, eng::TouchPhase::Began, true, false, 0, 2),
              KRX_WheelSpin::TouchResult::Ignored);
    EXPECT_EQ(wheel.handleTouch(320, 480, eng::TouchPhase::Began, false, false, 0, 2),
              KRX_WheelSpin::TouchResult::NoSpins);
    EXPECT_EQ(wheel.nWheelRotationState, none);
}

class Spins : public EconomyTest {};

TEST_F(Spins, ANewPlayerGetsAFreeSpinAndTheNextOneADayAfterTheLastIsUsed) {
    hero().bCanAdd_Spin();
    EXPECT_EQ(spins(), 1);
    hero().decrease_LuckyWheel_SpinCount(1);
    EXPECT_EQ(hero().getRemainingTimeFr_Spin_Adding(), "24:00:00");
    eng::App::moveClock(1);
    EXPECT_EQ(hero().getRemainingTimeFr_Spin_Adding(), "23 : 59 : 59");
    eng::App::moveClock(86398);
    hero().bCanAdd_Spin();
    EXPECT_EQ(spins(), 0);
    eng::App::moveClock(1);
    hero().getRemainingTimeFr_Spin_Adding();
    EXPECT_EQ(spins(), 1);
}

}  // namespace
