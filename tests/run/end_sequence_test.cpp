/*
 * Drives the decisions that end a run, one frame's facts at a time. failureStep answers from the
 * facts alone and keeps nothing between calls, so the tests play the caller and change the screen
 * and flags as the game would. successStep also takes a flag owned by the caller, which it sets
 * when the ending runs, so that one run ends once. The last test covers which earlier catches
 * bring up the rate prompt.
 */
#include <gtest/gtest.h>

#include "run/end_sequence.h"
#include "ui/screen_modes.h"

using namespace ending;

namespace {
// The usual starting point for a failure: the hero's stop animation has finished and no screen is
// up, which is enough for the save-me offer to open.
FailureFacts stoppedChase() {
    FailureFacts f;
    f.stopAnimationDone = true;
    f.screen = Screen_None;
    return f;
}
}  // namespace

TEST(FailureEnd, AChaseOffersTheSaveMeWhichTimesOutAfterFiveSeconds) {
    FailureFacts f = stoppedChase();
    EXPECT_EQ(failureStep(f), FailureStep::OfferSaveMe);
    f.screen = Screen_SurviveScreen;
    // Five seconds is the limit: 4.9 still waits and 5.1 times out.
    f.sinceOfferOpened = 4.9f;
    EXPECT_EQ(failureStep(f), FailureStep::Wait);
    f.sinceOfferOpened = 5.1f;
    EXPECT_EQ(failureStep(f), FailureStep::OfferTimedOut);
    f.screen = Screen_None;
    f.stopAnimationDone = false;  // the close resets the handshake
    f.levelFailed = true;
    // levelFailed is enough for the result here; the stop animation need not be reported done a
    // second time.
    EXPECT_EQ(failureStep(f), FailureStep::ShowResult);
}

TEST(FailureEnd, AKnockOnTheHeroAfterTheResultIsUpOpensNoSecondOffer) {
    // With either result screen up, the same facts that would open an offer only wait.
    for (int screen : {Screen_GameOverScreen, Screen_MissionCompleted}) {
        FailureFacts f = stoppedChase();
        f.screen = screen;
        EXPECT_EQ(failureStep(f), FailureStep::Wait) << screen;
    }
}

TEST(FailureEnd, TutorialLevelsAndTheBringBackDemoRetryAtOnce) {
    for (int level : {0, 4, 13}) {
        FailureFacts f = stoppedChase();
        f.missionMode = true;
        f.missionId = level;
        EXPECT_EQ(failureStep(f), FailureStep::RetryAtOnce) << level;
        // A daily challenge on the same level number is treated as an ordinary run and gets the
        // offer back.
        f.dailyChallenge = true;
        EXPECT_EQ(failureStep(f), FailureStep::OfferSaveMe) << level;
    }
    FailureFacts lost = stoppedChase();
    lost.missionMode = true;
    // Level 20 is none of the retry levels, so the lost mission alone decides.
    lost.missionId = 20;
    lost.missionLost = true;
    EXPECT_EQ(failureStep(lost), FailureStep::SkipOffer);
}

TEST(FailureEnd, ARunningReviveHoldsBackOfferTimeOutAndResult) {
    FailureFacts f = stoppedChase();
    f.reviveRunning = true;
    f.levelFailed = true;
    EXPECT_EQ(failureStep(f), FailureStep::Wait);
    f.screen = Screen_SurviveScreen;
    // Nine seconds is well past the limit, so only the running revive can hold the time-out back.
    f.sinceOfferOpened = 9;
    EXPECT_EQ(failureStep(f), FailureStep::Wait);
    // Starting from fresh facts leaves the alert as the only thing in the way of the offer.
    f = stoppedChase();
    f.outOfEnergyAlert = true;  // the alert closes first
    EXPECT_EQ(failureStep(f), FailureStep::Wait);
}

TEST(SuccessEnd, TheSuccessEndingRunsOncePerRunEvenWhenTheShopIsOpenedAfterTheWin) {
    bool ended = false;
    SuccessFacts f;
    f.wonByCheck = true;
    f.screen = Screen_None;
    EXPECT_EQ(successStep(f, ended), SuccessStep::Wait);  // the animation has not finished
    f.stopAnimationDone = true;
    // This call sets ended, and the later calls with the same flag wait whatever the screen is.
    EXPECT_EQ(successStep(f, ended), SuccessStep::Finish);
    // Escape to the map, then the shop from an add button: the screen is neither 10 nor 9.
    f.screen = Screen_PurchaseScreen;
    EXPECT_EQ(successStep(f, ended), SuccessStep::Wait);
    f.screen = Screen_None;
    EXPECT_EQ(successStep(f, ended), SuccessStep::Wait);
    // A new run brings its own cleared flag, so the same facts finish again.
    bool nextRun = false;
    EXPECT_EQ(successStep(f, nextRun), SuccessStep::Finish);
}

TEST(SuccessEnd, ACatchEndsACatchingMissionThroughTheSuccessAnimationOnce) {
    bool ended = false;
    SuccessFacts f;
    f.catchingOrTutorial = true;
    f.screen = Screen_None;
    EXPECT_EQ(successStep(f, ended), SuccessStep::StartSuccessAnimation);
    // The caller reports that the success state was requested; until the animation has played, the
    // step must wait and not start it again.
    f.successStateSet = true;
    EXPECT_EQ(successStep(f, ended), SuccessStep::Wait);
    f.successPlaying = true;
    f.stopAnimationDone = true;
    EXPECT_EQ(successStep(f, ended), SuccessStep::Finish);
    f.screen = Screen_Menu;
    EXPECT_EQ(successStep(f, ended), SuccessStep::Wait);

    bool lost = false;
    SuccessFacts challenge;
    challenge.challengeLost = true;
    EXPECT_EQ(successStep(challenge, lost), SuccessStep::FailChallenge);
}

TEST(ChaseResult, OnlyRobbersBeforeTheCurrentOneForceTheRatePrompt) {
    // Only indexes below the current robber are looked at, and the count must be exactly one.
    // Robber 0 therefore has nothing before him, and an index of -1 gives false.
    std::vector<KRX_CaughtDetails> caught(10);
    caught[0].nCaughtCount = 1;
    EXPECT_FALSE(earlierRobberCaughtOnce(caught, 0));
    EXPECT_TRUE(earlierRobberCaughtOnce(caught, 1));
    caught[0].nCaughtCount = 2;
    EXPECT_FALSE(earlierRobberCaughtOnce(caught, 5));
    EXPECT_FALSE(earlierRobberCaughtOnce(caught, -1));
}
