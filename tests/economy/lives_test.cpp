/*
 * Checks the lives counter: spending, timed refills, rewards above the maximum and what a restart
 * keeps. The counter does not tick by itself. It compares the clock with a stored stamp whenever
 * lifeAddingProcessCalc runs, so the tests move the simulated clock and then call it. The counter
 * used here fills up to 25 and adds one life per 3 minutes, or 180 s.
 */
#include <climits>
#include <memory>

#include "../core/core_fixture.h"
#include "core/constants.h"
#include "core/preference.h"
#include "economy/life_calc.h"

namespace {

// 2026-01-01 00:00:17 UTC: 17 s past a multiple of 32 s on the lives clock, where a float stamp would round.
constexpr double kOddSecond = 1767225617;

class Lives : public coretest::CoreTest {
protected:
    void SetUp() override {
        // The clock's start is part of the config, so it has to be set before the engine starts.
        config.startUtc = kOddSecond;
        start();
        lives = make();
    }
    // Uses the same two keys each time, so a counter made after a restart picks up what the
    // earlier one stored.
    static std::unique_ptr<KRX_LifeCalc> make() {
        return std::make_unique<KRX_LifeCalc>(25, 3.0f, KRX_Constants::playerPref_currentLifeCount,
                                              KRX_Constants::playerPref_LifeLastAddedTime);
    }
    // Moving the clock changes no count until the calculation runs, so the two steps belong
    // together.
    void wait(double seconds) {
        eng::App::moveClock(seconds);
        lives->lifeAddingProcessCalc();
    }
    std::unique_ptr<KRX_LifeCalc> lives;
};

TEST_F(Lives, ASpentLifeComesBackThreeMinutesLaterToTheSecond) {
    EXPECT_EQ(lives->nCurLifeCount, 25);
    lives->decreaseLifeCount(1);
    EXPECT_EQ(KRX_LifeCalc::remainingTimeText(lives->getRemainingTimeFrLifeAdding()), "3 : 00");
    wait(179);
    EXPECT_EQ(lives->nCurLifeCount, 24);
    EXPECT_EQ(lives->getRemainingTimeFrLifeAdding(), 1);
    wait(1);
    EXPECT_EQ(lives->nCurLifeCount, 25);
}

TEST_F(Lives, RefillsKeepTheirGridAcrossManyIntervals) {
    lives->decreaseLifeCount(25);
    // Stepped every second for half an hour: ten lives, the tenth at exactly 1800 s.
    for (int s = 1; s < 1800; ++s) wait(1);
    // 1799 s hold nine full intervals, 1620 s, and the tenth is one second short. A stamp that
    // drifted with the many small steps would miss this edge.
    EXPECT_EQ(lives->nCurLifeCount, 9);
    wait(1);
    EXPECT_EQ(lives->nCurLifeCount, 10);
    EXPECT_EQ(lives->getRemainingTimeFrLifeAdding(), 180);
}

TEST_F(Lives, OneLateStepAddsEveryPassedIntervalAndKeepsTheRest) {
    lives->decreaseLifeCount(10);
    wait(1000);  // five intervals and 100 s
    EXPECT_EQ(lives->nCurLifeCount, 20);
    EXPECT_EQ(lives->getRemainingTimeFrLifeAdding(), 80);
    lives->forceAddLifeCount(2);  // 22: the next five intervals fill only to the maximum
    // 800 s complete five intervals: 80 s for the one under way and 720 s for four more. 22 + 5
    // would be 27.
    wait(80 + 4 * 180);
    EXPECT_EQ(lives->nCurLifeCount, 25);
}

TEST_F(Lives, LivesComeBackWhileTheGameIsClosed) {
    lives->decreaseLifeCount(3);
    int64_t stamp = lives->fLastLifeAddedTime;
    restart();
    EXPECT_EQ(KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_LifeLastAddedTime, 0), stamp);
    eng::App::moveClock(400);
    lives = make();
    EXPECT_EQ(lives->nCurLifeCount, 22);
    // Making the counter adds no lives and leaves the stamp alone. The calculation then finds 400
    // s: two lives for 360 s, and 40 s of the next interval, which leaves 140.
    EXPECT_EQ(lives->fLastLifeAddedTime, stamp);
    lives->lifeAddingProcessCalc();
    EXPECT_EQ(lives->nCurLifeCount, 24);
    EXPECT_EQ(lives->getRemainingTimeFrLifeAdding(), 140);
}

TEST_F(Lives, AClockSetBackAddsNothingUntilItPassesTheStamp) {
    lives->decreaseLifeCount(1);
    wait(-1000);
    EXPECT_EQ(lives->nCurLifeCount, 24);
    // The clock now stands 1000 s before the stamp, and the interval of 180 s comes on top.
    EXPECT_EQ(lives->getRemainingTimeFrLifeAdding(), 1180);
    wait(1179);
    EXPECT_EQ(lives->nCurLifeCount, 24);
    wait(1);
    EXPECT_EQ(lives->nCurLifeCount, 25);
}

TEST_F(Lives, AClockSetFarForwardAndBackAgainTakesNoLives) {
    lives->forceAddLifeCount(100);
    lives->decreaseLifeCount(110);  // 15 lives; from above the maximum the stamp stays where it was
    // The last jump is far beyond what a 64-bit count of seconds can hold. Each jump has to fill
    // up to 25, and spending one life makes room for the next.
    for (double jump : {1e9, 1e15, 1e300}) {
        wait(jump);
        EXPECT_EQ(lives->nCurLifeCount, 25);
        lives->decreaseLifeCount(1);
    }
    restart();  // the clock is right again, the stamp far ahead of it
    lives = make();
    lives->lifeAddingProcessCalc();
    EXPECT_EQ(lives->nCurLifeCount, 24);
    EXPECT_GT(lives->getRemainingTimeFrLifeAdding(), 180);
}

TEST_F(Lives, RewardsPassTheMaximumButTheCappedAddAndTheRefillDoNot) {
    lives->decreaseLifeCount(15);
    lives->forceAddLifeCount(100);
    EXPECT_EQ(lives->nCurLifeCount, 110);
    // The room left is the maximum minus the count, 25 - 110, and may be negative.
    EXPECT_EQ(lives->getRemainingLifeCount(), -85);
    int64_t stamp = lives->fLastLifeAddedTime;
    wait(10000);
    // The capped add gives nothing here, but it does not cut the 110 down to 25 either.
    lives->addLifeCount(5);
    EXPECT_EQ(lives->nCurLifeCount, 110);
    EXPECT_EQ(lives->fLastLifeAddedTime, stamp);

    lives->decreaseLifeCount(85);  // from above the maximum: the clock is not restarted
    EXPECT_EQ(lives->fLastLifeAddedTime, stamp);
    lives->decreaseLifeCount(5);  // from exactly the maximum: it is
    EXPECT_EQ(lives->getRemainingTimeFrLifeAdding(), 180);
    lives->addLifeCount(10);
    EXPECT_EQ(lives->nCurLifeCount, 25);

    restart();
    lives = make();
    EXPECT_EQ(lives->nCurLifeCount, 25);
    EXPECT_EQ(lives->nTotLifeCount, 110);
}

TEST_F(Lives, TheCountNeverGoesBelowZeroNorOverflows) {
    lives->decreaseLifeCount(23);
    // Two lives are left, so taking three stops at zero.
    lives->decreaseLifeCount(3);
    EXPECT_EQ(lives->nCurLifeCount, 0);
    lives->forceAddLifeCount(INT_MAX);
    lives->forceAddLifeCount(INT_MAX);
    EXPECT_EQ(lives->nCurLifeCount, INT_MAX);
    // INT_MIN has no positive counterpart in an int, so taking it away must neither wrap round nor
    // change the full count.
    lives->decreaseLifeCount(INT_MIN);
    EXPECT_EQ(lives->nCurLifeCount, INT_MAX);
}

TEST(LifeTimerText, ShowsMinutesAndTwoDigitSeconds) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Minutes are not split into hours: 18001 s are 300 minutes and 1 second.
    for (Case c : {Case{180, "3 : 00"}, {179, "2 : 59"}, {125, "2 : 05"}, {0, "0 : 00"}, {18001, "300 : 01"}})
        EXPECT_EQ(KRX_LifeCalc::remainingTimeText(c.seconds), c.text) << c.seconds;
}

}  // namespace
