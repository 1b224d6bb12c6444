// The second half of the game view's boot, run once by the hero controller right after it attached the game
// view: face and collection paths, the transition mode, the player id, the mission map, the stored timers of
// the videos and the more-games page, and the start values of the HUD, the alerts and the daily challenges.

#include <string>

#include "core/animator.h"
#include "core/constants.h"
#include "core/hero.h"
#include "core/preference.h"
#include "economy/lucky_wheel.h"
#include "economy/more_games_page.h"
#include "missions/map_api.h"
#include "social/achievements.h"
#include "social/rate_it.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"
#include "ui/texture_cache.h"
#include "ui/ui_common_func.h"

namespace {

constexpr float kChaseHeaderHeight = 42;
constexpr float kHeroBarTop = 10, kHeroBarWidth = 112, kHeroBarHeight = 13;
constexpr float kBringBackMarker = 10;
// The in-game page view's margins in design units: left, top, right, bottom.
constexpr int kPageMarginLeft = 25, kPageMarginTop = 50, kPageMarginRight = 25, kPageMarginBottom = 20;

eng::Rect designRect(float x, float y, float w, float h) {
    return {KRX_UIcommonFunc::ScaleX(x), KRX_UIcommonFunc::ScaleY(y), KRX_UIcommonFunc::ScaleX(w),
            KRX_UIcommonFunc::ScaleY(h)};
}

}  // namespace

void KRX_GameView::_Start() {
    startViewState();
    startMapAndPages();
    startScoreReports();
    startWheelAndShares();
}

// Paths, the screen mode, the player's id and name, the layout and the HUD's start values.
void KRX_GameView::startViewState() {
    fillFacePaths();
    delete pKrx_Textures;
    pKrx_Textures = new KRX_Textures();  // stays empty: nothing in the game loads into it
    loadAllCollectionImages();
    setScreenMode(Screen_None);
    pAnim_MissionCompleted_star1 = new KRX_Animator();
    pAnim_MissionCompleted_star2 = new KRX_Animator();
    pAnim_MissionCompleted_star3 = new KRX_Animator();
    strDeviceID = getDeviceID();
    restoreNickName();
    bRestoreEnabled = false;
    bSuriviveRewardedVideoAvailable = true;
    bNoMoreLiveAlert = false;
    computeLayoutRectangles();
    resetHudStartValues();
    resetFeedTagging();
}

// The mission map, the leaderboard service, the video and more-games timers and their page, the rating.
void KRX_GameView::startMapAndPages() {
    pMapObj = new MapAPI();
    pLeaderBoard = KRX_LeaderboardAchievements::getInstance();
    bIsShowGPluseLoginAlert = pLeaderBoard->isGpluseSigninChecking();
    bIsShowGPluseLoginAlert = false;  // the sign-in alert never opens at boot, whatever the service says
    bInappAlert = false;
    nAlertWin = 0;
    fGcCollectStrtTime = float(eng::Time::time());
    restoreVideoAndMoreGamesTimers();
    getMoreGamesIntervalinFreeTab();
    bMoreGameEnableInPurchaseWindow = canEnableMoreGamesButtonInPurchaseWindow();
    delete pMoregame;
    pMoregame = new webView(pKrx_Textures, KRX_Constants::MoregamesTitle);
    pMoregame->setWebViewMargins(kPageMarginLeft, kPageMarginTop, kPageMarginRight, kPageMarginBottom);
    delete pRateit;
    pRateit = new KRX_RateIt();
}

void KRX_GameView::startScoreReports() {
    // The level-end reports: a cleared map level unlocks the next, and the score lists hear of it.
    pMissionLevelComplitedInfo = gameMissionsLeveUpItems;
    CallGetScoreFunction_Action = callGetScoreFunction;
    setSocialShareValues();
    bCanGetScoreFrmInternet = false;
    createScoreLists();
    timeTorRefreshFBlistDict = double(currentTimeSecs());
    pGetCompleted = [] { getfrndListCompleted(); };
}

// The home screen's start values (the skip, the advert, the daily challenges), the lucky wheel, the share
// texts and the menu's characters.
void KRX_GameView::startWheelAndShares() {
    bSkipButNeeded = true;
    bShowHomeScreenAd = false;
    fCoinWatchVideoPrevVal = 0;
    nDailyChallengeCount = 0;
    bDailyChallenge = false;
    nDailyChallengeCurIndex = -1;
    bNickNameHandTap = false;
    // The wheel's scene waits hidden; its behaviour is found here, and makes itself at its first showing.
    if (eng::Object* wheel = eng::Object::findIncludingInactive("Wheel"))
        if (auto* lucky = wheel->get<KRX_LuckyWheel>()) {
            pLuckyWheel = eng::Ref<KRX_LuckyWheel>(lucky);
            lucky->_InititalSetup();
        }
    LuckyWheel_Setup(false);
    delete pAnim_NoSpin;
    pAnim_NoSpin = new KRX_Animator();
    shareTitle = "Rookrun";
    shareMsg = KRX_Constants::AwesomeGameLetsPlay;
    terrianObj = eng::Object::find("Terrian");
    Instantiate_3DGUIcharacters();
}

void KRX_GameView::fillFacePaths() {
    for (size_t i = 0; i < KRX_Constants::AIPlayer_FacePicx.size(); ++i)
        KRX_Constants::AIPlayer_FacePicx[i] = std::string(KRX_Constants::Path_AIPlayerFace) + std::to_string(i);
    for (size_t i = 0; i < KRX_Constants::Hero_FacePicx.size(); ++i)
        KRX_Constants::Hero_FacePicx[i] =
            std::string(KRX_Constants::Path_HeroFace) + std::to_string(KRX_Hero::charDisplayMapping(int(i)));
}

void KRX_GameView::computeLayoutRectangles() {
    rect_Game_ChaseHeader = designRect(0, 0, 320, kChaseHeaderHeight);
    rect_HeroHealthBar = designRect(0, 0, kHeroBarWidth, kHeroBarHeight);
    rect_HeroHealthBar.y = rect_Game_ChaseHeader.y + KRX_UIcommonFunc::ScaleY(kHeroBarTop);
    auto& m = rect_MultipleCollectionItemImg;
    m[0] = {80, 0, 52, 52};  // pixels as they stand
    m[1] = {15, m[0].y, m[0].width, m[0].height};
    m[2] = {185, m[0].y, m[0].width, m[0].height};
    m[3] = {0, m[0].y, 50, 42};
    m[4] = {KRX_UIcommonFunc::ScaleX(163) - m[3].width - m[3].x, m[0].y, m[3].width, m[3].height};
    m[5] = {KRX_UIcommonFunc::ScaleX(275) - m[3].width - m[3].x, m[0].y, m[3].width, m[3].height};
    rect_BB_DirMapEnemy = {20, 0, KRX_UIcommonFunc::ScaleX(kBringBackMarker),
                           KRX_UIcommonFunc::ScaleY(kBringBackMarker)};
}

void KRX_GameView::resetHudStartValues() {
    nGameoverScrollType = 0;
    nPurchaseType = 0;
    nHealth_hero = 1;
    nHelath_Enemy = 1;
    fDirMapDist = 0.2f;
    nCountDownNum = 3;
    pFps = "60";
    pSpdParams = "null";
    nMC_ScrollType = 0;
    if (!pKrxDispProp) pKrxDispProp = new std::vector<KRX_DisplayProperties>();
    pKrxDispProp->clear();
    nArrowAnimType = -1;
    bOutOfEnergyTextAlert = false;
    sAlertText = " Time's Up ";
    bBringBackAlert = false;
    bBringBackAlert_Alpha = false;
    fBringBack_Alert_TotTime = 1.5f;
    bShowMissionTapToContinue = false;
}

// A missing key is created with its default, so the waits have a stored start from the first run on.
void KRX_GameView::restoreVideoAndMoreGamesTimers() {
    KRX_Preference& prefs = *KRX_Preference::getInstance();
    if (prefs._isKey_AlreadyPresent(KRX_Constants::playerPref_rewardedTimeInterVal)) {
        KRX_Constants::REWARD_VIDEO_TOTAL_TIME =
            prefs._Get(KRX_Constants::playerPref_rewardedTimeInterVal, KRX_Constants::REWARD_VIDEO_TOTAL_TIME);
        dRewardedVideoLastShowTimeIntervelMin = KRX_Constants::REWARD_VIDEO_TOTAL_TIME;
    } else {
        dRewardedVideoLastShowTimeIntervelMin = KRX_Constants::REWARD_VIDEO_TOTAL_TIME;
        prefs._Set(KRX_Constants::playerPref_rewardedTimeInterVal, KRX_Constants::REWARD_VIDEO_TOTAL_TIME);
    }
    auto lastShow = [&](const char* key, double& into) {
        if (prefs._isKey_AlreadyPresent(key))
            into = prefs._Get(key, 0);
        else
            prefs._Set(key, 0);
    };
    lastShow(KRX_Constants::playerPref_RewardedVideoLastShow, dRewardedVideoLastShowIntervelSec);
    lastShow(KRX_Constants::playerPref_RewardedVideoLastShow_Shop, dRewardedVideoLastShowIntervelSecShop);
    bNewBadgeInMoreGames = prefs._Get(KRX_Constants::playerPref_isNewBadgeMoreGamesHomeScreenShown, 1) == 0 ||
                           canEnable_NewBadge_in_MoreGames_HomeScreen();
    const float now = float(currentTimeSecs());
    if (prefs._isKey_AlreadyPresent(KRX_Constants::playerPref_MoregamesLastShow)) {
        dMoregamesLastShownIntervalTimeSec = prefs._Get(KRX_Constants::playerPref_MoregamesLastShow, now);
    } else {
        prefs._Set(KRX_Constants::playerPref_MoregamesLastShow, now);
        dMoregamesLastShownIntervalTimeSec = now;
    }
    didClickMoreGames = prefs._Get(KRX_Constants::playerPref_didClickMoreGames, 0);
    feedShareTime = int64_t(prefs._Get(KRX_Constants::playerPref_feedLastShareTime, 0.0f));
}
