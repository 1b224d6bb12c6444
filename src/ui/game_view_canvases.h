#pragma once
// The canvases the game view creates at boot, one reference each, and the widgets of the run HUD, the toast,
// the achievement alert and the no-internet alert, bound once by child name so that the run rules, the HUD
// and the screens can set them without searching. (The collection targets, the power slots and the
// mission-failed banner are declared with the shell's state.)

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

    // ---- chase HUD ----
    static inline eng::Ref<eng::Text> headingTxt, scoreTxt, nickNameTxt, robberNameTxt, lifebarHeroTxt,
        lifebarRobberTxt, distanceBetweenTxt, coinCount, ChallengeCountTxt;
    static inline eng::Ref<eng::RectTransform> EnemyFace;
    static inline eng::Ref<eng::Image> heroLifeBar, heroLifeRedBar, EnemyLifeRedBar, EnemyLifeBar, HeroFaceImg,
        EnemyFaceImg, ChallengeImg, ChaseTintImg, ChaseCoinImg;

    // ---- count-down ----
    eng::Ref<eng::Object> GlowImg;
    static inline eng::Ref<eng::Object> count3, count2, count1;

    // ---- collection missions (the target images are with the shell's state) ----
    static inline eng::Ref<eng::Text> Single_CountVsTarget;
    static inline eng::Ref<eng::Text> Double_CountVsTarget1, Double_CountVsTarget2;
    static inline eng::Ref<eng::Image> Double_Tick1, Double_Tick2;
    static inline eng::Ref<eng::Text> Triple_CountVsTarget1, Triple_CountVsTarget2, Triple_CountVsTarget3;
    static inline eng::Ref<eng::Image> Triple_Tick1, Triple_Tick2, Triple_Tick3;

    // ---- bring-back mission ----
    static inline eng::Ref<eng::Text> BB_Timer, BB_HeroNameText, BB_MapDistance, BB_HeroLifePercent;
    static inline eng::Ref<eng::Image> BB_header, BB_heroGreenBar, BB_heroRedBar, BB_CollectionImg, BB_MapDock,
        BB_Arrow, BB_HeroineFace, BB_MapCollection, BB_HeroFace, BB_Tick;
    static inline eng::Ref<eng::RectTransform> BB_mapArrowRect, BB_heroineFaceRect, BB_ItemRect;
    // The first bring-back mission's demonstration.
    static inline eng::Ref<eng::Image> GreyLayForDemo, ArrowPicForDemo, BringBackDemoBlue;
    static inline eng::Ref<eng::Text> SeeMaptxt, BBDemo_TapToContinueTxt;
    static inline eng::Ref<eng::Image> TalkCloud;
    static inline eng::Ref<eng::Text> TalkingTxt;

    // ---- challenge mission ----
    static inline eng::Ref<eng::Text> ChallengeCoinCount, ChallengeMsnCount;
    static inline eng::Ref<eng::Image> ChallengeMsnTag, ChallengeMsnImg, ChallengeCoinTintImg, ChallengeCoinImage;

    // ---- word mission ----
    static inline std::array<eng::Ref<eng::Object>, 5> WordFindingPickupText;  // slot 4 stays empty
    static inline eng::Ref<eng::Image> WF_Header, WF_LifeBarHero, WF_LifeBarHeroRed;
    static inline eng::Ref<eng::RectTransform> WordDocksParentRect;
    static inline eng::Ref<eng::Image> wd1, wd2, wd3, wd4, wd5, wd6, wd7;
    static inline eng::Ref<eng::Text> WF_HeroLifePercent, WF_NickName, WF_Heading, WF_TimeCount;
    static inline eng::Ref<eng::Text> YellowWord1, YellowWord2, YellowWord3, YellowWord4, YellowWord5, YellowWord6,
        YellowWord7;
    static inline std::array<eng::Ref<eng::Image>, 7> WordDocks;
    static inline std::array<eng::Ref<eng::Text>, 7> YellowTextAry;

    // ---- pause button, hand tap ----
    static inline eng::Ref<eng::Button> PauseBtnInGameScreen;
    static inline eng::Ref<eng::RectTransform> HandTapParent;

    // ---- alerts ----
    static inline eng::Ref<eng::ClipAnimation> noInternetAnim;
    static inline eng::Ref<eng::Text> noInternetAlert_Heading, noInternetAlert_Description;
    static inline eng::Ref<eng::Text> Tst_Text;
    static inline eng::Ref<eng::Text> A_DescriptionTxt, AchievementTitleTxt;
};
