#pragma once
// The home screen: the hub of screen mode 0 between runs. Its counters and labels, the start-up offer on
// its first showing, the New badges, the spins label, the lucky-wheel fly-in, the hint hands that lead a
// new player through the game, the locked-button toast, and the buttons of the screen and its alerts.

#include "engine/engine.h"

class KRX_GameView;

class HomeScreenManager : public eng::Behaviour {
    ENG_BEHAVIOUR(HomeScreenManager)
public:
    static void describe(eng::Describer<HomeScreenManager>& d);

    // ---- widgets, bound when the canvas is created ----
    static inline eng::Ref<eng::Object> ChaseBtn, ChaseBtnNew, MissionBtn, DailyChallengeBtn, MoreGamesNew;
    static inline eng::Ref<eng::Text> chaseText, ChaseBtnNewText, missionText, dailychallengeText, MoreGamesNewText;
    static inline eng::Ref<eng::Object> LuckyWheelBtn, LuckyWheelCount, FreeLivesBtn;
    static inline eng::Ref<eng::RectTransform> luckyWheelTransform, heartTransform, animWheelTransform;
    static inline eng::Ref<eng::Text> luckyWheelCount, keyCount, coinCount, lifeCount, shopText, menuText;
    static inline eng::Ref<eng::Object> LuckyWheenAnimImg;
    static inline eng::Ref<eng::Object> HandTapObjDailyChal, HandTapObjMission, HandTapObjChase, HandTapObjLuckyWheel;
    static inline eng::Ref<eng::Object> UnlockToast;
    static inline eng::Ref<eng::Image> UnlockToastImg;
    static inline eng::Ref<eng::Text> UnlockToastText;
    static inline eng::Ref<eng::Object> ChaseUnlockedAlert, LeaderBoardAnimOBJ, LeaderBoardTint;
    static inline eng::Ref<eng::Object> UpdateAlert, ExitAlert;
    static inline eng::Ref<eng::Text> UpdateAlertText, UpdateAlertBtnText, ExitAlertDesc, ExitAlertOk, ExitAlertCancel;
    eng::Ref<eng::ClipAnimation> ExitAlertAnim;
    static inline eng::Ref<KRX_GameView> gameViewObj;

    // ---- timers and flags ----
    static inline double AnimStartTime = 0;       // engine seconds: start of the idle wait of the hint hands
    static inline float UnlockToastTime = 0;      // seconds the unlock toast has shown
    static inline bool bLuckyWheelAnim = false;   // the wheel fly-in runs
    static inline float luckyWheelAnimTimer = 0;  // seconds (the curve parameter)
    bool canShowLuckyWheelCount = false;
    eng::Ref<eng::Object> HomePanel;  // set in the template
    static inline bool isShowHomePanel = true;

    // ---- used by other screens ----
    static void Hide8Buttons(bool isHidden);
    static void Hide3Buttons(bool isHidden);
    static void StartLuckyWheelAnim();

    // ---- this screen's own popups ----
    void HS_LeaderBoardClose(bool sound);
    void ForceCloseLeaderBoard();
    void MoreGamesClose(bool sound);
    void HS_ExitAlert_Cancel(bool sound);
    void CloseExitAlert();
    void HS_UpdateAlertClose(bool sound);
    void UpdateAlertClose();
    void EnableLuckyWheelNo();
    void showSpinsLeft(bool on);
    void StartGame();

    // ---- buttons (home_buttons.cpp) ----
    void HS_ChaseBtn();
    void HS_Missions();
    void HS_dailyCHallenge();
    void HS_ShopBtn();
    void HS_CoinAdd();
    void HS_KeyAdd();
    void HS_AddLife();
    void HS_FreeLives();
    void HS_SettingsBtn();
    void HS_MenuBtn();
    void HS_LuckyWheel();
    void HS_AllShare();
    void HS_Achievement();
    void HS_GoogleLeaderBoard();
    void HS_LeaderBoard();
    void HS_FBLeaderboardBtn();
    void HS_FaceBookBtn();
    void HS_SendLifeBtn();
    void HS_MailBoxBtn();
    void HS_ChaseUnlockedClose();
    void HS_ChaseUnlockedPlay();
    void HS_Update();
    void HS_ExitAlert();
    void HS_ExitAlert_OK();

    // The toast of a locked button: the translated text, restarted from 0.
    static void showUnlockToast(const std::string& text);

    void created() override;
    void shown() override;
    void hidden() override;
    void firstStep() override;
    void step() override;

    static constexpr float kHandIdleWait = 5;  // seconds without a popup before a hint hand shows

private:
    void bindButtons();
    void bindAlerts();
    void showCounters();
    void showLabels();
    void showChaseBadge(bool hideWhenPlayed);
    void offerOnFirstShowing();
    void takeBackKey();
    void stepWheelFlyIn();
    void stepHintHands();
    void stepUnlockToast();
};
