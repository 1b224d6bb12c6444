/*
 * Checks when a life is charged: when the app goes to the background during a run, and when a run
 * ends. The fixture gives the hero 25 lives, a counted chase and the game screen. The tests then
 * call onAppPause with true and false in turn, or canDecrease_Life, and read the count back. The
 * screen mode and the daily flag are static, so they belong to no single hero.
 */
#include "core/constants.h"
#include "core_fixture.h"
#include "economy/life_calc.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

class LifeCost : public coretest::CoreTest {
protected:
    void SetUp() override {
        start();
        KRX_Hero& h = hero();
        h.pKRx_LifeCalc = std::make_shared<KRX_LifeCalc>(25, 3.0f, KRX_Constants::playerPref_currentLifeCount,
                                                         KRX_Constants::playerPref_LifeLastAddedTime);
        h.nGameMode = 0;
        h.nChaseTotAttemps = 6;  // from the sixth chase on, runs are counted
        KRX_GameView::nScreenMode = Screen_GameScreen;
    }
    int lives() { return hero().pKRx_LifeCalc->nCurLifeCount; }
};

}  // namespace

TEST_F(LifeCost, TheBackgroundTakesALifeThatTheReturnGivesBack) {
    hero().onAppPause(true);
    EXPECT_EQ(lives(), 24);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_GT(hero().pKRx_LifeCalc->fLastLifeAddedTime, 0.0f);  // the refill clock started
    hero().onAppPause(false);
    EXPECT_EQ(lives(), 25);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(LifeCost, AtZeroLivesLeavingAndComingBackMakesNoFreeLife) {
    // With nothing left to take at the pause, nothing may be returned: the count has to stay at 0
    // instead of becoming 1.
    hero().pKRx_LifeCalc->decreaseLifeCount(25);
    hero().onAppPause(true);
    hero().onAppPause(false);
    EXPECT_EQ(lives(), 0);
}

TEST_F(LifeCost, ASaveMeReplyArrivingInTheBackgroundDoesNotKeepTheLife) {
    KRX_GameView::nScreenMode = Screen_SurviveScreen;
    hero().onAppPause(true);
    EXPECT_EQ(lives(), 24);
    KRX_GameView::nScreenMode = Screen_CountDownScreen;  // the video's reply came before the return
    // The refund follows from the life taken at the pause, not from the screen found at the
    // return, so 24 goes back to 25.
    hero().onAppPause(false);
    EXPECT_EQ(lives(), 25);
}

TEST_F(LifeCost, FreeRunsAndScreensOutsideARunTakeNothingButStillFlushAndStopTime) {
    struct Case {
        const char* what;
        int screen, mode, chaseAttempts, missionId;
        bool daily;
    };
    // Each row has one reason to be free. The daily row uses mission 20, beyond the free missions,
    // so the flag alone must spare the life.
    for (Case c :
         {Case{"home screen", Screen_HomeScreen, 0, 6, 0, false},
          Case{"fifth chase", Screen_GameScreen, 0, 5, 0, false}, Case{"mission 9", Screen_GameScreen, 1, 6, 9, false},
          Case{"daily challenge", Screen_GameScreen, 1, 6, 20, true}}) {
        KRX_GameView::nScreenMode = c.screen;
        hero().nGameMode = c.mode;
        hero().nChaseTotAttemps = c.chaseAttempts;
        hero().nMissionID = c.missionId;
        KRX_GameView::bDailyChallenge = c.daily;
        hero().onAppPause(true);
        EXPECT_EQ(lives(), 25) << c.what;
        EXPECT_EQ(eng::Time::timeScale(), 0.0f) << c.what;
        hero().onAppPause(false);
        EXPECT_EQ(lives(), 25) << c.what;
    }
    // SetUp does not set this static flag, and the last row left it true.
    KRX_GameView::bDailyChallenge = false;
}

TEST_F(LifeCost, ARunCostsALifeAtItsEndOnlyWhenCountedAndThirtySecondsLong) {
    struct Case {
        const char* what;
        int mode, attemptsBefore, missionId;
        double played;
        int livesAfter;
    };
    // The chase count is given as it stands before the call, which adds one: 4 becomes the free
    // fifth, 5 the paid sixth. Thirty seconds already costs, 29 does not.
    for (Case c : {Case{"fifth chase is free", 0, 4, 0, 60, 25}, Case{"sixth chase costs", 0, 5, 0, 30, 24},
                   Case{"short chase is free", 0, 9, 0, 29, 25}, Case{"mission 10 costs", 1, 0, 10, 30, 24},
                   Case{"mission 9 is free", 1, 0, 9, 300, 25}}) {
        KRX_Hero& h = hero();
        // Tops the count up to 25, by 1 after a row that ended at 24, so no row depends on the one
        // before.
        h.pKRx_LifeCalc->forceAddLifeCount(25 - lives());
        h.nGameMode = c.mode;
        h.nChaseTotAttemps = c.attemptsBefore;
        h.nMissionID = c.missionId;
        h.dChaseModeStrtTime = h.dMissionStrtTime = eng::Time::time() - c.played;
        h.canDecrease_Life();
        EXPECT_EQ(lives(), c.livesAfter) << c.what;
        if (c.mode == 0) {
            EXPECT_EQ(h.nChaseTotAttemps, c.attemptsBefore + 1) << c.what;
        }
    }
}
