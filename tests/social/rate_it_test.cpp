/*
 * Drives the rating prompt through its schedule, its stored state and its windows, moving the
 * clock instead of waiting. The fixture keeps one prompt object in V::pRateit and rebuilds it to
 * stand for a restart. The schedule tests go through asksAfter, which raises and closes the prompt
 * in one call; the window tests force it up and press its buttons directly.
 */
#include "social/rate_it.h"
#include "../core/core_fixture.h"
#include "core/preference.h"
#include "run/rate_prompt.h"
#include "ui/game_view.h"

namespace {

using V = KRX_GameView;
constexpr double kDay = 86400;
// The stored show time is a float written with seven digits: waits are met to within about a minute.
constexpr double kSlack = 120;

class RateIt : public coretest::CoreTest {
protected:
    void SetUp() override {
        start();
        V::pHero = &hero();
        V::RateItAlertCanvas = eng::Ref<eng::Object>();
        // This static belongs to the class, not to the prompt object, so a value set by an earlier
        // test would outlive that object.
        KRX_RateIt::nRateItFinished = 0;
        make();
    }
    void TearDown() override {
        delete V::pRateit;
        // make() deletes whatever this pointer holds, so it must be null before the next SetUp.
        V::pRateit = nullptr;
        CoreTest::TearDown();
    }
    // A new start: the prompt reads its stored state again.
    void make() {
        delete V::pRateit;
        V::pRateit = new KRX_RateIt();
    }
    KRX_RateIt& prompt() { return *V::pRateit; }
    // A won mission raises the prompt when it is due; a run then starts and closes it.
    bool asksAfter(int mission) {
        // Comparing counts tells a new show from a prompt that was merely still due.
        const int before = prompt().nRateItShownCount;
        rate_prompt::askAfterMission(mission);
        const bool asked = rate_prompt::due() && prompt().nRateItShownCount == before + 1;
        prompt().setCloseButEvents(false);
        return asked;
    }
};

TEST_F(RateIt, ANewPlayerIsAskedAtMissionSixAtTheFirstMissionTenAndThenEveryTwoDays) {
    EXPECT_FALSE(asksAfter(5));
    EXPECT_TRUE(asksAfter(6));
    eng::App::moveClock(60);
    EXPECT_TRUE(asksAfter(10));  // whatever the time since the last
    EXPECT_FALSE(asksAfter(6));
    EXPECT_FALSE(asksAfter(12));
    // This reaches 172680 seconds of the 172800 needed; the 240 added below bring it to 172920.
    eng::App::moveClock(2 * kDay - kSlack);
    EXPECT_FALSE(asksAfter(12));
    eng::App::moveClock(2 * kSlack);
    make();  // the count and time survive a restart
    EXPECT_TRUE(asksAfter(12));
    EXPECT_EQ(prompt().nRateItShownCount, 3);
}

TEST_F(RateIt, FromTheFourthShowTheWaitIsAWeekAndAfterTheSeventhOnlyForcingRaisesIt) {
    asksAfter(6);
    // Mission 6 gave show 1; shows 2 to 4 still come at two-day gaps.
    for (int show = 2; show <= 4; ++show) {
        eng::App::moveClock(2 * kDay + kSlack);
        ASSERT_TRUE(asksAfter(20)) << show;
    }
    // Six days would satisfy the two-day wait, so a refusal here proves that the longer one is in
    // force.
    eng::App::moveClock(6 * kDay);
    EXPECT_FALSE(asksAfter(20));
    for (int show = 5; show <= 7; ++show) {
        eng::App::moveClock(7 * kDay + kSlack);
        ASSERT_TRUE(asksAfter(20)) << show;
    }
    eng::App::moveClock(30 * kDay);
    EXPECT_FALSE(asksAfter(20));
    rate_prompt::force();
    EXPECT_TRUE(rate_prompt::due());
    EXPECT_EQ(prompt().nRateItShownCount, 7);
}

TEST_F(RateIt, AClockSetBackAsksNothingAndAFinishedPromptNeverReturns) {
    asksAfter(6);
    // The stored show time now lies ahead of the clock. Moving on by 60 days ends 30 days after
    // it, so the wait is over below.
    eng::App::moveClock(-30 * kDay);
    EXPECT_FALSE(asksAfter(20));
    eng::App::moveClock(60 * kDay);
    prompt().setRateitFinished();
    make();
    EXPECT_FALSE(asksAfter(10));
    rate_prompt::force();
    EXPECT_FALSE(rate_prompt::due());
}

TEST_F(RateIt, ClosingTheStarWindowLeavesThePromptRaisedUntilTheNextRun) {
    rate_prompt::force();
    // True stands for the close button and false for a run starting. The button leaves the star
    // window due but ends the feedback window tested below.
    prompt().setCloseButEvents(true);
    EXPECT_TRUE(rate_prompt::due());
    prompt().setCloseButEvents(false);
    EXPECT_FALSE(rate_prompt::due());
    EXPECT_EQ(prompt().nRateAlertWindow, RWT_None);

    rate_prompt::force();
    prompt().nRateAlertWindow = RWT_Feedback;
    prompt().setCloseButEvents(true);
    EXPECT_FALSE(rate_prompt::due());
}

TEST_F(RateIt, TheOlderWindowsStarsLockAWhileAndFiveOfThemLeadToRateNow) {
    rate_prompt::force();
    prompt().OnButtonClick(*prompt().btnStars[4]);
    // The stars are still locked after 60 frames; 61 more, 121 in all, are past the lock.
    frames(60);
    EXPECT_FALSE(prompt().bEnableStars);
    EXPECT_EQ(prompt().nRateAlertWindow, RWT_AskRateIt);
    frames(61);
    EXPECT_TRUE(prompt().bEnableStars);
    EXPECT_EQ(prompt().nRateAlertWindow, RWT_RateNow);
    prompt().OnButtonClick(*prompt().btnRateNow);
    EXPECT_EQ(KRX_RateIt::nRateItFinished, 1);
}

TEST_F(RateIt, FourStarsInTheOlderWindowFinishThePromptWhenTheNextRunStarts) {
    rate_prompt::force();
    // Stars count from zero, so index 3 is the fourth. The thanks come first, and the finished
    // mark waits for the next run.
    prompt().OnButtonClick(*prompt().btnStars[3]);
    frames(70);
    EXPECT_TRUE(prompt().bThankFeedBack);
    EXPECT_EQ(KRX_RateIt::nRateItFinished, 0);
    prompt().setCloseButEvents(false);
    EXPECT_EQ(KRX_RateIt::nRateItFinished, 1);
}

}  // namespace
