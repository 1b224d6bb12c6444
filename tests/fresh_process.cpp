// What a test program's process holds between its tests, put back as a fresh process holds it. The game
// boots once a process and keeps much of its state in statics; a test program runs many tests, and many
// boot the game, one after another in the one process.

#include "fresh_process.h"

#include <functional>
#include <type_traits>
#include <vector>

#include "content/content_run.h"
#include "content/obj_catalogue.h"
#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants_keys.h"
#include "core/constants_live.h"
#include "core/constants_paths.h"
#include "core/constants_texts.h"
#include "core/constants_tuning.h"
#include "core/file_reading.h"
#include "core/hero_owned_state.h"
#include "core/hero_tables_state.h"
#include "core/preference.h"
#include "economy/game_view_shop_state.h"
#include "economy/lucky_wheel.h"
#include "economy/save_me.h"
#include "economy/shop_screen.h"
#include "economy/startup_alerts.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "missions/game_view_map_state.h"
#include "missions/map_level_cam_move.h"
#include "missions/map_screen.h"
#include "robbers/ai_player.h"
#include "robbers/surprise_ai_player.h"
#include "run/hero_run_flags.h"
#include "screens/back_key.h"
#include "screens/chase_end.h"
#include "screens/daily_challenge_screen.h"
#include "screens/home_screen.h"
#include "screens/menu_screen.h"
#include "screens/mission_end.h"
#include "screens/settings_screen.h"
#include "social/achievements.h"
#include "social/game_view_social_state.h"
#include "social/leader_board_alert.h"
#include "social/rate_it.h"
#include "streets/anim_states_cntrler.h"
#include "streets/game_intro.h"
#include "ui/canvas_manager.h"
#include "ui/collection_anim.h"
#include "ui/game_view_canvases.h"
#include "ui/game_view_hud_widgets.h"
#include "ui/game_view_state.h"
#include "ui/pause_alert_script.h"
#include "ui/pickup_anim_script.h"
#include "ui/tutorial_hand_tap_script.h"

namespace freshprocess {

namespace {

// Each kept static with the value it had before the first test.
class Kept {
public:
    // Registers any number of values in one call: the fold over the comma operator runs add() on
    // them from left to right, so keep(a, b) stores two separate restores, a's first. The
    // parameters are non-const references, so a temporary does not bind and the variable itself is
    // reached, not a copy of it. The element types may differ within one call.
    template <class... T>
    void operator()(T&... values) {
        (add(values), ...);
    }
    // A value behind a getter and a setter.
    template <class Get, class Set>
    void byAccess(Get get, Set set) {
        // The initialiser start = get() runs here, once, while the setter runs at each restore. If
        // get() gives 2 now and a test later sets 0, restore() calls set(2). Use this where the
        // variable cannot be named directly. Whatever the setter does besides storing the value
        // also happens at each reset.
        restores_.push_back([set, start = get()] { set(start); });
    }
    // Replays the stored restores in the order they were registered. It is const and uses nothing
    // up, so it can run after one test after another from the same start values. With nothing
    // registered it does nothing, which is why keepStartState() has to come before the first
    // reset().
    void restore() const {
        for (const auto& r : restores_) r();
    }

private:
    // The closure outlives this call, so what it refers to must live as long as the process, as
    // statics do. Capturing the reference parameter by reference binds to the static itself, not
    // to the parameter, and stays valid after add() returns. Do not pass a local variable of a
    // test.
    template <class T>
    void add(T& value) {
        // The test is made at compile time, so the copying branch is never compiled for a
        // move-only type. An int that is 0 now and 7 after a test goes back to 0. A
        // std::unique_ptr takes the other branch and becomes null whatever it held now. The copied
        // start is const inside its closure, so it is copied out, not moved, and serves the next
        // reset too. A copied raw pointer brings back the address only, not the state of what it
        // points at.
        if constexpr (std::is_copy_assignable_v<T>)
            restores_.push_back([&value, start = value] { value = start; });
        else
            restores_.push_back([&value] { value = T{}; });  // what cannot be copied starts empty
    }
    // One closure for each registered value, with the value's type hidden inside it, so that ints,
    // strings and pointers can share one list. std::function needs closures that can be copied,
    // which is why add() stores a start value only for types that can be copied. Entries are only
    // ever appended, so this order is also the order of writing back.
    std::vector<std::function<void()>> restores_;
};

// The one set of start values, shared by keepStartState(), which fills it, and reset(), which
// replays it.
Kept& kept() {
    // Built on the first call, so it does not depend on the order in which the static objects of
    // different source files are initialised.
    static Kept k;
    // Returned by reference: registrations made on a copy would be lost, and reset() would then
    // find an empty list.
    return k;
}

// The engine's world-wide settings that a scene or a test may change.
void keepEngineState(Kept& keep) {
    using eng::RenderSettings;
    // These can be assigned directly, so they go through the plain form and are copied one by one.
    // A scene that turns fog on and moves its start and end would otherwise pass its fog to the
    // next test, even one that builds a scene without naming any fog.
    keep(RenderSettings::fog, RenderSettings::fogColor, RenderSettings::fogStart, RenderSettings::fogEnd,
         RenderSettings::ambientSky, RenderSettings::ambientGround, RenderSettings::sky);
    // The level is reached through a getter and a setter only, so the two functions themselves are
    // passed, not the result of a call. byAccess() reads the level now and calls setLevel at each
    // reset. At that point reset() has already shut the engine down, so setLevel has to work with
    // no engine running.
    keep.byAccess(eng::Quality::level, eng::Quality::setLevel);
}

// The game's statics, by the struct or namespace that declares them: every one that is not const (the
// game library's data symbols, `nm -C`). A static added to the game belongs here too.
void keepGameState(Kept& keep) {
    // From here on, a static left out still compiles and simply carries its last value into the
    // next test, while one that is renamed or removed stops the build. When a static is added to
    // one of these types, add it to that type's group. The order inside a group carries no
    // meaning, because each restore writes its own variable from its own copy.
    keep(CanvasManager::canvasList, CanvasManager::isDebugEnabled);
    // A test can end in the middle of a scroll, with isScrolling set and scrollTimer part of the
    // way to scrollDuration. These go back in the same reset as srcY and destY, so the next test
    // does not begin with half of an old movement. ShopScreenManager has five statics with these
    // same names, which are other variables and are kept in its own group.
    keep(ChaseEndManager::AttemptCount, ChaseEndManager::CaughtContent, ChaseEndManager::CaughtCount,
         ChaseEndManager::CaughtListScroll, ChaseEndManager::CaughtScrollRT, ChaseEndManager::Chs_Attempt,
         ChaseEndManager::Chs_Caught, ChaseEndManager::Chs_CoinCntImg, ChaseEndManager::Chs_CoinCount,
         ChaseEndManager::Chs_Distance, ChaseEndManager::Chs_DistanceNumber, ChaseEndManager::Chs_KeyCount,
         ChaseEndManager::Chs_LifeCount, ChaseEndManager::Chs_Meters, ChaseEndManager::Chs_Score,
         ChaseEndManager::Chs_ScoreNumber, ChaseEndManager::Chs_WatchVideoCoinCnt,
         ChaseEndManager::Chs_WatchVideoCoinCntImg, ChaseEndManager::Lb_Caught, ChaseEndManager::Lb_Friends,
         ChaseEndManager::Lb_TopChase, ChaseEndManager::destY, ChaseEndManager::gameViewOBJ,
         ChaseEndManager::isScrolling, ChaseEndManager::scrollDuration, ChaseEndManager::scrollTimer,
         ChaseEndManager::srcY, ChaseEndManager::tabLabels);
    // Both the tab and DailyChallengeTabCloned are listed, since a copy made during a test belongs
    // to that test's scene. Where such a static is a pointer, the object behind it has been
    // destroyed by the time the restore runs, and only the start value is safe to find in it
    // afterwards.
    keep(DailyChallengeScreenEvents::DailyChallengeTab, DailyChallengeScreenEvents::DailyChallengeTabCloned,
         DailyChallengeScreenEvents::ParentForDailyChallengeCloneTab, DailyChallengeScreenEvents::pDailyAnim,
         DailyChallengeScreenEvents::terrain);
    // A single flag, but one that lasts for the whole process. If a test leaves it true and it
    // began false, the next test would start with the intro already counted as over.
    keep(GameIntro::bIntroOver);
    // The numbered names, YellowWord1 to YellowWord7, wd1 to wd7 and count1 to count3, are
    // separate variables and not elements of an array, so each one has to be named here. An eighth
    // word would not be covered by the seven already listed. The same holds for the canvases:
    // there is one entry for each static, and no walk over CanvasManager::canvasList stands in for
    // them.
    keep(GameViewCanvases::A_DescriptionTxt, GameViewCanvases::AchievementAlertCanvas,
         GameViewCanvases::AchievementTitleTxt, GameViewCanvases::AllShareAlert, GameViewCanvases::AskFriendsCanvas,
         GameViewCanvases::BBCanvas, GameViewCanvases::ChallengeMsnCanvas, GameViewCanvases::ChaseEndCanvas,
         GameViewCanvases::ChaseTapToContinue, GameViewCanvases::DailyChallengeScreenCanvas,
         GameViewCanvases::EditNickNameCanvas, GameViewCanvases::GameCanvas, GameViewCanvases::HandTapCanvas,
         GameViewCanvases::HomeScreenCanvas, GameViewCanvases::LeaderBoardCanvasAlert, GameViewCanvases::MailBoxCanvas,
         GameViewCanvases::MapScreenCanvas, GameViewCanvases::MenuScreenCanvas, GameViewCanvases::MissionEndCanvas,
         GameViewCanvases::MissionInfoCanvas, GameViewCanvases::MoreGamesCanvas, GameViewCanvases::Msn_DoubleCollection,
         GameViewCanvases::Msn_SingleCollection, GameViewCanvases::Msn_TripleCollection,
         GameViewCanvases::NoInternetConnectionAlert, GameViewCanvases::NoMoreLivesCanvas,
         GameViewCanvases::PauseAlertCanvas, GameViewCanvases::PauseButtonCanvas, GameViewCanvases::PickupAnimCanvas,
         GameViewCanvases::RateItAlertCanvas, GameViewCanvases::SaveMeAlertCanvas, GameViewCanvases::SendLifeCanvas,
         GameViewCanvases::SettingsCanvas, GameViewCanvases::ShopScreenCanvas, GameViewCanvases::SplPowerShowingCanvas,
         GameViewCanvases::StartupAlertCanvas, GameViewCanvases::ToastCanvas, GameViewCanvases::Tst_Text,
         GameViewCanvases::TutorialHandTapCanvas, GameViewCanvases::WordFindingCanvas, GameViewCanvases::YellowWord1,
         GameViewCanvases::YellowWord2, GameViewCanvases::YellowWord3, GameViewCanvases::YellowWord4,
         GameViewCanvases::YellowWord5, GameViewCanvases::YellowWord6, GameViewCanvases::YellowWord7,
         GameViewCanvases::count1, GameViewCanvases::count2, GameViewCanvases::count3,
         GameViewCanvases::noInternetAlert_Description, GameViewCanvases::noInternetAlert_Heading,
         GameViewCanvases::noInternetAnim, GameViewCanvases::wd1, GameViewCanvases::wd2, GameViewCanvases::wd3,
         GameViewCanvases::wd4, GameViewCanvases::wd5, GameViewCanvases::wd6, GameViewCanvases::wd7);
    // An entry that stands for several things, such as YellowTextAry or WordDocks, is still one
    // value to keep() and is copied and put back as a whole. If its elements are pointers, only
    // the addresses are copied. Members that come as a numbered set, such as Triple_Tick1 to
    // Triple_Tick3, need an entry each. coinCount here is not the coinCount of HomeScreenManager
    // or MapScreenManager.
    keep(GameViewHudWidgets::ArrowPicForDemo, GameViewHudWidgets::BBDemo_TapToContinueTxt, GameViewHudWidgets::BB_Arrow,
         GameViewHudWidgets::BB_CollectionImg, GameViewHudWidgets::BB_HeaderHeroFace, GameViewHudWidgets::BB_HeroFace,
         GameViewHudWidgets::BB_HeroLifePercent, GameViewHudWidgets::BB_HeroNameText,
         GameViewHudWidgets::BB_HeroineFace, GameViewHudWidgets::BB_ItemRect, GameViewHudWidgets::BB_MapCollection,
         GameViewHudWidgets::BB_MapDistance, GameViewHudWidgets::BB_MapDock, GameViewHudWidgets::BB_Tick,
         GameViewHudWidgets::BB_Timer, GameViewHudWidgets::BB_header, GameViewHudWidgets::BB_heroGreenBar,
         GameViewHudWidgets::BB_heroRedBar, GameViewHudWidgets::BB_heroineFaceRect, GameViewHudWidgets::BB_mapArrowRect,
         GameViewHudWidgets::BringBackDemoBlue, GameViewHudWidgets::ChallengeCoinCount,
         GameViewHudWidgets::ChallengeCoinImage, GameViewHudWidgets::ChallengeCoinTintImg,
         GameViewHudWidgets::ChallengeCountTxt, GameViewHudWidgets::ChallengeImg, GameViewHudWidgets::ChallengeMsnCount,
         GameViewHudWidgets::ChallengeMsnImg, GameViewHudWidgets::ChallengeMsnTag, GameViewHudWidgets::ChaseCoinImg,
         GameViewHudWidgets::ChaseTintImg, GameViewHudWidgets::Double_CountVsTarget1,
         GameViewHudWidgets::Double_CountVsTarget2, GameViewHudWidgets::Double_Tick1, GameViewHudWidgets::Double_Tick2,
         GameViewHudWidgets::EnemyFace, GameViewHudWidgets::EnemyFaceImg, GameViewHudWidgets::EnemyLifeBar,
         GameViewHudWidgets::EnemyLifeRedBar, GameViewHudWidgets::GreyLayForDemo, GameViewHudWidgets::HandTapParent,
         GameViewHudWidgets::HeroFaceImg, GameViewHudWidgets::PauseBtnInGameScreen, GameViewHudWidgets::SeeMaptxt,
         GameViewHudWidgets::Single_CountVsTarget, GameViewHudWidgets::TalkCloud, GameViewHudWidgets::TalkingTxt,
         GameViewHudWidgets::Triple_CountVsTarget1, GameViewHudWidgets::Triple_CountVsTarget2,
         GameViewHudWidgets::Triple_CountVsTarget3, GameViewHudWidgets::Triple_Tick1, GameViewHudWidgets::Triple_Tick2,
         GameViewHudWidgets::Triple_Tick3, GameViewHudWidgets::WF_Header, GameViewHudWidgets::WF_Heading,
         GameViewHudWidgets::WF_HeroFace, GameViewHudWidgets::WF_HeroLifePercent, GameViewHudWidgets::WF_LifeBarHero,
         GameViewHudWidgets::WF_LifeBarHeroRed, GameViewHudWidgets::WF_NickName, GameViewHudWidgets::WF_TimeCount,
         GameViewHudWidgets::WordDocks, GameViewHudWidgets::WordDocksParentRect,
         GameViewHudWidgets::WordFindingPickupText, GameViewHudWidgets::YellowTextAry, GameViewHudWidgets::coinCount,
         GameViewHudWidgets::distanceBetweenTxt, GameViewHudWidgets::headingTxt, GameViewHudWidgets::heroLifeBar,
         GameViewHudWidgets::heroLifeRedBar, GameViewHudWidgets::lifebarHeroTxt, GameViewHudWidgets::lifebarRobberTxt,
         GameViewHudWidgets::nickNameTxt, GameViewHudWidgets::robberNameTxt, GameViewHudWidgets::scoreTxt);
    // nDailyChallengeCurIndex and nDailyChallengeCount go back in the same pass, so the next test
    // cannot meet an index from one run beside a count from another. The same goes for
    // bMapButtonAnim and fMapBtnAnimTimeInter: a flag put back without its time, or the time
    // without its flag, would be a state that no fresh process starts in.
    keep(GameViewMapState::bDailyChallenge, GameViewMapState::bLuckyWheel,
         GameViewMapState::bLuckywheelAddingAnimEnabled, GameViewMapState::bMapButtonAnim,
         GameViewMapState::bStartAnimMapBtn, GameViewMapState::fMapBtnAnimTimeInter,
         GameViewMapState::nDailyChallengeCount, GameViewMapState::nDailyChallengeCurIndex,
         GameViewMapState::pAnim_NoSpin);
    // Many of these are flags with a time beside them, such as bLowEnergy_Hero and
    // fLowEnergy_Hero_StrtTime, and both halves have to go back. A time is only of use against the
    // clock of the run that took it: with 95 left over and a new clock at 3, the time passed would
    // come out as -92. nScreenMode, nPrevScreenMode and nBeforePrevScreenMode likewise belong
    // together, or the next test would begin with the screen history of the last one.
    keep(GameViewShellState::BB_mapItem, GameViewShellState::CS_hero_anim,
         GameViewShellState::CallGetScoreFunction_Action, GameViewShellState::ChangedLanguageIdx,
         GameViewShellState::Character_Buy_Coins, GameViewShellState::Character_DisplayOrder,
         GameViewShellState::Character_DisplayString, GameViewShellState::DistanceExceedCanvas,
         GameViewShellState::Double_TargetImg1, GameViewShellState::Double_TargetImg2,
         GameViewShellState::HS_selectionCamera, GameViewShellState::HSbtn_start_tym,
         GameViewShellState::HScam_cur_angle, GameViewShellState::HScam_move_tym, GameViewShellState::HScam_start_angle,
         GameViewShellState::MissionInfo, GameViewShellState::Single_TargetImg, GameViewShellState::SplPowerIcon1,
         GameViewShellState::SplPowerIcon1Rect, GameViewShellState::SplPowerIcon2,
         GameViewShellState::SplPowerIcon2Rect, GameViewShellState::SplPowerIcon3,
         GameViewShellState::SplPowerIcon3Rect, GameViewShellState::SplPowerTimeText1,
         GameViewShellState::SplPowerTimeText2, GameViewShellState::SplPowerTimeText3,
         GameViewShellState::Triple_TargetImg1, GameViewShellState::Triple_TargetImg2,
         GameViewShellState::Triple_TargetImg3, GameViewShellState::ang_btwn_Characters, GameViewShellState::array_size,
         GameViewShellState::audioclipLength, GameViewShellState::audioclipstartTime, GameViewShellState::bAbortAlert,
         GameViewShellState::bAchievementAlert, GameViewShellState::bBoostUpgradeAnim,
         GameViewShellState::bBringBackAlert, GameViewShellState::bBringBackAlert_Alpha,
         GameViewShellState::bBringBackDemoTapToContinueAlert, GameViewShellState::bCanLanguageWindowLoadingDraw,
         GameViewShellState::bCanShowAdd, GameViewShellState::bCatchMode_End, GameViewShellState::bChaseLockedAlert,
         GameViewShellState::bCoinWatchVideoEnable, GameViewShellState::bCoinWatchVideo_Sound,
         GameViewShellState::bDailyChallenge_GiftAddingAnim, GameViewShellState::bDailyChallenge_HandAnimEnabled,
         GameViewShellState::bDirMapBlink, GameViewShellState::bFBbtnClick, GameViewShellState::bGameUpdateAlert,
         GameViewShellState::bGoogleLbbtnClick, GameViewShellState::bHS_about, GameViewShellState::bHS_allshare,
         GameViewShellState::bHS_asklife, GameViewShellState::bHS_mailbox, GameViewShellState::bHS_moregames,
         GameViewShellState::bHS_sendlife, GameViewShellState::bHS_settings, GameViewShellState::bInappAlert,
         GameViewShellState::bIsEnglishLanguage, GameViewShellState::bIsJapanese,
         GameViewShellState::bIsShowGPluseLoginAlert, GameViewShellState::bLeaderBoardbtnClick,
         GameViewShellState::bLowEnergy_Enemy, GameViewShellState::bLowEnergy_Hero,
         GameViewShellState::bNewBadgeInMoreGames, GameViewShellState::bNickNameHandTap,
         GameViewShellState::bNoInternetAlert, GameViewShellState::bNoMoreLiveAlert,
         GameViewShellState::bOutOfEnergyTextAlert, GameViewShellState::bRestoreEnabled,
         GameViewShellState::bShowHomeScreenAd, GameViewShellState::bShowLanguageWindow,
         GameViewShellState::bShowMissionTapToContinue, GameViewShellState::bSkipButNeeded,
         GameViewShellState::bSuriviveRewardedVideoAvailable, GameViewShellState::btn_DestinationAngle,
         GameViewShellState::btn_SourceAngle, GameViewShellState::canScrollInMenuScreen,
         GameViewShellState::centre_character, GameViewShellState::characters_List, GameViewShellState::coin_curve,
         GameViewShellState::coin_move_tym, GameViewShellState::coin_tmp_tym, GameViewShellState::dest_angle,
         GameViewShellState::enemyAngle, GameViewShellState::fAbtTexY,
         GameViewShellState::fBringBack_Alert_Alpha_StartTime, GameViewShellState::fBringBack_Alert_StrtTime,
         GameViewShellState::fBringBack_Alert_TotTime, GameViewShellState::fBringBack_Demo__TaptoContinue_StartTime,
         GameViewShellState::fCatchMode_StartTime, GameViewShellState::fChaseLockAlert_StartTime,
         GameViewShellState::fChaseNewTap_StrtTime, GameViewShellState::fCoinWatchVideoPrevVal,
         GameViewShellState::fCoinWatchVideo_HandTap_StrtTime, GameViewShellState::fDirMapBlink_StartTime,
         GameViewShellState::fDirMapDist, GameViewShellState::fGcCollectStrtTime,
         GameViewShellState::fLowEnergy_Enemy_StrtTime, GameViewShellState::fLowEnergy_Hero_StrtTime,
         GameViewShellState::fLuckyWheel_HandTap_StrtTime, GameViewShellState::fMissionNewTap_StrtTime,
         GameViewShellState::fNewBadgeAnimStrtTime, GameViewShellState::fOutOfEnergyTextAlert_StrtTime,
         GameViewShellState::fSaveMeTextFillingCurTime, GameViewShellState::fling_dest_angle,
         GameViewShellState::heroSelection_onGUICam, GameViewShellState::is3dObjNeeded,
         GameViewShellState::menu_btn_rotAng, GameViewShellState::mov_btn, GameViewShellState::nAlertWin,
         GameViewShellState::nArrowAnimType, GameViewShellState::nBeforePrevScreenMode,
         GameViewShellState::nCountDownNum, GameViewShellState::nDailyChallenge_GiftIdx,
         GameViewShellState::nHealth_hero, GameViewShellState::nHelath_Enemy, GameViewShellState::nPrevScreenMode,
         GameViewShellState::nPurchaseType, GameViewShellState::nScreenMode, GameViewShellState::nSizeAlertText,
         GameViewShellState::nSizeDistanceExceeded, GameViewShellState::nSizeOutOfEnergy,
         GameViewShellState::nSizeTimeUp, GameViewShellState::pAnim_MissionCompleted_star1,
         GameViewShellState::pAnim_MissionCompleted_star2, GameViewShellState::pAnim_MissionCompleted_star3,
         GameViewShellState::pFps, GameViewShellState::pGetCompleted, GameViewShellState::pHero,
         GameViewShellState::pKrxDispProp, GameViewShellState::pKrx_Lable, GameViewShellState::pKrx_Textures,
         GameViewShellState::pLeaderBoard, GameViewShellState::pLuckyWheel, GameViewShellState::pMapObj,
         GameViewShellState::pMissionInfo_TextureName, GameViewShellState::pMissionLevelComplitedInfo,
         GameViewShellState::pMoregame, GameViewShellState::pOnGUI_3dObj_Camera, GameViewShellState::pOnGui_3dObj_Hero,
         GameViewShellState::pRateit, GameViewShellState::pRefreshFBlistAction, GameViewShellState::pSpdParams,
         GameViewShellState::playing_character, GameViewShellState::previousLanguageIdx,
         GameViewShellState::ready_character_idx, GameViewShellState::rect_BB_DirMapEnemy,
         GameViewShellState::rect_Game_ChaseHeader, GameViewShellState::rect_HeroHealthBar,
         GameViewShellState::rect_MultipleCollectionItemImg, GameViewShellState::sAlertText,
         GameViewShellState::sBringBackAlertText, GameViewShellState::sBringBackDemoText,
         GameViewShellState::selectedLanguage, GameViewShellState::selected_character, GameViewShellState::source_angle,
         GameViewShellState::strDeviceID, GameViewShellState::strNickName, GameViewShellState::terrianObj,
         GameViewShellState::timeTorRefreshFBlistDict);
    // For coins, keys and lives there is a source and a destination, such as
    // nPurchaseWindow_Anim_Coin_Src and nPurchaseWindow_Anim_Coin_Des, and a scroll flag. Putting
    // back only the flag would leave the old end values for whatever reads them next. The three
    // dRewardedVideoLastShowIntervelSec, dRewardedVideoLastShowIntervelSecShop and
    // dRewardedVideoLastShowTimeIntervelSec have nearly the same name but are three variables, so
    // do not merge them as duplicates.
    keep(GameViewShopState::bLikeReGamePage, GameViewShopState::bMoreGameEnableInPurchaseWindow,
         GameViewShopState::bPurchaseWindow_CoinCountScroll, GameViewShopState::bPurchaseWindow_KeyAdd,
         GameViewShopState::bPurchaseWindow_KeyCountScroll, GameViewShopState::bPurchaseWindow_LifeAdd,
         GameViewShopState::bPurchaseWindow_LifeCountScroll, GameViewShopState::bPurchaseWindow_coinAdd,
         GameViewShopState::bRewardedVideoTimeUp, GameViewShopState::dMoregamesLastShownIntervalTimeSec,
         GameViewShopState::dRewardedVideoLastShowIntervelSec, GameViewShopState::dRewardedVideoLastShowIntervelSecShop,
         GameViewShopState::dRewardedVideoLastShowTimeIntervelMin,
         GameViewShopState::dRewardedVideoLastShowTimeIntervelSec, GameViewShopState::didClickMoreGames,
         GameViewShopState::fMoreGamesClickedTime, GameViewShopState::nPurchaseWindow_Anim_Coin_Des,
         GameViewShopState::nPurchaseWindow_Anim_Coin_Src, GameViewShopState::nPurchaseWindow_Anim_Key_Des,
         GameViewShopState::nPurchaseWindow_Anim_Key_Src, GameViewShopState::nPurchaseWindow_Anim_Life_Des,
         GameViewShopState::nPurchaseWindow_Anim_Life_Src, GameViewShopState::startLuckyWheelHighlight);
    // The sharing flags come in pairs, such as canfbShare and isPendingfbShare, with a time such
    // as fbShareTime for most of them. A pending flag that outlived its test could let the next
    // test carry on with a share it never began. Where a list or dictionary such as listAskLife or
    // dictAskReqID is a standard container, its start contents are held in a copy of their own, so
    // filling the live one does not change what is restored.
    keep(GameViewSocialState::FireBaseStarted, GameViewSocialState::bCanGetScoreFrmInternet,
         GameViewSocialState::bFBLBglobal, GameViewSocialState::bFeedInviteFriendAlert,
         GameViewSocialState::bHS_FBbtnClick, GameViewSocialState::bHS_like,
         GameViewSocialState::bProcessDeleteAppReqCall, GameViewSocialState::bShowNickName,
         GameViewSocialState::bleaderboardHSbtnClick, GameViewSocialState::bnormalFeedShare,
         GameViewSocialState::canfbShare, GameViewSocialState::caninstaShare, GameViewSocialState::canmailShare,
         GameViewSocialState::canpostFeedStory, GameViewSocialState::cansmsShare, GameViewSocialState::cantwitterShare,
         GameViewSocialState::canwhatsappShare, GameViewSocialState::currentPage,
         GameViewSocialState::dMailBoxisLoading, GameViewSocialState::decodedTex, GameViewSocialState::dictAskReqID,
         GameViewSocialState::dictSendReqID, GameViewSocialState::fLeaderBoard_Chase_LastUpdatedTime,
         GameViewSocialState::fLeaderBoard_Mission_LastUpdatedTime, GameViewSocialState::fLoadingStrtTime,
         GameViewSocialState::fLoadingTotTime, GameViewSocialState::fbLogInTxt, GameViewSocialState::fbShareTime,
         GameViewSocialState::fbTagableFriends, GameViewSocialState::feedChaseScore,
         GameViewSocialState::feedElementLoading, GameViewSocialState::feedLeveld, GameViewSocialState::feedLoadingTime,
         GameViewSocialState::feedShareTime, GameViewSocialState::feedString, GameViewSocialState::feedTagkeys,
         GameViewSocialState::feedType, GameViewSocialState::instaShareTime,
         GameViewSocialState::isFbFriendListCompleted, GameViewSocialState::isPendingfbShare,
         GameViewSocialState::isPendinginstaShare, GameViewSocialState::isPendingmailShare,
         GameViewSocialState::isPendingsmsShare, GameViewSocialState::isPendingtwitterShare,
         GameViewSocialState::isPendingwhatsappShare, GameViewSocialState::listAskLife,
         GameViewSocialState::listAskSend, GameViewSocialState::listSendLife, GameViewSocialState::mailShareTime,
         GameViewSocialState::nCurBustedBadgeIdx, GameViewSocialState::nCurBustedFaceIdx,
         GameViewSocialState::nGameoverScrollType, GameViewSocialState::nLeaderBoard_Chase_DispState,
         GameViewSocialState::nLeaderBoard_Mission_DispState, GameViewSocialState::nMC_ScrollType,
         GameViewSocialState::pAnim_feedinvite, GameViewSocialState::pAnim_permission,
         GameViewSocialState::pAnim_postalert, GameViewSocialState::pKRX_ScrollData_GameOver_Fb,
         GameViewSocialState::pKRX_ScrollData_GameOver_Topchase, GameViewSocialState::pKRX_ScrollData_MC_FbFriends,
         GameViewSocialState::pKRX_ScrollData_MC_FbGlobal, GameViewSocialState::shareMsg,
         GameViewSocialState::shareTitle, GameViewSocialState::showFriendListError, GameViewSocialState::showLoading,
         GameViewSocialState::showNetworkError, GameViewSocialState::showPartialLoading,
         GameViewSocialState::smsShareTime, GameViewSocialState::taggableFriendsString, GameViewSocialState::tex,
         GameViewSocialState::twitterShareTime, GameViewSocialState::userProfilePicDict,
         GameViewSocialState::whatsappShareTime);
    // GameViewShellState has a Character_DisplayOrder as well. They are two statics, and each
    // group puts back its own.
    keep(HeroDataTables::Character_DisplayOrder);
    // Where these are raw pointers, the restore puts the first address back but deletes nothing:
    // freeing what a test's boot allocated is not the work of this list. If they begin null, code
    // that checks for null before creating the object will create it again in the next test.
    keep(HeroOwnedObjects::currentLang, HeroOwnedObjects::pGetMissionInfo, HeroOwnedObjects::pKrxTranslator);
    // These flags describe how far a run has got, and a test may stop at any point in it. A
    // bGameOver, bLevelFailed or bPauseButton left set would make the next run begin as if it had
    // ended or been paused. userInputQueue is kept whole, so input that one test queued and did
    // not use up does not steer the hero of the next.
    keep(HeroRunFlags::AI_shadow_projector, HeroRunFlags::CoinBlue_3X, HeroRunFlags::CoinOrange_2X,
         HeroRunFlags::CoinYellow, HeroRunFlags::Hero_shadow_projector, HeroRunFlags::Hero_shadow_projector1,
         HeroRunFlags::bAIplayerStart, HeroRunFlags::bAcceleroMeterEnabled, HeroRunFlags::bBagInHeroinHand,
         HeroRunFlags::bBagMovingInCurve, HeroRunFlags::bCamStartFollow, HeroRunFlags::bGameOver,
         HeroRunFlags::bKickAnimCanEnable, HeroRunFlags::bKickAnimMissed, HeroRunFlags::bKickObjMoving,
         HeroRunFlags::bKickWithinAnimRange, HeroRunFlags::bKickobjCanMove, HeroRunFlags::bLevelFailed,
         HeroRunFlags::bLevelUp, HeroRunFlags::bMissionIntro, HeroRunFlags::bPauseButton,
         HeroRunFlags::bPickObjSelected, HeroRunFlags::bPickdObjCanThrow, HeroRunFlags::bRobbingSceneFinished,
         HeroRunFlags::bStrtButton, HeroRunFlags::bThrowObjCanMove, HeroRunFlags::bThrowObjMoving,
         HeroRunFlags::bThrwObjPicked, HeroRunFlags::bkickObjFly, HeroRunFlags::fLastFPSTick,
         HeroRunFlags::fTimeFrObjDiffculty, HeroRunFlags::fTime_CamJoint, HeroRunFlags::fTime_robbScene,
         HeroRunFlags::fdist_robbingscene, HeroRunFlags::nPixelFrTouchCalc, HeroRunFlags::nUserInput,
         HeroRunFlags::startFrame, HeroRunFlags::userInputQueue);
    // LuckyWheelCount and luckyWheelCount differ only in the case of their first letter. They are
    // two variables, and both must stay in the list. LeaderBoardAnimOBJ and LeaderBoardTint exist
    // in MenuScreenManager too and are kept there separately. As with the other screens, what a
    // test's scene stored here must not be found by a test that has not built that screen.
    keep(HomeScreenManager::AnimStartTime, HomeScreenManager::ChaseBtn, HomeScreenManager::ChaseBtnNew,
         HomeScreenManager::ChaseBtnNewText, HomeScreenManager::ChaseUnlockedAlert,
         HomeScreenManager::DailyChallengeBtn, HomeScreenManager::ExitAlert, HomeScreenManager::ExitAlertCancel,
         HomeScreenManager::ExitAlertDesc, HomeScreenManager::ExitAlertOk, HomeScreenManager::FreeLivesBtn,
         HomeScreenManager::HandTapObjChase, HomeScreenManager::HandTapObjDailyChal,
         HomeScreenManager::HandTapObjLuckyWheel, HomeScreenManager::HandTapObjMission,
         HomeScreenManager::LeaderBoardAnimOBJ, HomeScreenManager::LeaderBoardTint, HomeScreenManager::LuckyWheelBtn,
         HomeScreenManager::LuckyWheelCount, HomeScreenManager::LuckyWheenAnimImg, HomeScreenManager::MissionBtn,
         HomeScreenManager::MoreGamesNew, HomeScreenManager::MoreGamesNewText, HomeScreenManager::UnlockToast,
         HomeScreenManager::UnlockToastImg, HomeScreenManager::UnlockToastText, HomeScreenManager::UnlockToastTime,
         HomeScreenManager::UpdateAlert, HomeScreenManager::UpdateAlertBtnText, HomeScreenManager::UpdateAlertText,
         HomeScreenManager::animWheelTransform, HomeScreenManager::bLuckyWheelAnim, HomeScreenManager::chaseText,
         HomeScreenManager::coinCount, HomeScreenManager::dailychallengeText, HomeScreenManager::gameViewObj,
         HomeScreenManager::heartTransform, HomeScreenManager::isShowHomePanel, HomeScreenManager::keyCount,
         HomeScreenManager::lifeCount, HomeScreenManager::luckyWheelAnimTimer, HomeScreenManager::luckyWheelCount,
         HomeScreenManager::luckyWheelTransform, HomeScreenManager::menuText, HomeScreenManager::missionText,
         HomeScreenManager::shopText);
    // AI_PlayerCurPos and AI_PlayerprevPos go back together. If only the current position were
    // restored, a step worked out as current minus previous would span two tests: 0 minus an old
    // 120 is -120 in a single frame. KRX_SurpriseAIplayer has statics of the same two names, kept
    // in its own group.
    keep(KRX_AIPlayer::AI_DestinationOffset, KRX_AIPlayer::AI_Headforshadow, KRX_AIPlayer::AI_Player,
         KRX_AIPlayer::AI_PlayerCurPos, KRX_AIPlayer::AI_PlayerObj, KRX_AIPlayer::AI_PlayerprevPos,
         KRX_AIPlayer::AI_Wrist, KRX_AIPlayer::AI_animPointVec, KRX_AIPlayer::AI_animPointVec_Spline,
         KRX_AIPlayer::AI_bGameOver, KRX_AIPlayer::AI_bNxtPathAvail, KRX_AIPlayer::AI_bSelectDataFrMovingBWPath,
         KRX_AIPlayer::AI_crossProductVal, KRX_AIPlayer::AI_fDistBw2Points, KRX_AIPlayer::AI_fprevOffet,
         KRX_AIPlayer::AI_movingDirOfPlayer, KRX_AIPlayer::AI_nextExpectedPos, KRX_AIPlayer::AI_offset_Laneoffset,
         KRX_AIPlayer::AI_prevAnimpointVec, KRX_AIPlayer::ObjListInCurPathOfAIPlayer, KRX_AIPlayer::bAttacked,
         KRX_AIPlayer::bRobberDisconnect, KRX_AIPlayer::bRobberHighSpd, KRX_AIPlayer::bUTurnAnimationPlaying,
         KRX_AIPlayer::dAttackedStartTime, KRX_AIPlayer::dAttackedTotTime, KRX_AIPlayer::fAvgVelocity,
         KRX_AIPlayer::fCurVelocity, KRX_AIPlayer::fRobberHighSpdStrtTime, KRX_AIPlayer::fTarTime,
         KRX_AIPlayer::fTimeOffsetChange, KRX_AIPlayer::nInputFrAIPlayer, KRX_AIPlayer::nIntelligenceValue,
         KRX_AIPlayer::pAIPlayerAnimController, KRX_AIPlayer::pHero);
    // nHeroAnimState says which state the hero was in, and it goes back together with HeroAnimator
    // and the recorded times. Otherwise a new hero could be taken to be still in the state, or
    // part of the way through the kick or throw, in which the last test's hero stopped.
    keep(KRX_AnimStatesCntrler::HeadPos, KRX_AnimStatesCntrler::HeroAnimator, KRX_AnimStatesCntrler::bAnimstrtNorTime,
         KRX_AnimStatesCntrler::dThrowObjMovTrueTime, KRX_AnimStatesCntrler::dThrowObjTrueTime,
         KRX_AnimStatesCntrler::fKickThrowObjDuration, KRX_AnimStatesCntrler::feetPos,
         KRX_AnimStatesCntrler::fjmpFeetPosFrPit, KRX_AnimStatesCntrler::nGameOverAnimFinshd,
         KRX_AnimStatesCntrler::nHeroAnimState, KRX_AnimStatesCntrler::objFlyTrueTime,
         KRX_AnimStatesCntrler::objMovTrueTime);
    // running goes back with the parent, the child and childAnimData. A test that ends while it is
    // set would otherwise leave the next one with an animation marked as under way for objects
    // that no longer exist.
    keep(KRX_CollectionAnim::GO_ChildObj, KRX_CollectionAnim::GO_ParentObj, KRX_CollectionAnim::childAnimData,
         KRX_CollectionAnim::running);
    // In spite of the struct's name, none of these is const. A const one would not even compile
    // here, since both branches of add() assign to the value. Texts such as Accept and Cancel are
    // listed for that reason: a text that one test changes would still be shown in the next. Names
    // that are nearly alike, such as Coin2XDuration and Coins2X_Duration, or nNoOfStaticObj and
    // nNoOfDynamicObj, are separate variables with an entry each.
    keep(
        KRX_Constants::AIPlayer_FacePicx, KRX_Constants::AI_dStrtTimefrOffsetSwitchng, KRX_Constants::About,
        KRX_Constants::Accept, KRX_Constants::AcceptNextScreen, KRX_Constants::Achievement, KRX_Constants::AllShare,
        KRX_Constants::AppreciateYourReviews, KRX_Constants::AreYouLeave, KRX_Constants::AreYouSure, KRX_Constants::Ask,
        KRX_Constants::AskFriends, KRX_Constants::AskLife, KRX_Constants::AskedLife, KRX_Constants::Athletic,
        KRX_Constants::Attempt, KRX_Constants::AwesomeGameLetsPlay, KRX_Constants::BallAvailability,
        KRX_Constants::BoostLableName, KRX_Constants::BottleAvailability, KRX_Constants::BringBackItemsImg,
        KRX_Constants::Cancel, KRX_Constants::CanvasBringBack, KRX_Constants::CanvasCollectionImg,
        KRX_Constants::CatchRobber, KRX_Constants::Caught, KRX_Constants::Champion, KRX_Constants::ChangeToLow,
        KRX_Constants::ChaseUnlock, KRX_Constants::ChasingRadius, KRX_Constants::ChasingTime, KRX_Constants::CheckAll,
        KRX_Constants::CheckConnection, KRX_Constants::Claim, KRX_Constants::Classic, KRX_Constants::Click,
        KRX_Constants::Coin2XDuration, KRX_Constants::Coin3XDuration, KRX_Constants::CoinAdded, KRX_Constants::Coins,
        KRX_Constants::Coins2X_Duration, KRX_Constants::Coins3X_Duration, KRX_Constants::CollectBelowObjects,
        KRX_Constants::CollectObjects, KRX_Constants::ComboLableName, KRX_Constants::ComeBack,
        KRX_Constants::ComeLaterDailyChallenge, KRX_Constants::Complete10Mission, KRX_Constants::Complete5Levels,
        KRX_Constants::Connect, KRX_Constants::ConnectAndEarn, KRX_Constants::ConnectionFailed,
        KRX_Constants::DailyChallenges, KRX_Constants::Day, KRX_Constants::DemoTap, KRX_Constants::Distance,
        KRX_Constants::DistanceExceed, KRX_Constants::EditName, KRX_Constants::EmptyFriendList, KRX_Constants::Facebook,
        KRX_Constants::FbConnect, KRX_Constants::FbLogOut, KRX_Constants::Feedback, KRX_Constants::FindWord,
        KRX_Constants::FireBase_shop_mail_coins_max, KRX_Constants::FireBase_shop_mail_coins_min,
        KRX_Constants::FireBase_shop_mail_interval_max, KRX_Constants::FireBase_shop_mail_interval_min,
        KRX_Constants::FireBase_shop_msg_coins_max, KRX_Constants::FireBase_shop_msg_coins_min,
        KRX_Constants::FireBase_shop_msg_interval_max, KRX_Constants::FireBase_shop_msg_interval_min,
        KRX_Constants::FireBase_shop_twitter_coins_max, KRX_Constants::FireBase_shop_twitter_coins_min,
        KRX_Constants::FireBase_shop_twitter_interval_max, KRX_Constants::FireBase_shop_twitter_interval_min,
        KRX_Constants::FireBase_shop_video_interval_max, KRX_Constants::FireBase_shop_video_interval_min,
        KRX_Constants::FireBase_shop_whatsapp_coins_max, KRX_Constants::FireBase_shop_whatsapp_coins_min,
        KRX_Constants::FireBase_shop_whatsapp_interval_max, KRX_Constants::FireBase_shop_whatsapp_interval_min,
        KRX_Constants::FreeLableName, KRX_Constants::Friends, KRX_Constants::Get1Life, KRX_Constants::Get2Lives,
        KRX_Constants::GetFree, KRX_Constants::GetFreeCoins, KRX_Constants::GetFreeLives, KRX_Constants::GetMore,
        KRX_Constants::GetXCoins, KRX_Constants::Gifted, KRX_Constants::GoForIt, KRX_Constants::GrabOffer,
        KRX_Constants::HS_Fconnect_Name, KRX_Constants::HS_Menu_Name, KRX_Constants::HS_Shop_Name,
        KRX_Constants::HealthBooster, KRX_Constants::HealthIncreases, KRX_Constants::Hero_FacePicx,
        KRX_Constants::HighScore, KRX_Constants::HomeScreen_ChaseLableName, KRX_Constants::HomeScreen_MissionLableName,
        KRX_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY, KRX_Constants::ImprovingThisGame,
        KRX_Constants::IncreasesByPercent, KRX_Constants::Interval_Coin, KRX_Constants::Interval_Magnet,
        KRX_Constants::Interval_Shield, KRX_Constants::Invite, KRX_Constants::InviteAndAsk, KRX_Constants::InviteMore,
        KRX_Constants::JumpHurdles, KRX_Constants::Keys, KRX_Constants::KickBall, KRX_Constants::Languages,
        KRX_Constants::Later, KRX_Constants::Leaderboard, KRX_Constants::LearnChase, KRX_Constants::Life,
        KRX_Constants::LifeAdded, KRX_Constants::LifeFull, KRX_Constants::Like, KRX_Constants::Lives,
        KRX_Constants::LivesRefilledPlayNow, KRX_Constants::Loading, KRX_Constants::LoginFBContinue,
        KRX_Constants::LuckyWheel, KRX_Constants::MagnetDuration, KRX_Constants::MagnetDurationIncreases,
        KRX_Constants::Mail, KRX_Constants::MailBox, KRX_Constants::MapToCompanion, KRX_Constants::MapToItem,
        KRX_Constants::Me, KRX_Constants::MegaHealthBooster, KRX_Constants::Mercurial, KRX_Constants::Message,
        KRX_Constants::Meters, KRX_Constants::MissionFailed, KRX_Constants::MomentToRateUs, KRX_Constants::MoreGames,
        KRX_Constants::MoreOffer, KRX_Constants::MoreStamina, KRX_Constants::Multiplier_Ball,
        KRX_Constants::Multiplier_Bottle, KRX_Constants::Multiplier_MedKit, KRX_Constants::Multiplier_MedPlus,
        KRX_Constants::Multiplier_Score, KRX_Constants::Music, KRX_Constants::New,
        KRX_Constants::NewMissionsAwaitingYou, KRX_Constants::NewVersion, KRX_Constants::NickName, KRX_Constants::No,
        KRX_Constants::NoInternet, KRX_Constants::NoMoreLives, KRX_Constants::NoNewMsgs,
        KRX_Constants::NoVideoAvailable, KRX_Constants::NotEnoughCoins, KRX_Constants::NotEnoughKeys,
        KRX_Constants::Notification, KRX_Constants::OK, KRX_Constants::OutOfEnergy, KRX_Constants::Paused,
        KRX_Constants::Play, KRX_Constants::PlayUniqueMissionByExploringTown, KRX_Constants::PlayerNotSignedIn,
        KRX_Constants::Processing, KRX_Constants::ProvideReason, KRX_Constants::Quit,
        KRX_Constants::REWARD_VIDEO_TOTAL_TIME, KRX_Constants::RateIt, KRX_Constants::RateYourExp, KRX_Constants::Ready,
        KRX_Constants::RemainingLives, KRX_Constants::RemoveAds, KRX_Constants::RestorePurchase, KRX_Constants::Resume,
        KRX_Constants::Retry, KRX_Constants::RobbersEscapedCatchThem, KRX_Constants::RobbersEscapedJail,
        KRX_Constants::RoboDasher, KRX_Constants::SaveMe, KRX_Constants::Score, KRX_Constants::ScoreMultiplier,
        KRX_Constants::ScoreMultiply, KRX_Constants::Send, KRX_Constants::SendLife, KRX_Constants::SentLife,
        KRX_Constants::Settings, KRX_Constants::Share, KRX_Constants::ShareOnFB, KRX_Constants::ShieldDuration,
        KRX_Constants::ShieldDurationIncreases, KRX_Constants::Skip, KRX_Constants::SlideObstacles, KRX_Constants::Slow,
        KRX_Constants::SorryNotAdequate, KRX_Constants::Sound, KRX_Constants::SpecialOne, KRX_Constants::Spin,
        KRX_Constants::SpinsAvailable, KRX_Constants::StoreLableName, KRX_Constants::Subject, KRX_Constants::SuperAgile,
        KRX_Constants::SwipeDown, KRX_Constants::SwipeLeft, KRX_Constants::SwipeRight, KRX_Constants::SwipeUp,
        KRX_Constants::Tap, KRX_Constants::ThanksForPlaying, KRX_Constants::ThiefBuster, KRX_Constants::ThrowBottle,
        KRX_Constants::Time, KRX_Constants::TimeUp, KRX_Constants::To, KRX_Constants::Topchase,
        KRX_Constants::TotalScore, KRX_Constants::Tst_ConnectedFB, KRX_Constants::Tst_FreeLives,
        KRX_Constants::Tst_LoginFailed, KRX_Constants::Tst_LogoutSuccess, KRX_Constants::Tst_RequestFailed,
        KRX_Constants::Tst_RequestSent, KRX_Constants::Tst_SendFailed, KRX_Constants::Tst_SendSuccess,
        KRX_Constants::Update, KRX_Constants::Wanted_Kick_Count, KRX_Constants::Wanted_Throw_Count,
        KRX_Constants::WatchVideo, KRX_Constants::WhatsAppNotInstall, KRX_Constants::World,
        KRX_Constants::WrongDirection, KRX_Constants::Yes, KRX_Constants::Youwillget, KRX_Constants::collectionItemsImg,
        KRX_Constants::fChallengeItemCrossedProb, KRX_Constants::fCoin_2x_StartTime, KRX_Constants::fCoin_2x_TotTime,
        KRX_Constants::fCoin_3x_StartTime, KRX_Constants::fCoin_3x_TotTime, KRX_Constants::fDiffSpd_CurVal_Mission,
        KRX_Constants::fGlobal_Spd_Multiplier, KRX_Constants::fInvisbleMode_StartTime,
        KRX_Constants::fInvisbleMode_TotTime, KRX_Constants::fLevelUpStartTime, KRX_Constants::fMagnetPowerStartTime,
        KRX_Constants::fMagnetPowerTotTime, KRX_Constants::fMinDistBtwCollectionItems,
        KRX_Constants::fMissionItemMissingProb, KRX_Constants::fMission_Spd_Multiplier,
        KRX_Constants::fPauseScreenStrtTime, KRX_Constants::fRandValFrObjPlacing,
        KRX_Constants::fResumeCountDownStartTime, KRX_Constants::fSpdDec_StartTime, KRX_Constants::fSpdDec_TotTime,
        KRX_Constants::fSpdInc_StartTime, KRX_Constants::fSpdInc_TotTime, KRX_Constants::fSurviveScreenStrtTime,
        KRX_Constants::fUseKeyCountDownStrtTime, KRX_Constants::fWF_OriginalCharPlacedTime, KRX_Constants::fbText,
        KRX_Constants::hero_purchase_id, KRX_Constants::instaText, KRX_Constants::isButtonClicked,
        KRX_Constants::mailText, KRX_Constants::nCoin_PlacingProb, KRX_Constants::nCollItemPlacingProb,
        KRX_Constants::nDynamicObj_PlacingProb, KRX_Constants::nKick_Throw_AdjFactor,
        KRX_Constants::nNoOfCollectedCoins, KRX_Constants::nNoOfDynamicObj, KRX_Constants::nNoOfKeysToRevive,
        KRX_Constants::nNoOfStaticObj, KRX_Constants::nSplPow_Neg_AdjFactor, KRX_Constants::nSplPow_Pos_AdjFactor,
        KRX_Constants::nSplPowers_PlacingProb, KRX_Constants::nSumOfProb_CoinObj, KRX_Constants::nSumOfProb_DynamicObj,
        KRX_Constants::nSumOfProb_SplPowersObj, KRX_Constants::nSumOfProb_StaticObj, KRX_Constants::nSurpriseAI_SelProb,
        KRX_Constants::nTotKeysCount, KRX_Constants::nTotNoOfCoins, KRX_Constants::nUpgrade_CurState,
        KRX_Constants::nValArrForEachStaticObjEnableProbability, KRX_Constants::nValfrStaticObjEnablingInPath,
        KRX_Constants::nVehicle_SelProb, KRX_Constants::play_hero_idx, KRX_Constants::playerPref_Upgrade_CurStateKey,
        KRX_Constants::smsText, KRX_Constants::splPowers_Chase_LastPlacedTime, KRX_Constants::splPowers_Chase_placedObj,
        KRX_Constants::twitterText, KRX_Constants::useKeyLifeStartTime, KRX_Constants::whatsAppText);
    // Whatever a test puts in these three would otherwise still be in force for the tests after
    // it, whose results would then depend on the order in which the tests run.
    keep(KRX_ContentRun::standInDailyChallenge, KRX_ContentRun::standInMission, KRX_ContentRun::standInRun);
    // The counts go back in the same pass as the data they stand beside, such as nHeroTotCount
    // with HeroDatas, and nAIPlayerCount with AIPlayerData. Leaving out one of a pair would let
    // the next test see the number from one run beside the rows of another. data and rowLines are
    // here as well, so text left over from a test's last read is not taken for the next test's
    // own.
    keep(KRX_FileReading::AIPlayerData, KRX_FileReading::HeroDatas, KRX_FileReading::data,
         KRX_FileReading::nAIPlayerCount, KRX_FileReading::nHeroTotCount, KRX_FileReading::nPurchaseItemsCount_Deals,
         KRX_FileReading::nPurchaseItemsCount_Free, KRX_FileReading::nPurchaseItemsCount_store,
         KRX_FileReading::nobjLen, KRX_FileReading::purchaseItemsDatas_Deals, KRX_FileReading::purchaseItemsDatas_Free,
         KRX_FileReading::purchaseItemsDatas_store, KRX_FileReading::rowLines);
    // Where this is a pointer, only the address goes back. Nothing is called on the old object,
    // and nothing is deleted.
    keep(KRX_LeaderboardAchievements::pLeaderBoardObj);
    // cameFromShop remembers the way into the screen, so one left true would change how the next
    // test leaves a wheel that it did not open from the shop.
    keep(KRX_LuckyWheel::CanvasObj, KRX_LuckyWheel::NotEnoughAlert, KRX_LuckyWheel::cameFromShop,
         KRX_LuckyWheel::pLuckyWheelAnim);
    // Where MovObjList holds pointers to scene objects, those objects are destroyed before the
    // restore runs. Emptying the list to its start contents is what keeps the next test from
    // walking over dead objects. The four cars here have namesakes with a leading underscore in
    // KRX_ObjPlacing, which are other statics.
    keep(KRX_MovingObjPlacing::Car_Cop, KRX_MovingObjPlacing::Car_FoodVan, KRX_MovingObjPlacing::Car_IceVan,
         KRX_MovingObjPlacing::Car_Taxi, KRX_MovingObjPlacing::MovObjList);
    // Two sorts of state meet in this group: single objects, such as spl_Bomb or Throw_Bottle, and
    // lists with counts that grow while a run goes on, such as dynObjList and nObsCount. A list
    // and its count have to go back together. If nCoinCount began at 0 and a test left it at 12,
    // the next run's first coin would be counted as the thirteenth. _Three_laneSlide1_Red and
    // _Three_laneSlide_Red are two entries, not one written twice.
    keep(KRX_ObjPlacing::Alphabetics, KRX_ObjPlacing::Alphabetics_Gameobjects, KRX_ObjPlacing::Anim_coin,
         KRX_ObjPlacing::Anim_coin_2x, KRX_ObjPlacing::Anim_coin_3x, KRX_ObjPlacing::BB_DestinationArea,
         KRX_ObjPlacing::Bag, KRX_ObjPlacing::Coin_PlacingList, KRX_ObjPlacing::EndWall,
         KRX_ObjPlacing::GlowInstanceList, KRX_ObjPlacing::Glow_Spin, KRX_ObjPlacing::Kick_Rugby_Brown,
         KRX_ObjPlacing::Suitcase, KRX_ObjPlacing::Throw_Bottle, KRX_ObjPlacing::Throw_BottleCrackAnim,
         KRX_ObjPlacing::_Car_Cop, KRX_ObjPlacing::_Car_FoodVan, KRX_ObjPlacing::_Car_IceVan, KRX_ObjPlacing::_Car_Taxi,
         KRX_ObjPlacing::_Coins, KRX_ObjPlacing::_Single_LaneBlock_Barrel_B, KRX_ObjPlacing::_Single_LaneBlock_Barrel_R,
         KRX_ObjPlacing::_Single_LaneBlock_O, KRX_ObjPlacing::_Single_LaneBlock_R,
         KRX_ObjPlacing::_Single_LaneJump_Orange, KRX_ObjPlacing::_Single_LaneJump_Red,
         KRX_ObjPlacing::_Single_LaneSlide_Orange, KRX_ObjPlacing::_Single_LaneSlide_Red,
         KRX_ObjPlacing::_Three_laneBlock_Orange, KRX_ObjPlacing::_Three_laneBlock_Red,
         KRX_ObjPlacing::_Three_laneSlide1_Orange, KRX_ObjPlacing::_Three_laneSlide1_Red,
         KRX_ObjPlacing::_Three_laneSlide_Orange, KRX_ObjPlacing::_Three_laneSlide_Red, KRX_ObjPlacing::_Two_LaneSlide,
         KRX_ObjPlacing::coin, KRX_ObjPlacing::coin_2x, KRX_ObjPlacing::coin_3x, KRX_ObjPlacing::coll_Chain,
         KRX_ObjPlacing::coll_Cooler, KRX_ObjPlacing::coll_Diamond, KRX_ObjPlacing::coll_Hat,
         KRX_ObjPlacing::coll_Necklace, KRX_ObjPlacing::coll_Necklace1, KRX_ObjPlacing::coll_Necklace2,
         KRX_ObjPlacing::coll_Ring, KRX_ObjPlacing::dynObjList, KRX_ObjPlacing::kick_Football_White,
         KRX_ObjPlacing::kick_Football_Yellow, KRX_ObjPlacing::kick_Rugby_Blue, KRX_ObjPlacing::missionObjInstanceList,
         KRX_ObjPlacing::nCoinCount, KRX_ObjPlacing::nObsCount, KRX_ObjPlacing::nVehicleCount,
         KRX_ObjPlacing::splPowersInstanceList, KRX_ObjPlacing::spl_Auto, KRX_ObjPlacing::spl_Bomb,
         KRX_ObjPlacing::spl_Coin_2x, KRX_ObjPlacing::spl_Coin_3x, KRX_ObjPlacing::spl_MagnetYellow,
         KRX_ObjPlacing::spl_PotionBig, KRX_ObjPlacing::spl_PotionGreen, KRX_ObjPlacing::spl_SpdDec,
         KRX_ObjPlacing::spl_SpdInc, KRX_ObjPlacing::spl_Trap, KRX_ObjPlacing::tPos);
    // An instance id means something only among the objects of one run. An old id left in
    // PickedObj_InstanceID or kickObj_InstanceID could fail to match any new object, or match the
    // wrong one.
    keep(KRX_Objects::PickedObj_InstanceID, KRX_Objects::ThrowObj_Placed_Pos, KRX_Objects::kickObj_InstanceID);
    // This brings back the static itself, not what has been stored through it. Preferences that a
    // test has written to disk are not undone by reset() through this entry.
    keep(KRX_Preference::pKRX_Pref);
    // One value that would otherwise last for the whole process. A test that finishes the rating
    // would leave the tests after it with the rating already finished.
    keep(KRX_RateIt::nRateItFinished);
    // bCanStart and nCurPathID are restored with the positions, so a surprise player allowed to
    // start in one test is not already on its way along an old path in the next. fprevOffet and
    // AI_PlayerCurPos have namesakes in KRX_AIPlayer. They share nothing with these, and restoring
    // one does not restore the other.
    keep(KRX_SurpriseAIplayer::AI_PlayerCurPos, KRX_SurpriseAIplayer::AI_PlayerprevPos,
         KRX_SurpriseAIplayer::SurpriseAI, KRX_SurpriseAIplayer::Surprise_PlayerObj, KRX_SurpriseAIplayer::bCanStart,
         KRX_SurpriseAIplayer::fDestinationLaneOffset, KRX_SurpriseAIplayer::fDistfrmStart,
         KRX_SurpriseAIplayer::fprevOffet, KRX_SurpriseAIplayer::nCurPathID, KRX_SurpriseAIplayer::offset_Laneoffset,
         KRX_SurpriseAIplayer::playerAction, KRX_SurpriseAIplayer::surpriseAIAnimator);
    // The choice of tab is spread over several flags, bChase, bChaseFriends, bChaseWorld,
    // bMission, bMissionFriends and bMissionWorld, and over currentTab. They have to go back as a
    // set. With only some of them restored, the flags could name a tab that currentTab does not.
    // The D and WD names are two parallel sets of the same five parts: name, picture, rank, score
    // and tab.
    keep(LeaderBoardAlert::ChaseSet, LeaderBoardAlert::Chs_Friends, LeaderBoardAlert::Chs_World,
         LeaderBoardAlert::DName, LeaderBoardAlert::DPic, LeaderBoardAlert::DRank, LeaderBoardAlert::DScore,
         LeaderBoardAlert::DTab, LeaderBoardAlert::FBText, LeaderBoardAlert::FB_ButText, LeaderBoardAlert::HeadingTxt,
         LeaderBoardAlert::HeartIMG, LeaderBoardAlert::HeartLifeCountText, LeaderBoardAlert::LoadingTxt,
         LeaderBoardAlert::LoginWithFB, LeaderBoardAlert::MissionSet, LeaderBoardAlert::Msn_Friends,
         LeaderBoardAlert::Msn_World, LeaderBoardAlert::RetryBtn, LeaderBoardAlert::RetryTxt,
         LeaderBoardAlert::TabWithDots, LeaderBoardAlert::TabWithOutDots, LeaderBoardAlert::WDName,
         LeaderBoardAlert::WDPic, LeaderBoardAlert::WDRank, LeaderBoardAlert::WDScore, LeaderBoardAlert::WDTab,
         LeaderBoardAlert::bChase, LeaderBoardAlert::bChaseFriends, LeaderBoardAlert::bChaseWorld,
         LeaderBoardAlert::bFriendsListLogged, LeaderBoardAlert::bMission, LeaderBoardAlert::bMissionFriends,
         LeaderBoardAlert::bMissionWorld, LeaderBoardAlert::currentTab);
    // Left set, this would let the next test's map begin with an opening animation that the test
    // did not ask for.
    keep(MapLevelCamMove::bMapScreenStartAnim);
    // HomeScreenManager has statics with these same four names. They are separate variables, so
    // both groups are needed, and an entry here must not be dropped as a repeat.
    keep(MapScreenManager::coinCount, MapScreenManager::gameViewObj, MapScreenManager::keyCount,
         MapScreenManager::lifeCount);
    // These are filled while a menu screen is in use, so their values belong to the scene of one
    // test. Where they are pointers, the restore puts back the start address without touching the
    // old object, which matters because that object has already been destroyed.
    keep(MenuScreenManager::Description, MenuScreenManager::Icon, MenuScreenManager::LeaderBoardAnimOBJ,
         MenuScreenManager::LeaderBoardTint, MenuScreenManager::MenuScreen_Left, MenuScreenManager::MenuScreen_Right,
         MenuScreenManager::Price, MenuScreenManager::PrivacyWebView, MenuScreenManager::coinCountObj,
         MenuScreenManager::gameViewObj, MenuScreenManager::keyCountObj, MenuScreenManager::lifeCountObj);
    // Msn_HomeBtnPosition and Msn_RetryBtnPosition are kept beside the buttons they are named for.
    // A position noted from one test's button would otherwise be applied to the button of another
    // scene. bNextOffered is the plain flag among them: left true, it would say that the next
    // mission had been offered before the new test had finished one.
    keep(MissionEndManager::F_MsnFriendsTxt, MissionEndManager::F_MsnWorldTxt, MissionEndManager::GreyThreeStars,
         MissionEndManager::Lb_MsnFriends, MissionEndManager::Lb_MsnWorld, MissionEndManager::MsnLB_RetryBtn,
         MissionEndManager::Msn_CoinCntImg, MissionEndManager::Msn_CoinCount, MissionEndManager::Msn_FConnectBtn,
         MissionEndManager::Msn_FConnectTxt, MissionEndManager::Msn_FInviteBtn, MissionEndManager::Msn_HomeBtn,
         MissionEndManager::Msn_HomeBtnPosition, MissionEndManager::Msn_KeyCount, MissionEndManager::Msn_LB_DotList,
         MissionEndManager::Msn_LB_Dots, MissionEndManager::Msn_LB_List, MissionEndManager::Msn_LB_ListImage,
         MissionEndManager::Msn_LB_ListName, MissionEndManager::Msn_LB_ListRank, MissionEndManager::Msn_LB_ListScore,
         MissionEndManager::Msn_LifeCount, MissionEndManager::Msn_LoadingTxt, MissionEndManager::Msn_LoginToContinue,
         MissionEndManager::Msn_MissionFailed, MissionEndManager::Msn_MissionScoreNumber,
         MissionEndManager::Msn_NextBtn, MissionEndManager::Msn_NoInternetTxt, MissionEndManager::Msn_RetryBtn,
         MissionEndManager::Msn_RetryBtnPosition, MissionEndManager::Msn_SkipBtn, MissionEndManager::Msn_TotalScore,
         MissionEndManager::Msn_TotalScoreTxt, MissionEndManager::Msn_WatchVideoCoinCnt,
         MissionEndManager::Msn_WatchVideoCoinCntImg, MissionEndManager::SkipBtnTxt, MissionEndManager::Star1,
         MissionEndManager::Star1Anim, MissionEndManager::Star2, MissionEndManager::Star2Anim, MissionEndManager::Star3,
         MissionEndManager::Star3Anim, MissionEndManager::W_MsnFriendsTxt, MissionEndManager::W_MsnWorldTxt,
         MissionEndManager::bNextOffered, MissionEndManager::gameViewOBJ);
    // The flag bAbortAlert is in GameViewShellState and these two are here, so the state of the
    // alert is spread over two groups. Both are written in the same reset, and no game code runs
    // in between.
    keep(PauseAlertScript::AbortAlertAnim, PauseAlertScript::PauseAlertAnim);
    // Listed although it is the only static of its script: a value from the last pickup of one
    // test must not be the first one seen in the next.
    keep(PickupAnimScript::objVal);
    // A permission of the once-only sort is just what a second test in the same process would find
    // used up. Putting it back gives each test its own first time.
    keep(SaveMeScript::canShowWatchVideoOnce);
    // languageTxt and languagesTxt differ by one letter and are two variables. The pictures, such
    // as soundImg and musicImg, are kept as references to them only: the restore does not change
    // what an image shows, and the saved sound and music choices are not stored by these entries.
    keep(SettingsScreenManager::LanguageTab, SettingsScreenManager::SettingAnim, SettingsScreenManager::connectTxt,
         SettingsScreenManager::editnameText, SettingsScreenManager::gameViewObj, SettingsScreenManager::heartImgOBJ,
         SettingsScreenManager::languageTxt, SettingsScreenManager::languagesTxt, SettingsScreenManager::loadingBG,
         SettingsScreenManager::musicImg, SettingsScreenManager::musicTxt, SettingsScreenManager::notificationImg,
         SettingsScreenManager::notificationTxt, SettingsScreenManager::okTxt,
         SettingsScreenManager::restorePurchaseObj, SettingsScreenManager::restorePurchaseTxt,
         SettingsScreenManager::settingsTxt, SettingsScreenManager::soundImg, SettingsScreenManager::soundTxt);
    // SHOP_REWARD_VIDEO_TOTAL_TIME is written like a constant but can be assigned, so it is kept
    // like the rest. The scrolling values go back as a set for the same reason as in
    // ChaseEndManager: isScrolling without its own srcY, destY and timer would carry on a movement
    // from another test. currentTab goes back too, so the shop opens on the same tab whichever
    // test ran before.
    keep(ShopScreenManager::SHOP_REWARD_VIDEO_TOTAL_TIME, ShopScreenManager::bRewardedVideoTimeUpShop,
         ShopScreenManager::closedInFrame, ShopScreenManager::currentTab, ShopScreenManager::destY,
         ShopScreenManager::didRewardVideoWatch, ShopScreenManager::isScrolling, ShopScreenManager::moregamescoins,
         ShopScreenManager::rewardVideoFromShop, ShopScreenManager::scrollDuration, ShopScreenManager::scrollInTabVal,
         ShopScreenManager::scrollTimer, ShopScreenManager::srcY);
    // CurrentAlert goes back with the packs and texts around it. Otherwise the next test could
    // begin with an alert named as current whose objects went with the last scene. CMBTitleTxt and
    // CMBtnTxt look alike but are two entries.
    keep(StartUpAlerts::CBtnTxt, StartUpAlerts::CMBTitleTxt, StartUpAlerts::CMBtnTxt, StartUpAlerts::CoinPack,
         StartUpAlerts::ComboPack, StartUpAlerts::CurrentAlert, StartUpAlerts::FAskFriendsTxt,
         StartUpAlerts::FBInviteHeartImg, StartUpAlerts::FGetFreeTxt, StartUpAlerts::FInvite,
         StartUpAlerts::FInviteMoreTxt, StartUpAlerts::FInviteTxt, StartUpAlerts::GDPR, StartUpAlerts::GeneralItems,
         StartUpAlerts::KBtnTxt, StartUpAlerts::KeyPack, StartUpAlerts::LBtnTxt, StartUpAlerts::LifePack,
         StartUpAlerts::RemoveAdsCombotxt);
    // One entry for each of the five gesture objects and one for the text. These are separate
    // statics, so a gesture added to the script needs its own entry here.
    keep(TutorialHandTapScript::AnimText, TutorialHandTapScript::JumpObj, TutorialHandTapScript::LeftObj,
         TutorialHandTapScript::RightObj, TutorialHandTapScript::SlideObj, TutorialHandTapScript::TapObj);
    // The last entry registered, and so the last static written by restore(). Left as it was, the
    // mark of a back key taken in one test could make a later test's key press look already taken.
    keep(screens::BackKey::takenInFrame);
}

}  // namespace

// Call this once, after the static objects of the program have been initialised and before a test
// or a boot has changed anything, since what is there now is taken as the fresh state. A second
// call would not replace the first. It appends later values, which are then restored last: with 0
// recorded first and 7 recorded later, a reset writes 0 and then 7, and leaves 7.
void keepStartState() {
    keepEngineState(kept());
    keepGameState(kept());
}

// Takes the process apart from the outside in: first the running engine, then the objects, then
// the resources, and only then the statics. Restoring earlier would be undone by any teardown code
// that still writes to a static, and that code could also find its pointers already changed. It
// may be called between tests as often as needed, since the start values are not used up.
void reset() {
    // Called whether or not a test started the engine, so shutdown() has to accept having nothing
    // to stop. It comes first so that the engine does not go on working with objects, resources
    // and statics that are taken away below.
    eng::App::shutdown();    // an engine a test left running
    // Needed besides the shutdown, because a test can create objects without ever starting an
    // engine. Those must go before the statics that may point at them are put back.
    eng::World::clearAll();  // objects made without an engine
    // After the objects, so that nothing in the world is still using a resource when it is
    // dropped. The next test then loads what it needs afresh and does not find what another test
    // loaded or changed.
    eng::Resources::clear();
    // Values that cannot be copied are replaced by empty ones here, and whatever they owned is
    // destroyed at this moment. Such destructors therefore run with the engine stopped and the
    // world and resources already cleared, and must not rely on any of them.
    kept().restore();
    // Reached through a function and not a named static, and wanted empty, not as it was at some
    // earlier time, so it is not in the list of kept values. Assigning {} replaces the contents
    // with a newly made default value. It is done after the restore, so the next test finds
    // neither old statics nor old catalogue entries.
    KRX_ObjCatalogue::shared() = {};
}

}  // namespace freshprocess
