/*
 * Drives the hero controller's run loop one step at a time: endings, banking of coins and scores,
 * revive, resume, back key and the heads-up text. The hero component is disabled, so each test
 * sets the state a frame would have left and calls the method under test itself. Much of that
 * state is static and outlives a test, so SetUp resets it and tests with several cases reset more
 * between them. endSequence is the centre: it acts once the game-over animation is marked
 * finished, and some endings need a second call to reach their screen.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "../streets/engine_session.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "engine/animation/clip_set.h"
#include "engine/engine.h"
#include "missions/missions.h"
#include "run/action_state_ai.h"
#include "social/rate_it.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/pause_alert_script.h"
#include "ui/screen_modes.h"

namespace {

// A hero controller on an empty street network with a fresh mission record; no start-up, no frames.
class RunLoop : public fixtures::EngineSession {
protected:
    // Runs after the base class has set up its engine session, because the hero object is created
    // in that engine. The static flags, counters and screen mode are put back here, since a
    // finished run in one test would otherwise look like the start of the next.
    void SetUp() override {
        EngineSession::SetUp();
        hero = eng::Object::create("Player")->add<KRX_Hero>();
        hero->setEnabled(false);  // frames run the engine only; the tests call the loop's parts
        // An empty street list is enough, as the tests read and write only the mover's meters and
        // distance.
        hero->PlayerObj = std::make_shared<KRX_PathInfo>(std::vector<StreetPath>{});
        hero->pMissionData = std::make_shared<KRX_Missions>();
        // Level IDs count from 0, so with five tutorial levels the last has ID 4; the tests use 30
        // and 40 for regular levels.
        hero->nTutorialLevelCount = 5;
        KRX_Constants::useKeyLifeStartTime = -100;
        KRX_Constants::nTotNoOfCoins = 100;
        KRX_Constants::nNoOfCollectedCoins = 0;
        KRX_Hero::bGameOver = KRX_Hero::bLevelUp = KRX_Hero::bLevelFailed = false;
        KRX_Hero::bPauseButton = false;
        KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
        KRX_GameView::nScreenMode = Screen_GameScreen;
        KRX_GameView::bDailyChallenge = false;
    }
    // A regular mission level won by the completion check, its success animation finished.
    void winMission(int type) {
        hero->nGameMode = GMT_Missions;
        // Well past the tutorial levels, which end differently. A test that needs another level
        // must set the ID after calling this.
        hero->nMissionID = 40;
        hero->pMissionData->nMissionType = type;
        hero->pMissionData->nLevelStarCount = 2;  // cleared before
        hero->bMissionCompleted = true;
        KRX_Hero::bGameOver = true;
        // endSequence shows the ending only with this at 1, so leaving it out would keep the run
        // on its current screen.
        KRX_AnimStatesCntrler::nGameOverAnimFinshd = 1;
    }
    // The back key pressed in one frame and released in the next, then the loop's back-key step.
    void releaseBack() {
        eng::Input::pushKey(eng::Key::Back, true);
        eng::App::stepFrame(1.0 / 60);
        eng::Input::pushKey(eng::Key::Back, false);
        eng::App::stepFrame(1.0 / 60);
        // Has to follow the second frame directly, since the release counts as such only in the
        // frame where it happens.
        hero->AndroidMobileButtonEvents();
    }
    // The default of -1 keeps a balance that was never written distinct from a stored 0.
    int storedCoins() { return KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_TotCoins, -1); }

    KRX_Hero* hero = nullptr;
};

}  // namespace

TEST_F(RunLoop, AWonMissionCreditsItsCoinsOnceWhateverScreensFollow) {
    winMission(MT_Challenges);
    KRX_Constants::nNoOfCollectedCoins = 7;
    hero->endSequence();
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_MissionCompleted);
    const int balance = storedCoins();
    // The 100 coins in play plus the 7 of this run.
    EXPECT_EQ(balance, 107);

    // The shop opened from the result and closed again: the ending does not come back.
    for (int screen : {Screen_PurchaseScreen, Screen_MapScreen, Screen_PurchaseScreen}) {
        KRX_GameView::nScreenMode = screen;
        hero->endSequence();
        EXPECT_EQ(KRX_GameView::nScreenMode, screen);
    }
    EXPECT_EQ(storedCoins(), balance);
}

TEST_F(RunLoop, WordAndMultipleCollectionWinsBankTheStreetCoinsOnALevelWithStars) {
    for (int type : {MT_WordFinding, MT_MultipleCollection}) {
        SCOPED_TRACE(type);
        KRX_Constants::nTotNoOfCoins = 100;
        // The first pass leaves 112 in both the stored balance and the one in play, so both go
        // back to 100 before the second kind of mission.
        KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_TotCoins, 100);
        // This marks the success ending as done and is what keeps it from banking twice; left set,
        // the second pass would bank nothing.
        hero->bMissionSuccessEnded = false;  // a new run
        KRX_GameView::nScreenMode = Screen_GameScreen;
        winMission(type);
        hero->pMissionData->WordTobeFind = "CAB";
        KRX_Constants::nNoOfCollectedCoins = 12;
        hero->endSequence();
        EXPECT_EQ(storedCoins(), 112);
    }
}

TEST_F(RunLoop, ARunThatPassesTheTopOfTheTotalChaseScoreStaysAtTheTop) {
    hero->nGameMode = GMT_EndlessRun;
    // Adding 1000 to a total 10 below the largest int would overflow, which is undefined for
    // signed numbers; the total must stop at the maximum. The run's own score of 1000 still
    // becomes the high score.
    hero->nTotScore_Chase = std::numeric_limits<int>::max() - 10;
    hero->nScore_Current = 1000;
    hero->HighScore_calc();
    EXPECT_EQ(hero->nTotScore_Chase, std::numeric_limits<int>::max());
    EXPECT_EQ(hero->nHigh_Score_Chase, 1000);
}

// A chase's coins reach the stored balance as the run is banked, not only at the result screen, so a game
// stopped in between keeps them; with no stored balance yet the balance in play is the base.
TEST_F(RunLoop, AChaseBanksItsCoinsIntoTheStoredBalanceAtOnce) {
    hero->nGameMode = GMT_EndlessRun;
    struct Case {
        bool stored;
        int balance;
    };
    // The two balances differ on purpose. With 250 stored and 100 in play the result is 280, so
    // the stored one is the base; without it, 100 + 30 = 130.
    for (Case c : {Case{true, 250 + 30}, Case{false, 100 + 30}}) {
        SCOPED_TRACE(c.stored);
        KRX_Constants::nTotNoOfCoins = 100;
        if (c.stored) {
            KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_TotCoins, 250);
        } else {
            // The pass before has just written a balance, so it must be deleted to get the case
            // without one.
            KRX_Preference::getInstance()->_Delete_GivenKey(KRX_Constants::playerPref_TotCoins);
        }
        KRX_Constants::nNoOfCollectedCoins = 30;
        hero->HighScore_calc();
        EXPECT_EQ(storedCoins(), c.balance);
        // The balance in play is brought level with the stored one, or the next banking would
        // start from a stale number.
        EXPECT_EQ(KRX_Constants::nTotNoOfCoins, c.balance);
    }
}

TEST_F(RunLoop, ABestChaseFarAboveTheOldOneIsPostedUnlessTheRatePromptComesFirst) {
    hero->nGameMode = GMT_EndlessRun;
    hero->pKRX_CaughtDet = {KRX_CaughtDetails("Robber0", 1, 1), KRX_CaughtDetails("Robber1", 0, 1)};
    // The rate prompt has not been dealt with yet, so it can still take precedence over the post.
    KRX_RateIt::nRateItFinished = 0;
    struct Case {
        int robber, score;
        bool posted;
        const char* text;
    };
    // Robber 0 was caught at the first try: from robber 1 on the rate-it prompt goes first.
    for (const Case c : {Case{0, 1234567, true, "1 Million"}, Case{1, 2654321, false, "2 Million"}}) {
        SCOPED_TRACE(c.robber);
        // Each case starts from a best of 0, because the first case's 1234567 would otherwise be
        // the score to beat. The flags below are cleared so that a post from one case cannot pass
        // for the next.
        KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_HighScore_Chase, 0);
        KRX_GameView::canpostFeedStory = KRX_GameView::bnormalFeedShare = false;
        hero->nAIPlayerIndex = c.robber;
        hero->nScore_Current = c.score;
        hero->HighScore_calc();
        EXPECT_EQ(KRX_GameView::feedString, c.text);
        EXPECT_EQ(KRX_GameView::bnormalFeedShare, c.posted);
        EXPECT_EQ(KRX_GameView::canpostFeedStory, !c.posted);  // else the chase-end screen posts it
        if (c.posted) {
            EXPECT_EQ(KRX_GameView::feedChaseScore, c.text);
        }
    }
}

TEST_F(RunLoop, WinningLevelFiveOrFifteenPostsItButLevelTenOrOneSharedBeforeDoesNot) {
    struct Case {
        int level;
        float shared;
        bool posted;
    };
    // A share count of 1 still lets level 15 post, a count of 3 does not; level 10 does not post
    // even at 0.
    for (const Case c : {Case{5, 0, true}, Case{15, 1, true}, Case{10, 0, false}, Case{15, 3, false}}) {
        SCOPED_TRACE(c.level);
        KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_feedShareCount, c.shared);
        KRX_GameView::bnormalFeedShare = false;
        KRX_GameView::feedLeveld.clear();
        hero->bMissionSuccessEnded = false;  // a new run
        KRX_GameView::nScreenMode = Screen_GameScreen;
        winMission(MT_Challenges);
        // Level 5 has ID 4. This must come after winMission, which sets the ID to 40.
        hero->nMissionID = c.level - 1;
        hero->endSequence();
        ASSERT_EQ(KRX_GameView::nScreenMode, Screen_MissionCompleted);
        EXPECT_EQ(KRX_GameView::bnormalFeedShare, c.posted);
        if (c.posted) {
            EXPECT_EQ(KRX_GameView::feedLeveld, std::to_string(c.level));
        }
    }
}

TEST_F(RunLoop, AReviveOnAMeterABottleEmptiedStartsWithTwoTenthsThatTheEaseNoLongerTakes) {
    KRX_PathInfo& mover = *hero->PlayerObj;
    // An ease is under way from 0.1 down to -0.05, as after a bottle that took more than was left,
    // and the meter already shows 0.
    mover.nEnergyMeter = 0;
    mover.nEnergyMeterPrev = 0.1f;
    mover.nEnergyMeterNext = -0.05f;
    mover.bEnergyMeterChangesinBezier = true;
    mover.fTimeForEnergyMeterChanges = 0.6f;
    hero->bUseKey = true;
    KRX_Hero::bGameOver = true;
    // The revive spends the key request, clears the game over and sets the meter in one call.
    hero->countDownChange();

    EXPECT_FALSE(KRX_Hero::bGameOver);
    EXPECT_FALSE(hero->bUseKey);
    EXPECT_TRUE(hero->bReduceAlpha);
    EXPECT_EQ(mover.nEnergyMeter, 0.2f);
    hero->EnergyMeterCalcHero();
    // One more meter step may take its normal small share. Had the old ease survived the revive,
    // it would pull the meter back towards -0.05 instead of leaving it near 0.2.
    EXPECT_GT(mover.nEnergyMeter, 0.19f);
}

TEST_F(RunLoop, ResumingReturnsToTheTutorialScreenOnlyBeforeTheLastTutorialLevel) {
    struct Case {
        int mode, level, screen;
    };
    // With five tutorial levels, ID 2 goes back to the tutorial screen while ID 4, the last of
    // them, goes straight to the game. The chase case uses ID 0 to show that the mode is checked
    // as well as the level.
    for (const Case c : {Case{GMT_Missions, 2, Screen_Tutorial}, Case{GMT_Missions, 4, Screen_GameScreen},
                         Case{GMT_Missions, 30, Screen_GameScreen}, Case{GMT_EndlessRun, 0, Screen_GameScreen}}) {
        hero->nGameMode = c.mode;
        hero->nMissionID = c.level;
        KRX_Hero::bPauseButton = true;
        // Resuming takes all three: a paused run, permission to resume and the count-down screen.
        // Each pass sets them again because the previous one has used them up.
        hero->bCanResume = true;
        KRX_GameView::nScreenMode = Screen_CountDownScreen;
        hero->countDownChange();
        EXPECT_EQ(KRX_GameView::nScreenMode, c.screen) << "level " << c.level;
        EXPECT_FALSE(KRX_Hero::bPauseButton);
    }
}

TEST_F(RunLoop, TheBackKeyPausesARunningRunAndNothingElse) {
    KRX_GameView::nScreenMode = Screen_PauseScreen;
    releaseBack();
    // The pause flag is still clear although the pause screen was up: outside the running game a
    // release changes nothing.
    EXPECT_FALSE(KRX_Hero::bPauseButton);

    KRX_GameView::nScreenMode = Screen_GameScreen;
    releaseBack();
    EXPECT_TRUE(KRX_Hero::bPauseButton);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_PauseScreen);
}

TEST_F(RunLoop, TheBackKeyWaitsForThePausePopupToFinishSliding) {
    // The clip moves nothing but lasts 0.5 seconds, far longer than the two frames of releaseBack,
    // so it is still playing when the key comes up.
    auto clips = eng::ClipSet::parse(nlohmann::json::parse(R"({"clips": {"Close": {"length": 0.5, "curves": []}}})"),
                                     "Anim/pause.anim.json");
    eng::Object* popup = eng::Object::create("ParentObj");
    eng::ClipAnimation* slide = popup->add<eng::ClipAnimation>();
    // The component holds a plain pointer, so the parsed clips must stay alive for as long as the
    // slide is used.
    slide->clips = clips.get();
    PauseAlertScript::PauseAlertAnim = slide;
    ASSERT_TRUE(slide->play("Close"));
    releaseBack();
    EXPECT_FALSE(KRX_Hero::bPauseButton);

    slide->stop();
    // The earlier release was dropped rather than kept for later, so the key has to be pressed
    // again.
    releaseBack();
    EXPECT_TRUE(KRX_Hero::bPauseButton);
    // The pointer is static while the popup belongs to this test's session; left set, a later
    // back-key test would read an object that is gone.
    PauseAlertScript::PauseAlertAnim = nullptr;
}

TEST_F(RunLoop, AFailedChaseOffersTheSaveMeThenShowsTheResultWhenItTimesOut) {
    hero->nGameMode = GMT_EndlessRun;
    KRX_Hero::bGameOver = true;
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 1;
    hero->endSequence();
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_SurviveScreen);

    // Six seconds of frames, one more than the offer lasts, so that rounding of the frame time
    // cannot leave it just short.
    for (int i = 0; i < 6 * 60; ++i) eng::App::stepFrame(1.0 / 60);  // the offer's five seconds
    // The timed-out offer takes two steps: this call only marks the level failed, and the next one
    // shows the result and clears the mark.
    hero->endSequence();
    EXPECT_TRUE(KRX_Hero::bLevelFailed);
    hero->endSequence();
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_GameOverScreen);
    EXPECT_FALSE(KRX_Hero::bLevelFailed);
}

TEST_F(RunLoop, ALostMissionSkipsTheOfferAndATutorialLevelRetriesWithoutOne) {
    hero->nGameMode = GMT_Missions;
    hero->nMissionID = 30;
    // A mission ended by its own rule, so there is nothing to revive and the level fails at once.
    hero->bMissionManualEnding = true;
    KRX_Hero::bGameOver = true;
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 1;
    hero->endSequence();
    EXPECT_TRUE(KRX_Hero::bLevelFailed);
    EXPECT_NE(KRX_GameView::nScreenMode, Screen_SurviveScreen);

    // The first half leaves its failure set; it is cleared so that the second ending is decided
    // afresh.
    KRX_Hero::bLevelFailed = false;
    hero->bMissionManualEnding = false;
    hero->nMissionID = 2;
    // Never cleared, with an ID below the tutorial count: such a loss counts a retry instead of
    // offering to go on.
    hero->pMissionData->nLevelStarCount = -1;
    hero->pMissionData->nRetryCount = 0;
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 1;
    hero->endSequence();
    EXPECT_EQ(hero->pMissionData->nRetryCount, 1);
    EXPECT_NE(KRX_GameView::nScreenMode, Screen_SurviveScreen);
}

TEST_F(RunLoop, TheCatchingHitEndsInALevelUpThatStopsTheRunAndClearsTheSpeedRamp) {
    hero->nGameMode = GMT_EndlessRun;
    // Raised above the minimum first, or the check at the end would hold without any reset.
    KRX_Constants::fGlobal_Spd_Multiplier = 1.2f;
    hero->Game_LevelUp();
    EXPECT_TRUE(KRX_Hero::bGameOver);
    EXPECT_TRUE(KRX_Hero::bLevelUp);
    // No screen is shown during the transition to the next robber; the game-over and level-up
    // flags carry the state until then.
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_None);
    EXPECT_EQ(KRX_Constants::fGlobal_Spd_Multiplier, KRX_Constants::fGlobal_Spd_Multiplier_Min);
}

TEST_F(RunLoop, TheCatchingHudShowsTheTimeLeftOrTheMetresRun) {
    eng::Object* heading = eng::Object::create("HeadingText");
    eng::Object* score = eng::Object::create("ScoreNumber");
    // The widgets are static pointers, so the test supplies its own text objects for
    // fillChaseWidgets to write to.
    KRX_GameView::headingTxt = heading->add<eng::Text>();
    KRX_GameView::scoreTxt = score->add<eng::Text>();
    KRX_Constants::Time = "Time";
    KRX_Constants::Distance = "Distance";
    hero->nGameMode = GMT_Missions;
    hero->pMissionData->nMissionType = MT_Catching;

    // The clock shows the whole seconds left, as the time limit counts them: no extra seconds, and a
    // fraction never rounds up into a sixtieth second.
    hero->pMissionData->nCatchingInnerItemType = CT_Time;
    hero->pMissionData->nTargetCount = 60;
    struct Clock {
        double run;
        const char* shown;
    };
    for (const Clock& c : {Clock{0.0, "1:00"}, Clock{2.3, "0:57"}}) {
        // The start time is moved back instead of stepping frames. After 2.3 of 60 seconds 57.7
        // are left, shown as 0:57.
        hero->dMissionStrtTime = eng::Time::time() - c.run;
        hero->fillChaseWidgets();
        EXPECT_EQ(KRX_GameView::headingTxt->text, "Time");
        EXPECT_EQ(KRX_GameView::scoreTxt->text, c.shown) << c.run << " s run";
    }

    hero->pMissionData->nCatchingInnerItemType = CT_Dist;
    hero->pMissionData->nTargetCount = 500;
    hero->PlayerObj->fTotDistTraveled = 100;
    hero->fillChaseWidgets();
    EXPECT_EQ(KRX_GameView::headingTxt->text, "Distance");
    // 100 world units at 2.2 metres each make 220 metres, set against a target already given in
    // metres.
    EXPECT_EQ(KRX_GameView::scoreTxt->text, "220 / 500");

    hero->pMissionData->nCatchingInnerItemType = CT_Energy;
    hero->fillChaseWidgets();
    // An energy mission has no number for these widgets, so both objects are switched off and do
    // not keep the distance text from before.
    EXPECT_FALSE(heading->activeSelf());
    EXPECT_FALSE(score->activeSelf());
}

TEST_F(RunLoop, ACatchInACollectionMissionEndsTheRunInsteadOfHangingOnTheTransition) {
    hero->nGameMode = GMT_Missions;
    hero->nMissionID = 40;
    hero->pMissionData->nMissionType = MT_Collection;
    // The same flags and empty screen that Game_LevelUp leaves after a catch. A collection mission
    // has no next robber to hand over to, so missionSuccessEnding must turn the level-up into a
    // failure or the empty screen would stay.
    KRX_Hero::bGameOver = KRX_Hero::bLevelUp = true;
    KRX_GameView::nScreenMode = Screen_None;
    hero->missionSuccessEnding();
    EXPECT_TRUE(KRX_Hero::bLevelFailed);
    EXPECT_FALSE(KRX_Hero::bLevelUp);

    // The robber's fall has ended: the result follows without a save-me offer.
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 1;
    hero->endSequence();
    hero->endSequence();
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_GameOverScreen);
}
