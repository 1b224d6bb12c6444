#pragma once
// The canvases the game view creates at boot, one reference each, and the widgets of the count-down, the
// toast, the achievement alert and the no-internet alert, bound once by child name. (The run HUD's widgets
// are in game_view_hud_widgets.h; the collection targets, power slots and mission-failed banner with the
// shell's state.)

#include <array>

#include "engine/engine.h"

struct GameViewCanvases {
    // ---- the 39 canvases, in the order they are created ----
    static inline eng::Ref<eng::Object> GameCanvas;  // the chase HUD
    eng::Ref<eng::Object> CountDownCanvas;           // one per game view
    static inline eng::Ref<eng::Object> Msn_SingleCollection, Msn_DoubleCollection, Msn_TripleCollection;
    static inline eng::Ref<eng::Object> BBCanvas, ChallengeMsnCanvas, WordFindingCanvas, SplPowerShowingCanvas;
    static inline eng::Ref<eng::Object> PauseButtonCanvas, MapScreenCanvas, HandTapCanvas, MenuScreenCanvas;
    static inline eng::Ref<eng::Object> HomeScreenCanvas, ShopScreenCanvas, NoInternetConnectionAlert;
    static inline eng::Ref<eng::Object> AllShareAlert, MoreGamesCanvas, SettingsCanvas, EditNickNameCanvas;
    static inline eng::Ref<eng::Object> LeaderBoardCanvasAlert, NoMoreLivesCanvas, DailyChallengeScreenCanvas;
    static inline eng::Ref<eng::Object> StartupAlertCanvas, AskFriendsCanvas, SendLifeCanvas, MailBoxCanvas;
    static inline eng::Ref<eng::Object> ToastCanvas, AchievementAlertCanvas, PauseAlertCanvas, MissionInfoCanvas;
    static inline eng::Ref<eng::Object> TutorialHandTapCanvas, RateItAlertCanvas, SaveMeAlertCanvas;
    static inline eng::Ref<eng::Object> MissionEndCanvas, ChaseEndCanvas, ChaseTapToContinue, PickupAnimCanvas;

    // ---- count-down ----
    eng::Ref<eng::Object> GlowImg;
    static inline eng::Ref<eng::Object> count3, count2, count1;

    // ---- the word mission's docks and letters, one by one (the HUD's arrays hold the same widgets) ----
    static inline eng::Ref<eng::Image> wd1, wd2, wd3, wd4, wd5, wd6, wd7;
    static inline eng::Ref<eng::Text> YellowWord1, YellowWord2, YellowWord3, YellowWord4, YellowWord5, YellowWord6,
        YellowWord7;

    // ---- alerts ----
    static inline eng::Ref<eng::ClipAnimation> noInternetAnim;
    static inline eng::Ref<eng::Text> noInternetAlert_Heading, noInternetAlert_Description;
    static inline eng::Ref<eng::Text> Tst_Text;
    static inline eng::Ref<eng::Text> A_DescriptionTxt, AchievementTitleTxt;
};
