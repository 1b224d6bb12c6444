#pragma once
// The game view's shared state that belongs to the screen shell: core references, the screen mode, identity
// and language, the run HUD's values, layout rectangles, alerts and popups, the carousel, touch scratch.
// Almost all of it is static: there is exactly one game view, and every class reaches it without a reference.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/character_counts.h"
#include "engine/engine.h"
#include "ui/screen_modes.h"

class KRX_Hero;
class MapAPI;
class KRX_LeaderboardAchievements;
class KRX_RateIt;
class KRX_LuckyWheel;
class webView;
class KRX_Textures;
class KRX_Lable;
class KRX_Animator;
struct KRX_DisplayProperties;

// Platform codes; the game reports Android everywhere.
enum class CurrentPlatform { Android = 0, Ios = 1, Editor = 2, Others = 3 };

struct GameViewShellState {
    // ---- core references and the screen mode ----
    static inline KRX_Hero* pHero = nullptr;            // the controller lives as long as the game scene
    static inline int nScreenMode = Screen_HomeScreen;  // ScreenModes; written only by setScreenMode
    static inline int nPrevScreenMode = Screen_HomeScreen;
    static inline int nBeforePrevScreenMode = Screen_HomeScreen;
    static inline int array_size = KRX_DataTables::kHeroCount;  // playable characters
    static inline MapAPI* pMapObj = nullptr;
    static inline KRX_LeaderboardAchievements* pLeaderBoard = nullptr;
    static inline KRX_RateIt* pRateit = nullptr;
    static inline eng::Ref<KRX_LuckyWheel> pLuckyWheel;
    static inline webView* pMoregame = nullptr;
    static inline KRX_Textures* pKrx_Textures = nullptr;
    static inline KRX_Lable* pKrx_Lable = nullptr;
    static inline eng::Ref<eng::Object> terrianObj;
    static inline std::function<void(int level, int stars, int score, int type)> pMissionLevelComplitedInfo;
    static inline std::function<void(int)> CallGetScoreFunction_Action;
    static inline std::function<void()> pGetCompleted;
    static inline std::function<void(std::function<void()>, std::function<void()>, std::function<void()>,
                                     std::function<void()>)>
        pRefreshFBlistAction;
    static inline double timeTorRefreshFBlistDict = 0;
    static inline std::vector<KRX_DisplayProperties>* pKrxDispProp = nullptr;

    // ---- identity, nickname and language ----
    static inline const std::string kNickNameAvailable = "knicknameavailable";
    static inline const std::string kGetNickName = "kgetnickname";
    static inline std::string strNickName;
    static inline std::string strDeviceID;
    static inline const std::array<std::string, 6> sLanguages = {"English", "Spanish", "Portuguese",
                                                                 "French",  "German",  "Japanese"};
    static inline const std::array<std::string, 6> UI_Languages = {"English",  "Español",  "Português",
                                                                   "Français", "Deutsche", "???"};
    static inline int selectedLanguage = 0;
    static inline int previousLanguageIdx = 0;
    static inline int ChangedLanguageIdx = 0;
    static inline bool bIsEnglishLanguage = false;
    static inline bool bIsJapanese = false;
    static inline bool bShowLanguageWindow = false;
    static inline bool bCanLanguageWindowLoadingDraw = false;
    static inline float fLanguageWindowLoadCircleAngle = 0;

    // ---- run HUD and run-state values ----
    static inline float nHealth_hero = 0;  // 1 from the start sequence
    static inline float nHelath_Enemy = 0;
    static inline float fDirMapDist = 0;  // world units; shown with one decimal and " m"
    static inline float enemyAngle = 0;
    static inline bool bLowEnergy_Enemy = false;
    static inline float fLowEnergy_Enemy_StrtTime = 0;
    static inline bool bLowEnergy_Hero = false;
    static inline float fLowEnergy_Hero_StrtTime = 0;
    static inline bool bDirMapBlink = false;
    static inline float fDirMapBlink_StartTime = 0;
    static inline bool bCatchMode_End = false;
    static inline float fCatchMode_StartTime = 0;  // written once, when bCatchMode_End rises
    static inline float BB_mapItem = 0;
    static inline int nArrowAnimType = 0;  // -1 from the start sequence: 0 up, 1 down, 2 left, 3 right, 4 tap
    static inline bool bOutOfEnergyTextAlert = false;
    static inline std::string sAlertText;
    static inline float fOutOfEnergyTextAlert_StrtTime = 0;
    static inline int nSizeAlertText = 0;
    static inline int nSizeOutOfEnergy = 0;
    static inline bool bBringBackAlert = false;
    static inline bool bBringBackAlert_Alpha = false;
    static inline float fBringBack_Alert_StrtTime = 0;
    static inline float fBringBack_Alert_Alpha_StartTime = 0;
    static inline float fBringBack_Alert_TotTime = 0;
    static inline std::string sBringBackAlertText;
    static inline std::string sBringBackDemoText;
    static inline bool bBringBackDemoTapToContinueAlert = false;
    // One field, though some places spell it with a single underscore.
    static inline float fBringBack_Demo__TaptoContinue_StartTime = 0;
    static inline std::string MissionInfo;
    static inline std::string pMissionInfo_TextureName;
    static inline bool bShowMissionTapToContinue = false;
    static inline bool bAbortAlert = false;  // the pause popup asks before a quit that may cost a life
    static inline double nCountDownNum = 0;
    static inline KRX_Animator* pAnim_MissionCompleted_star1 = nullptr;
    static inline KRX_Animator* pAnim_MissionCompleted_star2 = nullptr;
    static inline KRX_Animator* pAnim_MissionCompleted_star3 = nullptr;
    static inline float audioclipLength = 0;
    static inline float audioclipstartTime = 0;
    static inline std::string pFps;
    static inline std::string pSpdParams;
    static inline bool bCoinWatchVideoEnable = false;
    static inline bool bCoinWatchVideo_Sound = false;
    static inline float fCoinWatchVideoPrevVal = 0;
    static inline float fCoinWatchVideo_HandTap_StrtTime = 0;
    static inline float fSaveMeTextFillingCurTime = 0;
    static inline bool bSuriviveRewardedVideoAvailable = false;
    static inline bool bAchievementAlert = false;
    static inline int nSizeTimeUp = 0, nSizeDistanceExceeded = 0;  // font sizes of the two alerts
    static inline bool bChaseLockedAlert = false;
    static inline float fChaseLockAlert_StartTime = 0;

    // (The canvases themselves are in game_view_canvases.h.)

    // ---- the collection counters fly-ins aim at ----
    static inline eng::Ref<eng::Image> Single_TargetImg;
    static inline eng::Ref<eng::Image> Double_TargetImg1, Double_TargetImg2;
    static inline eng::Ref<eng::Image> Triple_TargetImg1, Triple_TargetImg2, Triple_TargetImg3;

    // ---- the power HUD's three slots, on the special-power canvas ----
    static inline eng::Ref<eng::Image> SplPowerIcon1, SplPowerIcon2, SplPowerIcon3;
    static inline eng::Ref<eng::RectTransform> SplPowerIcon1Rect, SplPowerIcon2Rect, SplPowerIcon3Rect;
    static inline eng::Ref<eng::Text> SplPowerTimeText1, SplPowerTimeText2, SplPowerTimeText3;

    // ---- layout rectangles (screen pixels, from the 320 x 480 design space) ----
    static inline eng::Rect rect_Game_ChaseHeader;
    static inline eng::Rect rect_HeroHealthBar;
    static inline std::array<eng::Rect, 6> rect_MultipleCollectionItemImg;
    static inline eng::Rect rect_BB_DirMapEnemy;

    // ---- alerts, popups and home-screen timers ----
    static inline eng::Ref<eng::Object> DistanceExceedCanvas;  // the out-of-energy, time-up and distance alert
    static inline bool bNoMoreLiveAlert = false;
    static inline bool bInappAlert = false;
    static inline int nAlertWin = 0;  // StartupAlertWin
    static inline bool bGameUpdateAlert = false;
    static inline bool bIsShowGPluseLoginAlert = false;
    static inline bool bShowHomeScreenAd = false;
    static inline bool bRestoreEnabled = false;
    static inline bool bNewBadgeInMoreGames = false;
    static inline float fGcCollectStrtTime = 0;
    static inline bool bDailyChallenge_HandAnimEnabled = false;
    static inline bool bDailyChallenge_GiftAddingAnim = false;
    static inline int nDailyChallenge_GiftIdx = 0;
    static inline bool canScrollInMenuScreen = false;
    static inline int nPurchaseType = 0;
    static inline bool bHS_mailbox = false, bHS_sendlife = false, bHS_asklife = false;
    static inline bool bHS_allshare = false, bHS_settings = false, bHS_moregames = false, bHS_about = false;
    static inline bool bLeaderBoardbtnClick = false, bGoogleLbbtnClick = false, bFBbtnClick = false;
    static inline bool bNoInternetAlert = false;  // asked for by the social buttons offline; shows nothing
    static inline float fAbtTexY = 0;             // the credits' start, design units
    static inline float fNewBadgeAnimStrtTime = 0;
    static inline float fChaseNewTap_StrtTime = 0, fMissionNewTap_StrtTime = 0, fLuckyWheel_HandTap_StrtTime = 0;
    static inline bool bCanShowAdd = false;  // the mode just entered may show an ad
    static inline bool bBoostUpgradeAnim = false;
    static inline bool bSkipButNeeded = false;
    static inline bool bNickNameHandTap = false;

    // ---- character carousel ----
    static inline float characters_circle_radius = 1;
    static inline float camera_circle_radius = 3;
    static inline float HScam_cur_angle = 270;
    static inline float HScam_start_angle = 270;
    static inline float character_angle = 270;
    static inline float source_angle = 270;
    static inline float dest_angle = 0;
    static inline float fling_dest_angle = 0;
    static inline float ang_btwn_Characters = 20;
    static inline float btn_SourceAngle = 0, btn_DestinationAngle = 0, HSbtn_start_tym = 0, HScam_move_tym = 0;
    static inline int selected_character = 0;
    static inline int centre_character = 0;
    static inline int playing_character = 0;
    static inline std::array<eng::Ref<eng::Object>, KRX_DataTables::kHeroCount> characters_List;
    static inline std::array<eng::Ref<eng::Animator>, KRX_DataTables::kHeroCount> CS_hero_anim;
    static inline std::array<int, KRX_DataTables::kHeroCount> Character_Buy_Coins{};
    static inline std::array<int, KRX_DataTables::kHeroCount> ready_character_idx{};
    static inline std::array<int, KRX_DataTables::kHeroCount> Character_DisplayOrder{};
    static inline std::vector<std::string> Character_DisplayString;
    static inline eng::Ref<eng::Camera> HS_selectionCamera;
    static inline eng::Ref<eng::Object> heroSelection_onGUICam;
    static inline std::vector<eng::Ref<eng::Object>> pOnGui_3dObj_Hero;
    static inline eng::Ref<eng::Object> pOnGUI_3dObj_Camera;
    static inline bool is3dObjNeeded = false;
    static inline bool mov_btn = false, coins_fission = false, canUpgradeCharPref = false;
    static inline float menu_btn_rotAng = 0;
    static inline std::vector<eng::Vec2> coin_curve;
    static inline KRX_Animator* coin_move = nullptr;
    static inline std::vector<float> coin_move_tym;
    static inline std::vector<float> coin_tmp_tym;
    static inline int coins_ary = 0;
};

// Per-instance scratch values of the game view (drag of the carousel, the map touch).
struct GameViewTouchScratch {
    eng::Vec2 pTouchPositon{0};
    eng::TouchPhase pTouchPhase = eng::TouchPhase::Began;
    eng::Vec2 CS_touchPosition{0};
    eng::TouchPhase CS_touchPhase = eng::TouchPhase::Began;
    float tmp_XBegan = 0, tmp_XMove = 0, tmp_XEnd = 0, diff_X = 0, fling_diffX = 0, move_tym1 = 0, start_tym = 0,
          end_tym = 0, v_city = 0, distance_pts = 0;
    bool IsMove = false, IsTouchEnd = false, bfling = false, bwrongmovement = false;
    eng::TouchPhase tmp_phase = eng::TouchPhase::Began;
};
