// Entering screen modes: the history, the terrain and pickup canvas by mode, the end canvases and their host
// notice, the save-me and daily-challenge canvases, and the result hero's pose.

#include "ui/screen_modes.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "missions/missions.h"
#include "run/hud_choice.h"
#include "shell_fixture.h"

namespace {

using V = KRX_GameView;

// Counts the host's page notices.
struct CountingHost : eng::HostActivity {
    std::vector<std::string> calls;
    void call(const std::string& method, const std::vector<std::string>&) override { calls.push_back(method); }
};

}  // namespace

TEST_F(ShellTest, TheModeHistoryKeepsTheTwoModesBefore) {
    boot();
    V::setScreenMode(Screen_HomeScreen);
    V::setScreenMode(Screen_Menu);
    V::setScreenMode(Screen_HomeScreen);
    EXPECT_EQ(V::nScreenMode, Screen_HomeScreen);
    EXPECT_EQ(V::nPrevScreenMode, Screen_Menu);
    EXPECT_EQ(V::nBeforePrevScreenMode, Screen_HomeScreen);
}

TEST_F(ShellTest, TheTerrainHidesOnlyBehindFullScreenMenus) {
    boot();
    const std::pair<int, bool> cases[] = {
        {Screen_HomeScreen, true},      {Screen_GameScreen, true},        {Screen_GameOverScreen, false},
        {Screen_PurchaseScreen, false}, {Screen_MissionCompleted, false}, {Screen_Menu, false},
        {Screen_DailyChallenge, false}, {Screen_MapScreen, true},         {Screen_Settings, true}};
    for (auto [mode, terrain] : cases) {
        V::setScreenMode(mode);
        EXPECT_EQ(V::terrianObj->activeSelf(), terrain) << mode;
    }
}

TEST_F(ShellTest, ThePickupCanvasLivesExactlyAsLongAsTheRunningMode) {
    boot();
    V::setScreenMode(Screen_GameScreen);
    EXPECT_TRUE(shown(V::PickupAnimCanvas));
    V::setScreenMode(Screen_GameScreen);
    EXPECT_TRUE(shown(V::PickupAnimCanvas));
    V::WordFindingPickupText[2]->setActive(true);
    V::setScreenMode(Screen_PauseScreen);
    EXPECT_FALSE(V::PickupAnimCanvas->activeSelf());
    EXPECT_FALSE(V::WordFindingPickupText[2]->activeSelf());
}

TEST_F(ShellTest, AnEndModeShowsTheEndScreenOfTheGameModeAndTellsTheHostOnce) {
    boot();
    CountingHost host;
    eng::HostActivity::install(&host);
    hero->nGameMode = 0;
    V::setScreenMode(Screen_GameOverScreen);
    EXPECT_TRUE(V::ChaseEndCanvas->activeSelf());
    EXPECT_FALSE(V::MissionEndCanvas->activeSelf());
    V::setScreenMode(Screen_GameOverScreen);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "ShowLoseAndWin"), 1);

    V::ChaseEndCanvas->setActive(false);
    hero->nGameMode = 1;
    V::setScreenMode(Screen_MissionCompleted);
    EXPECT_TRUE(V::MissionEndCanvas->activeSelf());
    EXPECT_FALSE(V::ChaseEndCanvas->activeSelf());
    eng::HostActivity::install(nullptr);
}

TEST_F(ShellTest, SaveMeDailyAndCatchModesShowTheirCanvases) {
    boot();
    V::setScreenMode(Screen_SurviveScreen);
    EXPECT_TRUE(V::SaveMeAlertCanvas->activeSelf());
    V::setScreenMode(Screen_DailyChallenge);
    EXPECT_TRUE(V::DailyChallengeScreenCanvas->activeSelf());
    V::setScreenMode(Screen_GameScreen);
    V::setScreenMode(Screen_LevelupScreen);
    EXPECT_TRUE(V::ChaseTapToContinue->activeSelf());
    // Not after a result screen: the catch's tap-to-continue belongs to a running chase.
    V::ChaseTapToContinue->setActive(false);
    V::setScreenMode(Screen_GameOverScreen);
    V::setScreenMode(Screen_LevelupScreen);
    EXPECT_FALSE(V::ChaseTapToContinue->activeSelf());
}

TEST_F(ShellTest, TheRunHoldsFullFrameRateAndResultScreensTheHerosOwn) {
    boot();
    hero->nTargetFrameRate = 30;
    hero->b30FpsMode = false;
    hero->bFpsBased3dModelUsage_FirstTime = false;  // else home restarts the measurement at 60
    V::setScreenMode(Screen_GameScreen);
    EXPECT_EQ(eng::App::targetFrameRate(), 60);
    V::setScreenMode(Screen_HomeScreen);
    EXPECT_EQ(eng::App::targetFrameRate(), 30);
    hero->b30FpsMode = true;
    V::setScreenMode(Screen_GameScreen);
    EXPECT_EQ(eng::App::targetFrameRate(), 30);
}

// Entering the run shows the HUD canvas of its game mode, with the chase's heading and score or a triple
// collection's ticks cleared, and going home hides every run canvas again.
TEST_F(ShellTest, EnteringARunShowsTheHudOfItsKindAndHomeHidesItAgain) {
    boot();
    if (!hero->pMissionData) hero->pMissionData = std::make_shared<KRX_Missions>();
    hero->nMissionID = 20;  // past the tutorial levels
    struct Case {
        int gameMode;
        int missionType;
        CanvasName canvas;
    };
    for (Case c : {Case{GMT_EndlessRun, MT_Collection, ChaseGameCanvas},
                   Case{GMT_Missions, MT_Collection, SingleCollectionMissionCanvas},
                   Case{GMT_Missions, MT_MultipleCollection, TripleCollectionMissionCanvas}}) {
        SCOPED_TRACE(c.canvas);
        hero->nGameMode = c.gameMode;
        hero->pMissionData->nMissionType = c.missionType;
        hero->pMissionData->nNumOfMultipleCollection = 3;
        V::Triple_Tick2->object().setActive(true);
        V::setScreenMode(Screen_GameScreen);
        EXPECT_TRUE(CanvasManager::isCanvasEnabled(c.canvas));
        if (c.canvas == ChaseGameCanvas) {
            EXPECT_TRUE(V::headingTxt->object().activeSelf());
            EXPECT_TRUE(V::scoreTxt->object().activeSelf());
        }
        if (c.canvas == TripleCollectionMissionCanvas) {
            EXPECT_FALSE(V::Triple_Tick2->object().activeSelf());
        }
        V::setScreenMode(Screen_HomeScreen);
        for (CanvasName canvas : hud::kRunCanvases) EXPECT_FALSE(CanvasManager::isCanvasEnabled(canvas)) << canvas;
    }
}

TEST_F(ShellTest, AChaseLostAgainstTheTenthRobberShowsTheLosingPoseAtOnce) {
    boot();
    eng::Object* shownHero = eng::Object::create("ResultHero");
    auto* animator = shownHero->add<eng::Animator>();
    // The result characters' own controller, with the winning and losing poses.
    animator->controller = eng::Resources::controller("Controller/GUI_Char_Contoller");
    ASSERT_TRUE(animator->controller);
    V::pOnGui_3dObj_Hero.assign(13, nullptr);
    hero->nHeroIndex = 0;
    V::pOnGui_3dObj_Hero[0] = shownHero;
    V::is3dObjNeeded = true;
    hero->nGameMode = 0;
    hero->nAIPlayerIndex = 9;
    struct Case {
        bool caught;
        bool losing;
        const char* pose;
    };
    // The pose from the screen's first frame: a losing hero never cheers on the way to it.
    for (Case c : {Case{false, true, "Tired"}, Case{true, false, "Victory"}}) {
        KRX_Hero::bLevelUp = c.caught;
        V::setScreenMode(Screen_GameOverScreen);
        EXPECT_EQ(animator->getBool("Isgameover"), c.losing) << c.caught;
        EXPECT_TRUE(animator->currentState().is(c.pose)) << c.caught;
    }
}

// Four seconds before a track ends the next one is faded in, once: in a chase's run, and on the screens that
// follow a run straight from it; never in a mission's run.
TEST_F(ShellTest, TheMusicCrossFadesNearATracksEndOnlyInAChaseOrRightAfterARun) {
    boot();
    untilHome();
    struct Case {
        int gameMode;
        int from;
        int to;
        bool fades;
    };
    const Case cases[] = {{0, Screen_None, Screen_GameScreen, true},
                          {1, Screen_None, Screen_GameScreen, false},
                          {1, Screen_GameScreen, Screen_MissionCompleted, true},
                          {0, Screen_GameScreen, Screen_LevelupScreen, true},
                          {0, Screen_SurviveScreen, Screen_GameOverScreen, false}};
    for (const Case& c : cases) {
        hero->nGameMode = c.gameMode;
        V::setScreenMode(c.from);
        V::setScreenMode(c.to);
        const float start = float(eng::Time::time()) - 10;
        V::audioclipstartTime = start;
        V::audioclipLength = 12;  // two seconds left
        frames(1);
        EXPECT_EQ(V::audioclipstartTime != start, c.fades) << c.gameMode << " " << c.from << " " << c.to;
    }
}
