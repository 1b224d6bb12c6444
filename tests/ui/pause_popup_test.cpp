// The pause popup: when quitting asks first and what a confirmed quit costs, that an asked-and-cancelled
// quit leaves the run's clock to the resume alone, the back key, and the boost shop.

#include "core/constants.h"
#include "core/game_mode.h"
#include "economy/life_calc.h"
#include "economy/shop_screen.h"
#include "shell_fixture.h"
#include "ui/pause_alert_script.h"
#include "ui/popup_parts.h"
#include "ui/screen_modes.h"

namespace {

using V = KRX_GameView;

// Fixture for a run that is paused and then quit or resumed. pauseRun() comes first in a test that
// uses it: it boots the game and fills in script and lives, which the later checks rely on. A test
// that reaches the popup another way has to leave both alone.
class PausePopup : public ShellTest {
protected:
    // A run of that kind that has been played for `played` seconds, paused now.
    void pauseRun(int gameMode, int missionId, int chaseAttempts, double played, bool daily = false) {
        boot();
        untilHome();
        hero->nGameMode = gameMode;
        hero->nMissionID = missionId;
        hero->nChaseTotAttemps = chaseAttempts;
        V::bDailyChallenge = daily;
        V::setScreenMode(Screen_GameScreen);
        // The start time is written after these frames and right before the pause, so the run is
        // exactly `played` seconds old when it is paused.
        frames(2);
        (gameMode == GMT_Missions ? hero->dMissionStrtTime : hero->dChaseModeStrtTime) = eng::Time::time() - played;
        V::pauseButtonEvents();
        // The tests call the popup's buttons directly, so the opening animation must be over
        // first; the assertion on isAnimFinished() below holds this wait to it.
        seconds(0.6);  // the popup has opened
        script = V::PauseAlertCanvas->get<PauseAlertScript>();
        ASSERT_TRUE(script);
        ASSERT_TRUE(PauseAlertScript::isAnimFinished());
        // The life count before any quit, against which the tests measure what a quit cost.
        lives = hero->pKRx_LifeCalc->getCurrentLifeCount();
    }
    // Missions and chases keep their start times in separate fields, so this reads the one
    // pauseRun() wrote for the current mode.
    double runStart() const {
        return hero->nGameMode == GMT_Missions ? hero->dMissionStrtTime : hero->dChaseModeStrtTime;
    }
    // A confirmation that cannot be found counts as not shown, the same as an inactive one; being
    // active in the hierarchy also requires its parents to be active.
    bool confirmShown() {
        eng::Object* c = popup::findNamed(*V::PauseAlertCanvas, "ConfirmQuit");
        return c && c->activeInHierarchy();
    }
    // The key is down for one frame and up in the next, so a call advances the game by two frames.
    void releaseBack() {
        eng::Input::pushKey(eng::Key::Back, true);
        frames(1);
        eng::Input::pushKey(eng::Key::Back, false);
        frames(1);
    }

    PauseAlertScript* script = nullptr;
    int lives = 0;
};

// One row of the quit rule: the run to set up and whether quitting it should ask. The name becomes
// the suffix of the generated test's name, so it must be unique and made of letters and digits.
struct QuitCase {
    const char* name;
    int gameMode;
    int missionId;
    int chaseAttempts;
    double played;
    bool asks;
};

class QuitRule : public PausePopup, public testing::WithParamInterface<QuitCase> {};

}  // namespace

// Only a quit that asks can cost anything; one that does not ask leaves at once, free.
TEST_P(QuitRule, AQuitAsksOnlyWhenItMayCostALife) {
    const QuitCase c = GetParam();
    pauseRun(c.gameMode, c.missionId, c.chaseAttempts, c.played);
    script->Quit();
    EXPECT_EQ(confirmShown(), c.asks);
    EXPECT_EQ(V::bAbortAlert, c.asks);
    if (c.asks) {
        EXPECT_EQ(V::nScreenMode, Screen_PauseScreen);
        // While the question is up nothing has been decided, so the checks of a finished quit
        // below apply to the free cases alone.
        return;
    }
    EXPECT_FALSE(shown(V::PauseAlertCanvas));
    EXPECT_EQ(V::nScreenMode, c.gameMode == GMT_Missions ? Screen_MapScreen : Screen_HomeScreen);
    EXPECT_FALSE(KRX_Hero::bPauseButton);
    EXPECT_EQ(hero->pKRx_LifeCalc->getCurrentLifeCount(), lives);
    EXPECT_EQ(hero->nChaseTotAttemps, c.chaseAttempts);
}

// The rows stand on both sides of two limits that must both be passed. Mission ids count from
// zero, so id 9 is the tenth mission and goes free even after 100 s, while id 10 asks at 31 s but
// not at 29.5 s. For chases the count of attempts takes the place of the mission: 4 goes free at
// 100 s, 5 asks at 31 s.
INSTANTIATE_TEST_SUITE_P(
    Runs, QuitRule,
    testing::Values(QuitCase{"TenthMissionLongPlayed", GMT_Missions, 9, 0, 100, false},
                    QuitCase{"EleventhMissionUnderThirtySeconds", GMT_Missions, 10, 0, 29.5, false},
                    QuitCase{"EleventhMissionPastThirtySeconds", GMT_Missions, 10, 0, 31, true},
                    QuitCase{"FourthChaseAttemptLongPlayed", GMT_EndlessRun, 0, 4, 100, false},
                    QuitCase{"FifthChaseAttemptShortPlayed", GMT_EndlessRun, 0, 5, 29, false},
                    QuitCase{"FifthChaseAttemptPastThirtySeconds", GMT_EndlessRun, 0, 5, 31, true}),
    [](const testing::TestParamInfo<QuitCase>& i) { return std::string(i.param.name); });

TEST_F(PausePopup, AFortySecondChasePausedForFiveMinutesAsksAndAConfirmedQuitCostsALifeAndAnAttempt) {
    pauseRun(GMT_EndlessRun, 0, 5, 40);
    const double start = runStart();
    const float pauseStart = KRX_Constants::fPauseScreenStrtTime;
    // 600 frames of half a second make the 300 s of pause.
    frames(600, 0.5);
    script->Quit();
    ASSERT_TRUE(confirmShown());
    // Asking moves no clock: the pause is the resume's to add, once.
    EXPECT_EQ(runStart(), start);
    EXPECT_EQ(KRX_Constants::fPauseScreenStrtTime, pauseStart);
    script->Quit();  // a second Quit while asking does nothing
    EXPECT_TRUE(shown(V::PauseAlertCanvas));

    script->QuitOk();
    EXPECT_FALSE(shown(V::PauseAlertCanvas));
    EXPECT_EQ(V::nScreenMode, Screen_HomeScreen);
    EXPECT_FALSE(KRX_Hero::bPauseButton);
    EXPECT_FALSE(KRX_Hero::bStrtButton);
    // The run was set up with 5 attempts, and the confirmed quit counts one more.
    EXPECT_EQ(hero->nChaseTotAttemps, 6);
    EXPECT_EQ(hero->pKRx_LifeCalc->getCurrentLifeCount(), lives - 1);
}

TEST_F(PausePopup, QuitCancelledThenResumedCountsThePauseOutOfTheRunOnce) {
    pauseRun(GMT_EndlessRun, 0, 5, 40);
    frames(600, 0.5);
    script->Quit();
    ASSERT_TRUE(confirmShown());
    seconds(20);  // thinking it over
    script->QuitCancel(true);
    script->Resume(true);  // ignored while the confirmation is still up
    EXPECT_EQ(V::nScreenMode, Screen_PauseScreen);
    // Lets the confirmation finish closing, since Resume is ignored until it has gone.
    seconds(1.1);
    EXPECT_FALSE(confirmShown());
    EXPECT_TRUE(shown(V::PauseAlertCanvas));

    script->Resume(true);
    EXPECT_EQ(V::nScreenMode, Screen_CountDownScreen);
    // The loop is bounded so that a countdown that does not end fails the assertion below instead
    // of hanging the test.
    for (int i = 0; i < 300 && V::nScreenMode != Screen_GameScreen; ++i) frames(1);
    ASSERT_EQ(V::nScreenMode, Screen_GameScreen);
    // The pause lasted over 320 s, with the countdown after it. Left in, it would make the run
    // more than 360 s old here; taken out twice, it would put the start in the future. Exactly 40
    // s means it was taken out once.
    EXPECT_NEAR(eng::Time::time() - runStart(), 40.0, 1e-3);
    EXPECT_EQ(hero->pKRx_LifeCalc->getCurrentLifeCount(), lives);
    EXPECT_EQ(hero->nChaseTotAttemps, 5);
}

TEST_F(PausePopup, QuittingADailyChallengeNeverAsksAndReturnsToTheChallenges) {
    // As an ordinary run this one would ask, being past the tenth mission and past thirty seconds;
    // the daily flag alone makes the difference.
    pauseRun(GMT_Missions, 20, 0, 100, true);
    script->Quit();
    EXPECT_FALSE(confirmShown());
    EXPECT_FALSE(shown(V::PauseAlertCanvas));
    EXPECT_FALSE(shown(V::HomeScreenCanvas));
    EXPECT_EQ(V::nScreenMode, Screen_DailyChallenge);
    EXPECT_FALSE(KRX_Hero::bPauseButton);
    EXPECT_EQ(hero->pKRx_LifeCalc->getCurrentLifeCount(), lives);
}

TEST_F(PausePopup, TheBackKeyCancelsTheConfirmationSilentlyThenResumes) {
    pauseRun(GMT_Missions, 12, 0, 60);
    script->Quit();
    ASSERT_TRUE(confirmShown());
    seconds(0.5);  // it has opened
    // The same key does two jobs: with the question up it closes just the question, and once that
    // has gone the next press resumes the run.
    releaseBack();
    seconds(1.1);
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(V::nScreenMode, Screen_PauseScreen);
    releaseBack();
    EXPECT_EQ(V::nScreenMode, Screen_CountDownScreen);
    EXPECT_FALSE(shown(V::PauseAlertCanvas));
}

TEST_F(PausePopup, BoostOpensTheShopOnItsBoostTabAndItsBackReturnsToThePause) {
    pauseRun(GMT_EndlessRun, 0, 0, 10);
    script->Boost();
    EXPECT_FALSE(shown(V::PauseAlertCanvas));
    EXPECT_TRUE(shown(V::ShopScreenCanvas));
    EXPECT_EQ(V::nScreenMode, Screen_PurchaseScreen);
    EXPECT_EQ(V::nPurchaseType, 2);
    EXPECT_EQ(ShopScreenManager::currentTab, BOOSTTAB);
    seconds(1);
    releaseBack();
    EXPECT_FALSE(shown(V::ShopScreenCanvas));
    EXPECT_TRUE(shown(V::PauseAlertCanvas));
    EXPECT_EQ(V::nScreenMode, Screen_PauseScreen);
}

TEST_F(PausePopup, ItsCaptionsFollowTheLanguage) {
    pauseRun(GMT_EndlessRun, 0, 0, 10);
    // The table holds pointers to the caption constants, so each label is compared with the text
    // the constant has at that moment.
    for (auto [name, text] : {std::pair{"PauseTitleTxt", &KRX_Constants::Paused},
                              {"ResumeTxt", &KRX_Constants::Resume},
                              {"BoostTxt", &KRX_Constants::BoostLableName},
                              {"QuitTxt", &KRX_Constants::Quit},
                              {"OkTxt", &KRX_Constants::OK},
                              {"CancelTxt", &KRX_Constants::Cancel}}) {
        eng::Text* t = popup::textNamed(*V::PauseAlertCanvas, name);
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->text, *text) << name;
        // Without this check a caption missing from both the label and the constant would pass as
        // equal.
        EXPECT_FALSE(text->empty()) << name;
    }
}

// Leaving the game mid-run pauses it behind the popup; back in the game, the popup works as if its
// button had been pressed, and the pause button's canvas is left to the run's HUD.
TEST_F(PausePopup, GoingToTheBackgroundMidRunLeavesTheRunPausedBehindAWorkingPopup) {
    // The run is set up by hand because the pause has to come from onAppPause() and not from the
    // pause button that pauseRun() uses.
    boot();
    untilHome();
    hero->nGameMode = GMT_EndlessRun;
    hero->nChaseTotAttemps = 0;
    V::setScreenMode(Screen_GameScreen);
    frames(2);
    hero->onAppPause(true);
    EXPECT_EQ(V::nScreenMode, Screen_PauseScreen);
    EXPECT_TRUE(shown(V::PauseAlertCanvas));
    EXPECT_TRUE(KRX_Hero::bPauseButton);
    frames(30);              // the game is held while away
    hero->onAppPause(true);  // sent away again from the popup: still one pause
    hero->onAppPause(false);
    EXPECT_EQ(V::nScreenMode, Screen_PauseScreen);
    seconds(0.6);
    ASSERT_TRUE(PauseAlertScript::isAnimFinished());
    releaseBack();
    EXPECT_EQ(V::nScreenMode, Screen_CountDownScreen);
    for (int i = 0; i < 240 && V::nScreenMode == Screen_CountDownScreen; ++i) frames(1);
    EXPECT_EQ(V::nScreenMode, Screen_GameScreen);
    EXPECT_FALSE(KRX_Hero::bPauseButton);
}
