/*
 * Declares the calls and shared data that the screens use for collection animations, the shop,
 * startup alerts, the lucky wheel, leaderboards and daily challenges. The functions of
 * GameViewPendingOthers are static and need no object, while those of HeroPendingOthers are called
 * on one.
 */
#pragma once
// TEMPORARY (not for main): what the screens call in other folders, until those land.

#include <string>
#include <vector>

#include "engine/engine.h"

class KRX_CollectionAnim : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_CollectionAnim)
public:
    // Registers nothing, so this class offers the engine no field or method by name.
    static void describe(eng::Describer<KRX_CollectionAnim>&) {}
    bool bCollectAnim = false;
    void HideCanvas();
    void SetCanvas_CollectionAnimDataWithText(eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst, float time, float delay,
                                              eng::Sprite* img, float width, float height, int count,
                                              const std::string& text, eng::Font* font, int sortOrder);
    // Six Vec2 arguments stand in a row, followed by three Vec3, so the compiler accepts swapped
    // ones. Keep each group in the order start, middle, end.
    void SetCanvas_CollectionAnimData_WorldSpace(eng::Object* parent, eng::Vec2 startPos, eng::Vec2 midPos,
                                                 eng::Vec2 endPos, eng::Vec2 src, eng::Vec2 center, eng::Vec2 dst,
                                                 eng::Vec3 srcScale, eng::Vec3 centerScale, eng::Vec3 dstScale,
                                                 float time, float delay, eng::Sprite* img, float width, float height,
                                                 int count);
};

class KRX_HostBridge {
public:
    static void ShowAD(const std::string& method);
};

struct KRX_ScrollData {
    // All three are text, so comparing Rank or Score directly goes character by character: "10"
    // sorts before "9".
    std::string Rank, Name, Score;
};

class ShopScreenManager {
public:
    // One value for the whole program, whichever sources include this header; it starts at 0.
    static inline int currentTab = 0;
    static void setScrollValInTab(float src, float dest, float duration, int tab);
};

class StartUpAlerts {
public:
    static void ChooseAlert(int index);
};

class KRX_LuckyWheel {
public:
    static void setLuckyWheelActive(bool on);
};

class KRX_LeaderboardAchievements {
public:
    bool isLogInSucess();
    void LeaderAchivLogin();
    void LeaderAchivLoginOnStart();
    void OnShowAchievements();
    void OnShowLeaderBoard();
    static KRX_LeaderboardAchievements* getInstance();
};

class webView {
public:
    void OnClose();
};

struct GameViewPendingOthers {
    // Takes a plain int; the matching constants are kChaseScores (0), kMissionScores (1) and
    // kAllScores (2) in screen_widgets.h.
    static void getScoreFromInternet(int which);
    static void refreshFBListIfneeded();
    static void postFeedStory(int type, const std::string& level, const std::string& score);
    static void setFreeTabLanguageSwitching();
    static void LuckyWheel_Setup(bool on);
    static bool CanShowStartUpAlerts();
    static int Select_startupAlertWinType();
    static void Msn_NextBtnEvent();
};

struct HeroPendingOthers {
    void Chase_RobbScene_DataSel();
    void ReducingPlayerAlphaWhileUsingUseKey(bool bShowOriginal);
    void changeCharacter(int idx);
    bool bCanPlayDailyChallenges();
    bool bCan_DC_Play();
    std::string getRemainingTimeFor_DailyChallenge();
    void save_DailyChallenge_Details();
    void add_LuckyWheel_SpinCount(int count);
};
