/*
 * Runs the result screen from its first binding to the button that leaves it. When created it
 * looks up its widgets by name and keeps them in static references, which the leaderboard half of
 * the class shares, so nothing here works before that binding. Each showing then settles what
 * depends on the outcome: title, stars, button layout, Skip and the coins offer. After that, step
 * refreshes the totals, counters and board every frame and watches the back key. The outcome
 * itself is read from the hero and from KRX_GameView's static state, and the buttons hand control
 * back to KRX_GameView.
 */
#include "screens/mission_end.h"

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/preference.h"
#include "missions/map_api.h"
#include "missions/missions.h"
#include "screens/result_screen.h"
#include "screens/screen_widgets.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

ENG_REGISTER(MissionEndManager)

using screens::click;
using screens::enableGraphic;
using screens::setShown;
using screens::setText;
using screens::result::kFreeMissionIndex;

namespace {

// These bound the binding loops and must not exceed the arrays in the class, which hold 4 rows and
// 5 dot rows.
constexpr int kRows = 4, kDotRows = 5;
// The test is strictly greater, so with 3 here the fourth retry is the first that brings up Skip.
constexpr int kRetriesBeforeSkip = 3;  // Skip is offered once the newest level was retried more often
constexpr int kLoading = screens::result::kBoardLoading, kOffline = screens::result::kBoardOffline;
// Anchors of the two layouts, fractions of the canvas from its bottom left.
constexpr eng::Vec2 kLowSlot{0.084375f, 0.05766668f};
// Same x as the low slot and 0.096 of the height above it: on a canvas 1000 units high the two sit
// at about 58 and 154.
constexpr eng::Vec2 kHighSlot{0.084375f, 0.1536667f};

KRX_Hero* hero() {
    return KRX_GameView::pHero;
}

// Equal min and max pin the widget to a single point; differing ones stretch it with its parent.
// The offset is cleared so that no distance from an earlier layout is added to the new anchors.
void anchorAt(eng::RectTransform* r, eng::Vec2 min, eng::Vec2 max) {
    if (!r) return;
    r->anchorMin = min;
    r->anchorMax = max;
    r->anchoredPosition = eng::Vec2(0);
}

void fadeMusicOut() {
    // The repeating call is scheduled on the hero, not on this screen: Retry and Skip hide the
    // screen around the same time, and hidden cancels the calls this behaviour has pending.
    if (hero()) hero()->invokeRepeating("StopMusicWithFade", 0, KRX_Hero::kMusicStepPeriod);
}

const screens::result::Counters counters{MissionEndManager::Msn_KeyCount,
                                         MissionEndManager::Msn_LifeCount,
                                         MissionEndManager::Msn_WatchVideoCoinCntImg,
                                         MissionEndManager::Msn_WatchVideoCoinCnt,
                                         MissionEndManager::Msn_CoinCntImg,
                                         MissionEndManager::Msn_CoinCount};

}  // namespace

void MissionEndManager::describe(eng::Describer<MissionEndManager>& d) {
    // The strings are the names by which methods are reached from outside the code. playTwoStar
    // and playThreeStar are also named by string in the invoke calls below, so a rename has to
    // change both places.
    d.method("MsnHomeBtn", &MissionEndManager::MsnHomeBtn)
        .method("MsnNextBtn", &MissionEndManager::MsnNextBtn)
        .method("MsnRetryBtn", &MissionEndManager::MsnRetryBtn)
        .method("MsnSkipBtn", &MissionEndManager::MsnSkipBtn)
        .method("HS_WatchVideo", &MissionEndManager::HS_WatchVideo)
        .method("HSDoubleCoinCallBack", &MissionEndManager::HSDoubleCoinCallBack)
        .method("MsnFriendsTab", &MissionEndManager::MsnFriendsTab)
        .method("MsnWorldTab", &MissionEndManager::MsnWorldTab)
        .method("MsnLb_RetryBtn", &MissionEndManager::MsnLb_RetryBtn)
        .method("FB_ConnectionBtn", &MissionEndManager::FB_ConnectionBtn)
        .method("FB_InviteBtn", &MissionEndManager::FB_InviteBtn)
        .method("playOneStar", &MissionEndManager::playOneStar)
        .method("playTwoStar", &MissionEndManager::playTwoStar)
        .method("playThreeStar", &MissionEndManager::playThreeStar);
}

void MissionEndManager::created() {
    // Both bindings come before the hiding below, which reads the references they fill in.
    bindBoard();
    bindResult();
    if (eng::Object* player = eng::Object::findWithTag("Player")) gameViewOBJ = player->get<KRX_GameView>();

    for (auto* o : {Lb_MsnFriends.get(), Lb_MsnWorld.get(), Msn_WatchVideoCoinCntImg.get(), Msn_CoinCntImg.get(),
                    GreyThreeStars.get(), Star1.get(), Star2.get(), Star3.get(), Msn_FConnectBtn.get(),
                    Msn_FInviteBtn.get(), MsnLB_RetryBtn.get(), Msn_SkipBtn.get()})
        setShown(o, false);
    hideRows();
    enableGraphic(Msn_LB_Dots, false);
    for (eng::Graphic* g : {(eng::Graphic*)Msn_MissionFailed.get(), (eng::Graphic*)Msn_MissionScoreNumber.get(),
                            (eng::Graphic*)Msn_LoadingTxt.get(), (eng::Graphic*)Msn_NoInternetTxt.get(),
                            (eng::Graphic*)Msn_NextBtn.get()})
        enableGraphic(g, false);
}

// The leaderboard: its two tabs, its rows and their dots, and the counters.
void MissionEndManager::bindBoard() {
    using screens::child;
    using screens::widget;
    eng::Object& c = object();
    Lb_MsnFriends = &child(c, "LB_Frnds");
    F_MsnFriendsTxt = &widget<eng::Text>(c, "LB_Frnds/F_FriendsTxt");
    F_MsnWorldTxt = &widget<eng::Text>(c, "LB_Frnds/F_WorldTxt");
    Lb_MsnWorld = &child(c, "LB_World");
    W_MsnFriendsTxt = &widget<eng::Text>(c, "LB_World/W_FriendsTxt");
    W_MsnWorldTxt = &widget<eng::Text>(c, "LB_World/W_WorldTxt");
    counters.find(c);
    for (int r = 0; r < kRows; ++r) {
        // Rows are numbered from one in the template and their parts repeat the number: r = 2
        // binds "List3", "List3/Name3", "List3/Rank3" and so on.
        std::string n = std::to_string(r + 1), row = "List" + n;
        Msn_LB_List[r] = &child(c, row);
        Msn_LB_ListName[r] = &widget<eng::Text>(c, row + "/Name" + n);
        Msn_LB_ListRank[r] = &widget<eng::Text>(c, row + "/Rank" + n);
        Msn_LB_ListScore[r] = &widget<eng::Text>(c, row + "/Score" + n);
        Msn_LB_ListImage[r] = &widget<eng::Image>(c, row + "/Image" + n);
    }
    for (int r = 0; r < kDotRows; ++r) Msn_LB_DotList[r] = &child(c, "DotList" + std::to_string(r + 1));
    Msn_LB_Dots = &widget<eng::Image>(c, "DotimageInList");
}

// The result: the texts, the stars and the buttons.
void MissionEndManager::bindResult() {
    using screens::child;
    using screens::widget;
    eng::Object& c = object();
    Msn_MissionFailed = &widget<eng::Text>(c, "MissionFailed");
    Msn_MissionScoreNumber = &widget<eng::Text>(c, "ScoreMissionCompleted");
    Msn_TotalScore = &widget<eng::Text>(c, "TotalScoreTxt");
    Msn_TotalScoreTxt = &widget<eng::Text>(c, "TotalScoreCountTxt");
    GreyThreeStars = &child(c, "GreyStars");
    Star1 = &child(c, "Star1");
    Star2 = &child(c, "Star2");
    Star3 = &child(c, "Star3");
    // The clips may be absent, so the play methods test them; the star objects themselves are
    // dereferenced here and have to exist.
    Star1Anim = Star1->get<eng::ClipAnimation>();
    Star2Anim = Star2->get<eng::ClipAnimation>();
    Star3Anim = Star3->get<eng::ClipAnimation>();
    Msn_SkipBtn = &child(c, "SkipBtn");
    SkipBtnTxt = &widget<eng::Text>(c, "SkipBtn/Skip");
    Msn_HomeBtn = &widget<eng::Image>(c, "Home");
    Msn_HomeBtnPosition = child(c, "Home").get<eng::RectTransform>();
    Msn_RetryBtn = &widget<eng::Image>(c, "Retry");
    Msn_RetryBtnPosition = child(c, "Retry").get<eng::RectTransform>();
    Msn_NextBtn = child(c, "NextMsn").get<eng::Image>();
    Msn_FConnectBtn = &child(c, "FConnectBtn");
    Msn_FConnectTxt = &widget<eng::Text>(c, "FConnectBtn/FConnectTxt");
    Msn_LoginToContinue = &widget<eng::Text>(c, "FConnectBtn/LoginToContinue");
    Msn_FInviteBtn = &child(c, "FInviteBtn");
    MsnLB_RetryBtn = &child(c, "RetryBtn");
    Msn_NoInternetTxt = &widget<eng::Text>(c, "Connection");
    Msn_LoadingTxt = &widget<eng::Text>(c, "Loading");
    // Ours, not the template's contract: a board without the line goes without it.
    eng::Transform* note = c.transform().find("BoardCard/NoScores");
    Msn_NoScoresTxt = note ? note->object().get<eng::Text>() : nullptr;
}

// True when a mission run ended in game over although the mission already has a star count, -1
// standing for none. Such a run gets no double-coins offer, yet Next stays available to it.
bool MissionEndManager::failedReplay() {
    KRX_Hero* h = hero();
    return h && h->nGameMode == GMT_Missions && KRX_GameView::nScreenMode == Screen_GameOverScreen && h->pMissionData &&
           h->pMissionData->nLevelStarCount != -1;
}

void MissionEndManager::shown() {
    KRX_Hero* h = hero();
    // The canvas also shows once at boot, before there is a run to show.
    if (!h || KRX_GameView::strDeviceID.empty()) return;
    // Withdrawn before showOffer at the end reads the flag. It also makes HSDoubleCoinCallBack
    // return without paying for this run.
    if (failedReplay()) KRX_GameView::bCoinWatchVideoEnable = false;
    if (h->isConnectedInternet()) {
        // Only a board left offline is asked for again once the connection is back. Scores already
        // in are kept, and a loading or failed state is left as it stands.
        if (KRX_GameView::nLeaderBoard_Mission_DispState == kOffline) {
            KRX_GameView::nLeaderBoard_Mission_DispState = kLoading;
            KRX_GameView::getScoreFromInternet(screens::kMissionScores);
        }
    } else {
        KRX_GameView::nLeaderBoard_Mission_DispState = kOffline;
    }
    screens::result::playForest(*h);

    bool completed = KRX_GameView::nScreenMode == Screen_MissionCompleted;
    // Stars left from the last showing go first, because playOneStar shows the first one again at
    // once. A completed run with no stars keeps just the grey ones.
    for (auto* star : {Star1.get(), Star2.get(), Star3.get()}) setShown(star, false);
    if (completed && h->nStar_Current > 0) playOneStar();
    hideRows();
    screens::result::drawByResultCamera(object());

    setShown(GreyThreeStars, completed);
    enableGraphic(Msn_MissionFailed, !completed);
    enableGraphic(Msn_MissionScoreNumber, completed);
    if (completed)
        setText(Msn_MissionScoreNumber, std::to_string(h->nScore_Current));
    else
        setText(Msn_MissionFailed, KRX_Constants::MissionFailed);  // in every language, English too

    // Also sets bNextOffered for this showing, which the double-coins callback reads later.
    layOutButtons();
    for (auto& t : {F_MsnFriendsTxt, W_MsnFriendsTxt}) setText(t, KRX_Constants::Friends);
    for (auto& t : {F_MsnWorldTxt, W_MsnWorldTxt}) setText(t, KRX_Constants::World);

    // Skip needs a failed run of the newest unlocked mission. With nMissionID 7 and unlocked level
    // 8, 8 >= 8 holds, and a retry count of 4 passes while 3 does not. An older mission, say
    // nMissionID 5, gives 6 >= 8 and gets no Skip.
    bool skip = !completed && h->nGameMode == GMT_Missions && h->pMissionData && KRX_GameView::pMapObj &&
                h->nMissionID + 1 >= KRX_GameView::pMapObj->getUnlockedLevel() &&
                h->pMissionData->nRetryCount > kRetriesBeforeSkip;
    setShown(Msn_SkipBtn, skip);
    setShown(Msn_FConnectBtn, false);
    enableGraphic(Msn_FConnectTxt, false);
    enableGraphic(Msn_LoginToContinue, false);
    counters.show();
    // Runs after the board state was settled above, so the first frame already shows the right
    // label.
    panelRules();
    showTotalScore();
    counters.showOffer(KRX_GameView::bCoinWatchVideoEnable);
}

void MissionEndManager::hidden() {
    // Drops a star still waiting for its turn; otherwise it could appear after the screen has
    // gone.
    cancelInvoke();
}

void MissionEndManager::step() {
    showTotalScore();
    // This may hide the screen, but the rest of step still runs for the frame.
    takeBackKey();
    panelRules();
    bool offer = KRX_GameView::bCoinWatchVideoEnable;
    counters.showOffer(offer, failedReplay());
    KRX_Hero* h = hero();
    if (h && KRX_GameView::nScreenMode == Screen_MissionCompleted)
        setText(Msn_MissionScoreNumber, std::to_string(h->nScore_Current));
    counters.show();
    // The story carries one more than the mission index: nMissionID 6 is sent as "7".
    if (KRX_GameView::canpostFeedStory && h)
        KRX_GameView::postFeedStory(KRX_GameView::FeedStory_Mission, std::to_string(h->nMissionID + 1),
                                    KRX_GameView::kFeedStoryUnused);
}

// Next takes the lower right; without it Retry moves into its place and Home into Retry's.
void MissionEndManager::layOutButtons() {
    KRX_Hero* h = hero();
    // A failed run still offers Next if the mission already has a star count, as the following
    // mission is then open.
    bNextOffered = KRX_GameView::nScreenMode == Screen_MissionCompleted ||
                   (h && h->pMissionData && h->pMissionData->nLevelStarCount != -1);
    enableGraphic(Msn_NextBtn, bNextOffered);
    if (bNextOffered) {
        // Both buttons are placed again in either case, since the widgets keep the anchors of the
        // previous showing.
        anchorAt(Msn_RetryBtnPosition, kLowSlot, kLowSlot);
        anchorAt(Msn_HomeBtnPosition, kHighSlot, kHighSlot);
    } else {
        // Next itself is never moved here, so its anchors can be read on each showing even while
        // its image is disabled.
        eng::RectTransform* next = Msn_NextBtn ? Msn_NextBtn->object().get<eng::RectTransform>() : nullptr;
        if (next) anchorAt(Msn_RetryBtnPosition, next->anchorMin, next->anchorMax);
        anchorAt(Msn_HomeBtnPosition, kLowSlot, kLowSlot);
    }
}

void MissionEndManager::showTotalScore() {
    enableGraphic(Msn_TotalScore, true);
    setText(Msn_TotalScore, KRX_Constants::TotalScore);
    enableGraphic(Msn_TotalScoreTxt, true);
    if (hero()) setText(Msn_TotalScoreTxt, std::to_string(hero()->nTotScore_Mission));
}

void MissionEndManager::takeBackKey() {
    if (!screens::result::backKeyLeaves(object(), gameViewOBJ)) return;
    // This is the class's own homeScreenButtonEvents, which leads to the daily challenge screen.
    // The Home button calls the one in KRX_GameView instead, so the two ways out differ.
    if (KRX_GameView::bDailyChallenge)
        homeScreenButtonEvents();
    else
        KRX_GameView::setScreenMode(Screen_MapScreen);
    setShown(&object(), false);
}

// Beyond the free missions a run needs a life; daily challenges never do.
bool MissionEndManager::outOfLivesFor(int missionIndex) const {
    // The index is that of the mission about to start: Next passes nMissionID + 1, Retry
    // nMissionID. The comparison is strict, so the mission at kFreeMissionIndex itself still needs
    // no life.
    return !KRX_GameView::bDailyChallenge && !KRX_GameView::canPlayGameUsingLife() && missionIndex > kFreeMissionIndex;
}

void MissionEndManager::MsnHomeBtn() {
    click();
    setShown(&object(), false);
    KRX_GameView::homeScreenButtonEvents();
}

// The lives are tested before the screen goes: without one the out-of-lives popup opens over the
// screen, which stays, as it does for Retry and Skip.
void MissionEndManager::MsnNextBtn() {
    click();
    KRX_Hero* h = hero();
    if (h && outOfLivesFor(h->nMissionID + 1)) {
        KRX_GameView::NoMoLiveAlertScreen();
        return;
    }
    setShown(&object(), false);
    KRX_GameView::Msn_NextBtnEvent();
}

void MissionEndManager::MsnRetryBtn() {
    click();
    KRX_Hero* h = hero();
    if (!h) return;
    // Tested before anything changes, so a refusal leaves the music and the restart flag alone.
    if (outOfLivesFor(h->nMissionID)) {
        KRX_GameView::NoMoLiveAlertScreen();
        return;
    }
    fadeMusicOut();
    // Set before mission_ButtonEvents, so the flag is already up when the run is started again.
    h->bRestart = true;
    KRX_GameView::mission_ButtonEvents(KRX_GameView::bDailyChallenge ? KRX_GameView::nDailyChallengeCurIndex
                                                                     : h->nMissionID);
    setShown(&object(), false);
}

void MissionEndManager::MsnSkipBtn() {
    KRX_Hero* h = hero();
    if (!h) return;
    // Lives and then coins are tested before the screen closes or anything is paid, so a refused
    // skip costs nothing. The life test is for the mission skipped to, not the one that failed.
    if (!KRX_GameView::canPlayGameUsingLife() && h->nMissionID + 1 > kFreeMissionIndex) {
        KRX_GameView::NoMoLiveAlertScreen();
        return;
    }
    // Exactly the price is enough: 1000 coins pass and leave 0, while 999 bring the toast.
    if (KRX_Constants::nTotNoOfCoins < kSkipPrice) {
        KRX_GameView::Start_Toast(KRX_Constants::NotEnoughCoins);
        return;
    }
    setShown(&object(), false);
    KRX_Constants::nTotNoOfCoins -= kSkipPrice;
    // The new balance is stored at once, before the next mission starts.
    KRX_Preference::getInstance()->_Set(KRX_Constants::playerPref_TotCoins, KRX_Constants::nTotNoOfCoins);
    if (KRX_GameView::pMapObj) KRX_GameView::pMapObj->insertLevelStarData(h->nMissionID + 1, 0);
    fadeMusicOut();
    KRX_GameView::mission_ButtonEvents(h->nMissionID + 1);
}

void MissionEndManager::HS_WatchVideo() {
    screens::hostNotice("ShowVideo_HSDoubleCoins");
}

// Pays the run's coins once more, once per run. It goes on as Next would only where Next is offered (or
// in a daily challenge); after a failed first try it stays, for Next would start the locked mission.
void MissionEndManager::HSDoubleCoinCallBack() {
    if (!KRX_GameView::bCoinWatchVideoEnable) return;
    // Cleared before the payment, so a second callback for the same run stops at the test above.
    KRX_GameView::bCoinWatchVideoEnable = false;
    KRX_Hero* h = hero();
    if (h) h->post_Analytics_Screen_Button_Datas("CoinMultiplier", "RewardVideo", true);
    screens::result::payRunCoinsAgain(h);
    // MsnNextBtn makes its own life test, so the coins can be paid and the out-of-lives popup
    // still open, with this screen staying.
    if (bNextOffered || KRX_GameView::bDailyChallenge) MsnNextBtn();
}

// Leaves this screen's own canvas up; takeBackKey hides it after the call.
void MissionEndManager::homeScreenButtonEvents() {
    KRX_GameView::setScreenMode(Screen_DailyChallenge);
    setShown(KRX_GameView::HomeScreenCanvas, false);
    setShown(KRX_GameView::DailyChallengeScreenCanvas, true);
    KRX_GameView::restoreChaseScene(hero());
}

void MissionEndManager::playOneStar() {
    setShown(Star1, true);
    if (Star1Anim) Star1Anim->play();
    // Each star starts the next while the count allows. With 3 stars they appear at 0, 0.4 and 0.8
    // seconds; with 2 the chain ends in playTwoStar.
    if (hero() && hero()->nStar_Current > 1) invoke("playTwoStar", kStarInterval);
}

void MissionEndManager::playTwoStar() {
    setShown(Star2, true);
    if (Star2Anim) Star2Anim->play();
    if (hero() && hero()->nStar_Current > 2) invoke("playThreeStar", kStarInterval);
}

void MissionEndManager::playThreeStar() {
    setShown(Star3, true);
    if (Star3Anim) Star3Anim->play();
}
