#include <algorithm>
#include <cmath>
#include <utility>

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

// An ordinary drag, 150 design units along the wheel in 0.3 s, pays on a small screen, the screen the game
// is made for, a tall dense phone and a tablet alike, across its top or down its side; the same drag over
// 0.6 s is too slow on each, and one across its bottom the same way turns it backwards. The wheel is drawn
// round in the middle of every screen, where its touch area and turning point lie, and a drag is measured at
// the width's scale on a tall phone and at the height's on a tablet.
TEST(WheelSwipeSpeed, AnOrdinaryDragAlongTheWheelAsDrawnPaysOnEveryScreen) {
    struct Drag {
        const char* name;
        eng::Vec2 from, by;  // design units from the wheel's centre, y down
        bool forwards;
    };
    const Drag drags[] = {{"across the top", {-75, -60}, {150, 0}, true},
                          {"down the side", {75, -75}, {0, 150}, true},
                          {"across the bottom", {-75, 60}, {150, 0}, false}};
    for (const auto& [width, height] : {std::pair{320, 480}, {640, 960}, {1080, 2400}, {768, 1024}})
        for (const float seconds : {0.3f, 0.6f})
            for (const Drag& drag : drags) {
                KRX_WheelSpin wheel;
                wheel.setup(width, height, true);
                const float scale = std::min(float(width) / 320, float(height) / 480);
                const eng::Vec2 centre{float(width) / 2, float(height) / 2};
                constexpr int kSteps = 18;
                for (int i = 0; i <= kSteps; ++i) {
                    const eng::Vec2 at = centre + (drag.from + drag.by * (float(i) / kSteps)) * scale;
                    const auto phase = i == 0 ? eng::TouchPhase::Began : eng::TouchPhase::Moved;
                    wheel.handleTouch(at.x, at.y, phase, true, false, seconds * float(i) / kSteps, 2);
                }
                const eng::Vec2 end = centre + (drag.from + drag.by) * scale;
                wheel.handleTouch(end.x, end.y, eng::TouchPhase::Ended, true, false, seconds, 2);
                const int wanted = !drag.forwards ? reverse : seconds < 0.5f ? correct : slow;
                EXPECT_EQ(wheel.nWheelRotationState, wanted)
                    << width << "x" << height << " " << drag.name << " over " << seconds << " s";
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
