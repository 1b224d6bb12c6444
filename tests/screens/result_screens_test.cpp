#include "core/caught_details.h"
#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "core/translator.h"
#include "missions/missions.h"
#include "screens/chase_end.h"
#include "screens/mission_end.h"
#include "screens/result_screen.h"
#include "screens_fixture.h"
#include "social/score_data.h"
#include "ui/screen_modes.h"

namespace {

class ResultScreens : public screentest::ScreensTest {
protected:
    eng::Object* livesPopup = nullptr;
    void SetUp() override {
        startGame();
        hero().pKRX_CaughtDet.assign(10, KRX_CaughtDetails("Robber", 0, 0));
        hero().pMissionData = std::make_shared<KRX_Missions>();
        KRX_GameView::strDeviceID = "11";
        livesPopup = buildCanvas("NoMoreLivesCanvas", {}, 80);
        livesPopup->setActive(false);
        KRX_GameView::NoMoreLivesCanvas = livesPopup;
    }
    // The rating prompt is drawn over the result it was raised on and has no back key of its own: the
    // result's back key closes it and leaves the result up.
    void backClosesTheRatingPromptOver(eng::Object* result) {
        eng::Object* prompt = buildCanvas("RateItAlertCanvas", {}, 60);
        KRX_GameView::RateItAlertCanvas = prompt;
        frames(1);
        releaseBack();
        EXPECT_FALSE(prompt->activeSelf());
        EXPECT_TRUE(result->activeSelf());
    }
    int storedCoins() { return KRX_Preference::getInstance()->_Get(KRX_Constants::playerPref_TotCoins, -1); }
    void bankRun(int balance, int runCoins) {
        KRX_Constants::nTotNoOfCoins = balance;
        KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_TotCoins, balance);
        KRX_Constants::nNoOfCollectedCoins = runCoins;
        KRX_GameView::bCoinWatchVideoEnable = true;
    }
};

// Both result screens are drawn by the result camera one unit in front of it: the result hero, nearer,
// stands before the screen, and nothing of the streets behind shows through.
TEST_F(ResultScreens, BothAreDrawnByTheResultCameraSoItsHeroStandsInFront) {
    eng::Object* camera = eng::Object::create("3duicam");
    camera->add<eng::Camera>();
    KRX_GameView::pOnGUI_3dObj_Camera = camera;
    eng::Object* chase = buildCanvas("ChaseEndCanvas", screentest::chaseEndParts());
    chase->add<ChaseEndManager>();
    eng::Object* mission = buildCanvas("MissionEndCanvas", screentest::missionEndParts());
    for (const char* star : {"Star1", "Star2", "Star3"}) part(mission, star)->add<eng::ClipAnimation>();
    mission->add<MissionEndManager>();
    for (eng::Object* screen : {chase, mission}) {
        screen->setActive(false);
        screen->setActive(true);
        auto* canvas = screen->get<eng::Canvas>();
        EXPECT_EQ(canvas->mode, eng::CanvasMode::Camera) << screen->name;
        EXPECT_EQ(canvas->camera.get(), camera->get<eng::Camera>()) << screen->name;
        EXPECT_EQ(canvas->planeDistance, 1) << screen->name;
    }
}

class ChaseEnd : public ResultScreens {
protected:
    eng::Object* canvas = nullptr;
    ChaseEndManager* screen = nullptr;
    void SetUp() override {
        ResultScreens::SetUp();
        hero().nGameMode = 0;
        canvas = buildCanvas("ChaseEndCanvas", screentest::chaseEndParts());
        screen = canvas->add<ChaseEndManager>();
        KRX_GameView::ChaseEndCanvas = canvas;
        frames(1);
    }
};

// The run's coins were banked when it ended: the video pays them once more, and only once.
TEST_F(ChaseEnd, TheVideoReplyPaysTheRunsCoinsOnceMore) {
    bankRun(1000, 120);
    setLives(0);
    hero().nChaseTotAttemps = 5;  // no free retry: the screen stays up behind the out-of-lives popup
    screen->CHSDoubleCoinsCallBack();
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 1120);
    EXPECT_EQ(storedCoins(), 1120);
    EXPECT_FALSE(KRX_GameView::bCoinWatchVideoEnable);
    EXPECT_TRUE(livesPopup->activeSelf());
    EXPECT_TRUE(canvas->activeSelf());
    screen->CHSDoubleCoinsCallBack();
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 1120);
}

// The first five chase runs need no life (a retry then starts a chase, which the play scripts cover).
TEST_F(ChaseEnd, ARetryWithoutLivesAfterFiveChasesOpensTheOutOfLivesPopupOverTheScreen) {
    setLives(0);
    hero().nChaseTotAttemps = 5;
    screen->LevelUpRetryBtn();
    EXPECT_TRUE(livesPopup->activeSelf());
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_EQ(KRX_GameView::nScreenMode, 0);
}

TEST_F(ChaseEnd, TheBackKeyClosesTheRatingPromptOverTheScreenAndTheScreenStays) {
    backClosesTheRatingPromptOver(canvas);
}

TEST_F(ChaseEnd, TheCoinGroupFollowsTheOffer) {
    canvas->setActive(false);
    bankRun(0, 0);
    KRX_GameView::bCoinWatchVideoEnable = false;
    canvas->setActive(true);
    frames(2);
    EXPECT_TRUE(shown(canvas, "CoinCnt"));
    EXPECT_FALSE(shown(canvas, "CoinCntWatchVideo"));
    EXPECT_EQ(text(canvas, "CoinCnt/CoinText")->text, "0");
}

class MissionEnd : public ResultScreens {
protected:
    eng::Object* canvas = nullptr;
    MissionEndManager* screen = nullptr;
    void SetUp() override {
        ResultScreens::SetUp();
        hero().nGameMode = 1;
        std::vector<std::string> parts = screentest::missionEndParts();
        parts.push_back("BoardCard/NoScores");
        canvas = buildCanvas("MissionEndCanvas", parts);
        for (const char* star : {"Star1", "Star2", "Star3"}) part(canvas, star)->add<eng::ClipAnimation>();
        auto* next = part(canvas, "NextMsn")->get<eng::RectTransform>();
        next->anchorMin = next->anchorMax = eng::Vec2(0.9f, 0.06f);
        screen = canvas->add<MissionEndManager>();
        canvas->setActive(false);
        KRX_GameView::MissionEndCanvas = canvas;
    }
    // The screen as the end of a run shows it.
    void showFor(int mode, int missionID, int levelStars) {
        hero().nMissionID = missionID;
        hero().pMissionData->nLevelStarCount = levelStars;
        KRX_GameView::nScreenMode = mode;
        canvas->setActive(true);
        frames(1);
    }
    eng::Vec2 anchorOf(const char* button) { return part(canvas, button)->get<eng::RectTransform>()->anchorMin; }
};

TEST_F(MissionEnd, AFailedFirstTryOffersNoNextAndMovesRetryIntoItsPlace) {
    showFor(Screen_GameOverScreen, 3, -1);
    EXPECT_FALSE(part(canvas, "NextMsn")->get<eng::Image>()->enabled);
    EXPECT_EQ(anchorOf("Retry"), eng::Vec2(0.9f, 0.06f));
    EXPECT_EQ(anchorOf("Home"), eng::Vec2(0.084375f, 0.05766668f));
    canvas->setActive(false);
    showFor(Screen_MissionCompleted, 3, -1);
    EXPECT_TRUE(part(canvas, "NextMsn")->get<eng::Image>()->enabled);
    EXPECT_EQ(anchorOf("Home"), eng::Vec2(0.084375f, 0.1536667f));
}

TEST_F(MissionEnd, TheFailedTitleIsTranslatedInEnglishToo) {
    ASSERT_TRUE(KRX_GameView::bIsEnglishLanguage);
    showFor(Screen_GameOverScreen, 3, -1);
    EXPECT_EQ(text(canvas, "MissionFailed")->text, KRX_Constants::MissionFailed);
    EXPECT_TRUE(text(canvas, "MissionFailed")->enabled);
}

TEST_F(MissionEnd, TheBackKeyClosesTheRatingPromptOverTheScreenAndTheScreenStays) {
    showFor(Screen_MissionCompleted, 5, -1);
    backClosesTheRatingPromptOver(canvas);
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_MissionCompleted);
}

TEST_F(MissionEnd, StarsFollowEachOtherFourTenthsOfASecondApart) {
    hero().nStar_Current = 2;
    showFor(Screen_MissionCompleted, 3, -1);
    EXPECT_TRUE(shown(canvas, "Star1"));
    EXPECT_FALSE(shown(canvas, "Star2"));
    frames(30);
    EXPECT_TRUE(shown(canvas, "Star2"));
    frames(60);
    EXPECT_FALSE(shown(canvas, "Star3"));
}

// Next without a life after mission 10 used to hide the screen first, leaving nothing to go back to.
TEST_F(MissionEnd, NextWithoutALifeKeepsTheScreenUnderTheOutOfLivesPopup) {
    setLives(0);
    showFor(Screen_MissionCompleted, 9, 2);
    screen->MsnNextBtn();
    EXPECT_TRUE(livesPopup->activeSelf());
    EXPECT_TRUE(canvas->activeSelf());
}

// After a failed first try there is no Next to run: the video only pays, once.
TEST_F(MissionEnd, TheVideoAfterAFailedFirstTryPaysAndStaysOnTheScreen) {
    showFor(Screen_GameOverScreen, 3, -1);
    bankRun(500, 40);
    screen->HSDoubleCoinCallBack();
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 540);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_EQ(KRX_GameView::nScreenMode, Screen_GameOverScreen);
    screen->HSDoubleCoinCallBack();
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 540);
}

// (With 1000 coins the skip starts the next mission, which the play scripts cover.)
TEST_F(MissionEnd, SkippingWithoutAThousandCoinsTakesNothingAndStays) {
    showFor(Screen_GameOverScreen, 3, -1);
    KRX_Constants::nTotNoOfCoins = 999;
    screen->MsnSkipBtn();
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 999);
    EXPECT_TRUE(canvas->activeSelf());
    setLives(0);
    hero().nMissionID = 9;  // the tenth mission on: no skip without a life
    KRX_Constants::nTotNoOfCoins = 5000;
    screen->MsnSkipBtn();
    EXPECT_EQ(KRX_Constants::nTotNoOfCoins, 5000);
    EXPECT_TRUE(livesPopup->activeSelf());
}

// The panel's two tabs swap their strips; the world tab has no connect or invite button.
// The world rows come up four at a time, online once scores are in: a row with no score to show draws
// nothing, where an empty bar with a bare picture would cover the board's note.
TEST_F(MissionEnd, AWorldRowWithoutAScoreDrawsNothingWhileTheOthersShowTheirs) {
    showFor(Screen_MissionCompleted, 3, -1);
    std::vector<KRX_ScrollData> world(1);
    world[0].Rank = "1", world[0].Name = "Ann", world[0].Score = "500";
    KRX_GameView::pKRX_ScrollData_MC_FbGlobal = &world;
    KRX_GameView::nMC_ScrollType = 1;
    KRX_GameView::nLeaderBoard_Mission_DispState = screens::result::kBoardReady;
    frames(1);
    for (int n = 1; n <= 4; ++n) {
        const std::string row = "List" + std::to_string(n);
        EXPECT_TRUE(shown(canvas, row)) << row;
        EXPECT_EQ(part(canvas, row)->get<eng::Image>()->enabled, n == 1) << row;
        EXPECT_EQ(part(canvas, row + "/Image" + std::to_string(n))->get<eng::Image>()->enabled, n == 1) << row;
    }
    EXPECT_EQ(text(canvas, "List1/Name1")->text, "Ann");
    KRX_GameView::pKRX_ScrollData_MC_FbGlobal = nullptr;
}

// Online, a board that was offline loads when the screen shows: the card says so, and only once the scores
// are in, or could not come, does its own line show: that there are none, or why none could come.
TEST_F(MissionEnd, TheCardSaysThereAreNoScoresOnlyWhenItIsNotLoadingThem) {
    eng::App::setReachable(true);
    KRX_GameView::nLeaderBoard_Mission_DispState = screens::result::kBoardOffline;
    showFor(Screen_GameOverScreen, 3, -1);
    ASSERT_EQ(KRX_GameView::nLeaderBoard_Mission_DispState, screens::result::kBoardLoading);
    EXPECT_TRUE(text(canvas, "Loading")->enabled);
    EXPECT_FALSE(text(canvas, "BoardCard/NoScores")->enabled);
    const std::pair<int, std::string> says[] = {
        {screens::result::kBoardFailed, KRX_Constants::ConnectionFailed},
        {screens::result::kBoardReady, KRX_Hero::pKrxTranslator->getString("NoScoresYet")},
        {screens::result::kBoardOffline, KRX_Constants::NoInternet},
        {screens::result::kBoardFailed, KRX_Constants::ConnectionFailed}};
    ASSERT_NE(KRX_Constants::ConnectionFailed, KRX_Constants::NoInternet);
    for (const auto& [state, line] : says) {
        KRX_GameView::nLeaderBoard_Mission_DispState = state;
        frames(1);
        EXPECT_FALSE(text(canvas, "Loading")->enabled) << state;
        EXPECT_TRUE(text(canvas, "BoardCard/NoScores")->enabled) << state;
        EXPECT_EQ(text(canvas, "BoardCard/NoScores")->text, line) << state;
    }
    eng::App::setReachable(false);
}

TEST_F(MissionEnd, TheWorldTabSwapsTheStripAndHidesConnectAndInviteAndFriendsSwapsBack) {
    showFor(Screen_MissionCompleted, 3, -1);
    KRX_GameView::nMC_ScrollType = 0;
    for (const char* button : {"FConnectBtn", "FInviteBtn"}) part(canvas, button)->setActive(true);
    screen->MsnWorldTab();
    EXPECT_TRUE(KRX_GameView::bFBLBglobal);
    EXPECT_TRUE(shown(canvas, "LB_World"));
    EXPECT_FALSE(shown(canvas, "LB_Frnds"));
    EXPECT_FALSE(shown(canvas, "FConnectBtn"));
    EXPECT_FALSE(shown(canvas, "FInviteBtn"));
    part(canvas, "FConnectBtn")->setActive(true);
    screen->MsnFriendsTab();
    EXPECT_FALSE(KRX_GameView::bFBLBglobal);
    EXPECT_EQ(KRX_GameView::nMC_ScrollType, 0);
    EXPECT_TRUE(shown(canvas, "LB_Frnds"));
    EXPECT_FALSE(shown(canvas, "LB_World"));
    EXPECT_TRUE(shown(canvas, "FConnectBtn"));  // the friends tab leaves it as it was
}

}  // namespace
