/*
 * Runs the result screen shown after a chase. created finds the child widgets and hides the
 * optional ones, shown fills them from the hero's finished run, and step then handles scrolling,
 * the back key, the loading limit and the coin offer in each frame. The chosen tab, the
 * leaderboard state and the video offer are statics of KRX_GameView, shared with other code. Retry
 * and home hide this canvas and hand control to KRX_GameView's button events.
 */
#include "screens/chase_end.h"

#include "core/caught_details.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "screens/result_screen.h"
#include "screens/screen_widgets.h"
#include "streets/path_info.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

ENG_REGISTER(ChaseEndManager)

using screens::click;
using screens::setShown;
using screens::setText;
using screens::result::kBoardFailed;
using screens::result::kBoardLoading;
using screens::result::kFreeMissionIndex;

namespace {

// The result list's tabs (KRX_GameView::nGameoverScrollType).
constexpr int kTabFriends = 0, kTabTopChase = 1, kTabCaught = 2, kTabs = 3;
constexpr int kRobbers = KRX_DataTables::kRobberCount;
constexpr int kLastLifeFreeChaseAttempt = 4;  // retries free without lives up to this attempt count

// Read afresh on each call and possibly null, so the methods here that dereference it test it
// first.
KRX_Hero* hero() {
    return KRX_GameView::pHero;
}

// Children of the leaderboard panel that never show on this screen.
constexpr const char* kHiddenPanelParts[] = {
    "List1",      "List2",    "List3",          "List4",       "DotList1",   "DotList2",           "DotList3",
    "DotList4",   "DotList5", "DotimageInList", "FConnectBtn", "FInviteBtn", "FInviteBtn/lifeImg", "RetryBtn",
    "Connection", "Loading"};

const screens::result::Counters counters{
    ChaseEndManager::Chs_KeyCount,          ChaseEndManager::Chs_LifeCount,  ChaseEndManager::Chs_WatchVideoCoinCntImg,
    ChaseEndManager::Chs_WatchVideoCoinCnt, ChaseEndManager::Chs_CoinCntImg, ChaseEndManager::Chs_CoinCount};

}  // namespace

void ChaseEndManager::describe(eng::Describer<ChaseEndManager>& d) {
    d.method("LevelUpRetryBtn", &ChaseEndManager::LevelUpRetryBtn)
        .method("LevelUpHomeBtn", &ChaseEndManager::LevelUpHomeBtn)
        .method("WatchVideoBtnEvent", &ChaseEndManager::WatchVideoBtnEvent)
        .method("CHSDoubleCoinsCallBack", &ChaseEndManager::CHSDoubleCoinsCallBack)
        .method("LB_friendsBtn", &ChaseEndManager::LB_friendsBtn)
        .method("LB_TopChaseBtn", &ChaseEndManager::LB_TopChaseBtn)
        .method("LB_CaughtBtn", &ChaseEndManager::LB_CaughtBtn)
        .method("HS_LBRetry", &ChaseEndManager::HS_LBRetry)
        .method("FB_ConnectionBtn", &ChaseEndManager::FB_ConnectionBtn)
        .method("FB_InviteBtn", &ChaseEndManager::FB_InviteBtn);
}

void ChaseEndManager::created() {
    using screens::child;
    using screens::widget;
    eng::Object& c = object();
    Lb_Friends = &child(c, "LB_Frnds");
    Lb_TopChase = &child(c, "LB_TopChase");
    Lb_Caught = &child(c, "LB_Caught");
    const char* highlights[] = {"LB_Frnds/F_", "LB_TopChase/T_", "LB_Caught/C_"};
    const char* tabs[] = {"FriendsTxt", "TopChaseTxt", "CaughtTxt"};
    // The nine labels lie in one flat array, three tab names for each highlight. Highlight 1 with
    // tab 2 lands at index 5, the caught label inside LB_TopChase; shown gets the tab back as 5 %
    // 3 = 2.
    for (int h = 0; h < kTabs; ++h)
        for (int t = 0; t < kTabs; ++t)
            tabLabels[h * kTabs + t] = &widget<eng::Text>(c, std::string(highlights[h]) + tabs[t]);
    CaughtListScroll = &child(c, "CaughListScroll");
    CaughtContent = &child(c, "CaughListScroll/Contents");
    CaughtScrollRT = CaughtContent->get<eng::RectTransform>();
    for (int i = 0; i < kRobbers; ++i) {
        // Rows are named from 1 but stored from 0, so robber 0 uses CaughtList1. The child names
        // inside end in 1 in every row.
        std::string row = "CaughListScroll/Contents/CaughtList" + std::to_string(i + 1) + "/";
        Chs_Attempt[i] = &widget<eng::Text>(c, row + "AttemptTxt1");
        Chs_Caught[i] = &widget<eng::Text>(c, row + "CatchTxt1");
        AttemptCount[i] = &widget<eng::Text>(c, row + "AttemptCnt1");
        CaughtCount[i] = &widget<eng::Text>(c, row + "CatchCnt1");
    }
    Chs_Distance = &widget<eng::Text>(c, "DistanceTxt");
    Chs_DistanceNumber = &widget<eng::Text>(c, "DistanceCountTxt");
    Chs_Meters = &widget<eng::Text>(c, "MetersTxt");
    Chs_Score = &widget<eng::Text>(c, "ScoreTxt");
    Chs_ScoreNumber = &widget<eng::Text>(c, "ScoreCountTxt");
    counters.find(c);
    // gameViewOBJ stays unset when no object carries the Player tag.
    if (eng::Object* player = eng::Object::findWithTag("Player")) gameViewOBJ = player->get<KRX_GameView>();

    for (auto* o : {Lb_Friends.get(), Lb_TopChase.get(), Lb_Caught.get(), CaughtListScroll.get(),
                    Chs_WatchVideoCoinCntImg.get(), Chs_CoinCntImg.get()})
        setShown(o, false);
    for (const char* part : kHiddenPanelParts) setShown(&child(c, part), false);
    for (int i = 0; i < kRobbers; ++i)
        setShown(&child(c, "CaughListScroll/Contents/CaughtList" + std::to_string(i + 1)), false);
}

// Refills every text on each showing, so language strings and run figures are current, then picks
// the tab to open with.
void ChaseEndManager::shown() {
    KRX_Hero* h = hero();
    // The canvas also shows once at boot, before there is a run to show.
    if (!h || h->pKRX_CaughtDet.empty()) return;
    screens::result::playForest(*h);
    screens::result::drawByResultCamera(object());
    for (int i = 0; i < int(tabLabels.size()); ++i) {
        // The order of these names must match the tab constants, since the label's index modulo
        // three selects one.
        const std::string* names[] = {&KRX_Constants::Friends, &KRX_Constants::Topchase, &KRX_Constants::Caught};
        setText(tabLabels[i], *names[i % kTabs]);
    }
    // Bounded by the rows and by the records, so a shorter record list is not read past its end.
    for (int i = 0; i < kRobbers && i < int(h->pKRX_CaughtDet.size()); ++i) {
        setText(Chs_Attempt[i], KRX_Constants::Attempt);
        setText(Chs_Caught[i], KRX_Constants::Caught + ":");
        setText(AttemptCount[i], std::to_string(h->pKRX_CaughtDet[i].nAttempts));
        setText(CaughtCount[i], std::to_string(h->pKRX_CaughtDet[i].nCaughtCount));
    }
    setText(Chs_Score, KRX_Constants::Score);
    setText(Chs_ScoreNumber, std::to_string(h->nScore_Current));
    setText(Chs_Distance, KRX_Constants::Distance);
    // Game units, labelled as metres like the run's distance dial.
    int distance = h->PlayerObj ? int(h->PlayerObj->fTotDistTraveled) : 0;
    // The fraction is cut off, so 812.9 reads 812; without a mover the distance is 0.
    setText(Chs_DistanceNumber, std::to_string(distance));
    setText(Chs_Meters, KRX_Constants::Meters);
    counters.show();

    // A tab is drawn at random for each showing. Caught starts its list scrolling, top chase shows
    // its highlight, and friends needs neither.
    KRX_GameView::nGameoverScrollType = eng::Random::range(0, kTabs);
    if (KRX_GameView::nGameoverScrollType == kTabCaught)
        setScrollValInTab(kCaughtListFrom, kCaughtListOnShowTo, kCaughtListSeconds);
    else if (KRX_GameView::nGameoverScrollType == kTabTopChase)
        setShown(Lb_TopChase, true);
}

void ChaseEndManager::step() {
    stepCaughtListScroll();
    // This may hide the canvas, yet the rest of the step still runs in that frame.
    takeBackKey();
    // The panel's only rule with an effect: loading that lasted too long counts as a failed connection.
    if (KRX_GameView::nLeaderBoard_Chase_DispState == kBoardLoading &&
        eng::Time::time() - KRX_GameView::fLoadingStrtTime > KRX_GameView::fLoadingTotTime)
        KRX_GameView::nLeaderBoard_Chase_DispState = kBoardFailed;
    // The offer follows its flag in every frame, so it changes as soon as CHSDoubleCoinsCallBack
    // clears the flag.
    counters.showOffer(KRX_GameView::bCoinWatchVideoEnable);
    counters.show();
    if (KRX_GameView::canpostFeedStory)
        KRX_GameView::postFeedStory(KRX_GameView::FeedStory_Chase, KRX_GameView::kFeedStoryUnused,
                                    KRX_GameView::feedString);
}

// A daily challenge goes back to its own screen; every other run leaves the way the home button
// does.
void ChaseEndManager::takeBackKey() {
    if (!screens::result::backKeyLeaves(object(), gameViewOBJ)) return;
    if (KRX_GameView::bDailyChallenge) {
        setShown(&object(), false);
        KRX_GameView::homeScreenButtonEvents();
        // Comes last, so that this mode stands whatever the home events set before it.
        KRX_GameView::setScreenMode(Screen_DailyChallenge);
    } else {
        LevelUpHomeBtn();
    }
}

void ChaseEndManager::stepCaughtListScroll() {
    if (!isScrolling || !CaughtScrollRT) return;
    scrollTimer += eng::Time::deltaTime();
    // With a duration of 2 seconds, half a second gives t = 0.25. A zero duration gives 2, which
    // ends the scroll in its first step without dividing by zero.
    float t = scrollDuration > 0 ? scrollTimer / scrollDuration : 2;  // no duration: already past its end
    CaughtScrollRT->anchoredPosition.y = eng::math::lerp(srcY, destY, t);
    // Tested after the position is set, so the step that ends the scroll still moves the list.
    if (t > 1) {
        isScrolling = false;
        scrollTimer = 0;
    }
}

// Starts a scroll that stepCaughtListScroll carries on. Calling it during a scroll drops the old
// one and begins again from src.
void ChaseEndManager::setScrollValInTab(float src, float dest, float duration) {
    isScrolling = true;
    scrollTimer = 0;
    srcY = src;
    destY = dest;
    scrollDuration = duration;
}

void ChaseEndManager::LevelUpRetryBtn() {
    click();
    KRX_Hero* h = hero();
    if (!h) return;
    // A daily challenge is replayed without any check for lives.
    if (KRX_GameView::bDailyChallenge) {
        h->bRestart = true;
        KRX_GameView::mission_ButtonEvents(KRX_GameView::nDailyChallengeCurIndex);
    } else {
        // Both limits are inclusive: an endless run at attempt 4 is retried free, while attempt 5
        // needs a life.
        bool free = (h->nGameMode == GMT_EndlessRun && h->nChaseTotAttemps <= kLastLifeFreeChaseAttempt) ||
                    (h->nGameMode == GMT_Missions && h->nMissionID <= kFreeMissionIndex);
        // canPlayGameUsingLife stands first, so it is called even when the retry is free; swapping
        // the two would skip that call.
        if (!KRX_GameView::canPlayGameUsingLife() && !free) {
            KRX_GameView::NoMoLiveAlertScreen();
            // Leaves before the canvas is hidden, so the result screen is still there behind the
            // alert.
            return;
        }
        if (h->nGameMode == GMT_EndlessRun) {
            // A chase selects its scene data before it starts, where a mission sets bRestart
            // instead.
            h->Chase_RobbScene_DataSel();
            KRX_GameView::Chase_ButtonEvents();
        } else {
            h->bRestart = true;
            KRX_GameView::mission_ButtonEvents(h->nMissionID);
        }
    }
    setShown(&object(), false);
}

void ChaseEndManager::LevelUpHomeBtn() {
    click();
    setShown(&object(), false);
    KRX_GameView::homeScreenButtonEvents();
}

void ChaseEndManager::WatchVideoBtnEvent() {
    click();
    if (hero()) hero()->post_Analytics_Screen_Button_Datas("CoinMultiplier", "RewardVideo", true);
    // Only asks the host for the video; the coins are paid when CHSDoubleCoinsCallBack is called.
    // The request goes out even without a hero, when just the analytics are skipped.
    screens::hostNotice("ShowVideo_CHSDoubleCoins");
}

// The run's coins were banked when the run ended; the video pays them once more, once per run: the
// offer closes as it pays, so a second reply while the screen stays up pays nothing.
void ChaseEndManager::CHSDoubleCoinsCallBack() {
    if (!KRX_GameView::bCoinWatchVideoEnable) return;
    KRX_GameView::bCoinWatchVideoEnable = false;
    screens::result::payRunCoinsAgain(hero());
    // The coins are paid before the retry, so they are kept even if the retry stops at the alert
    // for missing lives.
    LevelUpRetryBtn();
}

// The callers check that the tab is a different one, so pressing the current tab does nothing, not
// even the click.
void ChaseEndManager::selectTab(int tab) {
    click();
    setShown(Lb_Friends, false);
    setShown(Lb_TopChase, false);
    setShown(Lb_Caught, false);
    KRX_GameView::nGameoverScrollType = tab;
}

void ChaseEndManager::LB_friendsBtn() {
    if (KRX_GameView::nGameoverScrollType != kTabFriends) selectTab(kTabFriends);
}

void ChaseEndManager::LB_TopChaseBtn() {
    if (KRX_GameView::nGameoverScrollType != kTabTopChase) selectTab(kTabTopChase);
}

void ChaseEndManager::LB_CaughtBtn() {
    // Returning here keeps a second press from starting the scroll over.
    if (KRX_GameView::nGameoverScrollType == kTabCaught) return;
    setScrollValInTab(kCaughtListFrom, kCaughtListOnTabTo, kCaughtListSeconds);
    selectTab(kTabCaught);
}

void ChaseEndManager::HS_LBRetry() {
    click();
    KRX_GameView::refreshFBListIfneeded();
    // kChaseScores names the board wanted, and the friends list is refreshed before the request
    // goes out.
    KRX_GameView::getScoreFromInternet(screens::kChaseScores);
}

void ChaseEndManager::FB_ConnectionBtn() {
    click();
    screens::result::connectToScores(hero());
}

void ChaseEndManager::FB_InviteBtn() {
    click();
}
