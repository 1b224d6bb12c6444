#pragma once
// The run HUD's widgets, bound once at boot from the HUD canvases' templates and refreshed every frame
// of a run by the game view's repaint pass. Names are the fields the run rules and the screens use; the
// child each one is found at is given beside it.

#include <array>

#include "engine/engine.h"

struct GameViewHudWidgets {
    // ---- the chase HUD (ChaseGameCanvas) ----
    static inline eng::Ref<eng::Text> headingTxt;          // "HeadingText"
    static inline eng::Ref<eng::Text> scoreTxt;            // "ScoreNumber"
    static inline eng::Ref<eng::Text> nickNameTxt;         // "NickName"
    static inline eng::Ref<eng::Text> robberNameTxt;       // "RobberName"
    static inline eng::Ref<eng::Text> lifebarHeroTxt;      // "HeroLifePercent"
    static inline eng::Ref<eng::Text> lifebarRobberTxt;    // "EnemyLifePercent"
    static inline eng::Ref<eng::Text> distanceBetweenTxt;  // first text in "MapDock"
    static inline eng::Ref<eng::Text> coinCount;           // "CoinCount"
    static inline eng::Ref<eng::RectTransform> EnemyFace;  // "EnemyFace", anchored at the dial's centre
    static inline eng::Ref<eng::Image> heroLifeBar;        // "LifeBarHero"
    static inline eng::Ref<eng::Image> heroLifeRedBar;     // "LifeBarHeroRed", fills with the energy lost
    static inline eng::Ref<eng::Image> EnemyLifeRedBar;    // "LifeBarEnemyRed"
    static inline eng::Ref<eng::Image> EnemyLifeBar;       // "LifeBarEnemy"
    static inline eng::Ref<eng::Image> HeroFaceImg;        // "HeroFace"
    static inline eng::Ref<eng::Image> EnemyFaceImg;       // "EnemyFace"
    static inline eng::Ref<eng::Image> ChallengeImg;       // "ChallengeImage"
    static inline eng::Ref<eng::Image> ChaseTintImg;       // "TintImage"
    static inline eng::Ref<eng::Image> ChaseCoinImg;       // "CoinImage"
    static inline eng::Ref<eng::Text> ChallengeCountTxt;   // "ChallengeTargetText"

    // ---- collection missions ----
    static inline eng::Ref<eng::Text> Single_CountVsTarget;                          // "SC1_txt"
    static inline eng::Ref<eng::Text> Double_CountVsTarget1, Double_CountVsTarget2;  // "DCn_txt"
    static inline eng::Ref<eng::Image> Double_Tick1, Double_Tick2;                   // "DCn_TickImg"
    static inline eng::Ref<eng::Text> Triple_CountVsTarget1, Triple_CountVsTarget2, Triple_CountVsTarget3;
    static inline eng::Ref<eng::Image> Triple_Tick1, Triple_Tick2, Triple_Tick3;  // "TCn_Tick"

    // ---- bring-back mission (BringBackMissionCanvas) ----
    static inline eng::Ref<eng::Text> BB_Timer;                         // "BB_Time"
    static inline eng::Ref<eng::Text> BB_HeroNameText;                  // "BB_NickName"
    static inline eng::Ref<eng::Text> BB_MapDistance;                   // "BB_MapDistanceText"
    static inline eng::Ref<eng::Text> BB_HeroLifePercent;               // "BB_HeroLifePercent"
    static inline eng::Ref<eng::Image> BB_header;                       // "BringbackHeader"
    static inline eng::Ref<eng::Image> BB_HeaderHeroFace;               // "BB_HeaderHeroFace"
    static inline eng::Ref<eng::Image> BB_heroGreenBar, BB_heroRedBar;  // "BB_LifeBarHero", "BB_LifeBarHeroRed"
    static inline eng::Ref<eng::Image> BB_CollectionImg;                // "BB_Item"
    static inline eng::Ref<eng::Image> BB_MapDock;                      // "BB_MapDock"
    static inline eng::Ref<eng::Image> BB_Arrow;                        // "BB_Arrow"
    static inline eng::Ref<eng::RectTransform> BB_mapArrowRect;
    static inline eng::Ref<eng::Image> BB_HeroineFace;  // "BB_HeroineFace", anchored at the dial's centre
    static inline eng::Ref<eng::RectTransform> BB_heroineFaceRect;
    static inline eng::Ref<eng::Image> BB_MapCollection;  // "BB_CollectionItem", anchored at the dial's centre
    static inline eng::Ref<eng::RectTransform> BB_ItemRect;
    static inline eng::Ref<eng::Image> BB_HeroFace;             // "BB_HeroFace", the dial's centre
    static inline eng::Ref<eng::Image> BB_Tick;                 // "BB_TickMark"
    static inline eng::Ref<eng::Image> GreyLayForDemo;          // "GreyLay"
    static inline eng::Ref<eng::Image> ArrowPicForDemo;         // "ArrowPic"
    static inline eng::Ref<eng::Image> BringBackDemoBlue;       // "BringBackDemo"
    static inline eng::Ref<eng::Text> SeeMaptxt;                // "BringBackDemo/SeeMap"
    static inline eng::Ref<eng::Text> BBDemo_TapToContinueTxt;  // "GreyLay/TapToContinue"
    static inline eng::Ref<eng::Image> TalkCloud;               // "TalkCloud"
    static inline eng::Ref<eng::Text> TalkingTxt;               // "TalkCloud/TalkTxt"

    // ---- challenge mission (ChallengeMissionCanvas) ----
    static inline eng::Ref<eng::Text> ChallengeCoinCount;     // "CoinCount"
    static inline eng::Ref<eng::Text> ChallengeMsnCount;      // "ChallengeCount"
    static inline eng::Ref<eng::Image> ChallengeMsnTag;       // "ChallengeTag"
    static inline eng::Ref<eng::Image> ChallengeMsnImg;       // "ChallengeImg"
    static inline eng::Ref<eng::Image> ChallengeCoinTintImg;  // "TintImage"
    static inline eng::Ref<eng::Image> ChallengeCoinImage;    // "CoinImage"

    // ---- word mission (WordFindingCanvas) ----
    // The flying letters "Char_0" to "Char_3"; slot 4 stays empty.
    static constexpr int kFlyingLetters = 4;
    static inline std::array<eng::Ref<eng::Object>, 5> WordFindingPickupText;
    static inline eng::Ref<eng::Image> WF_Header, WF_LifeBarHero, WF_LifeBarHeroRed;
    static inline eng::Ref<eng::Image> WF_HeroFace;                  // "WF_HeroFace"
    static inline eng::Ref<eng::RectTransform> WordDocksParentRect;  // "WordDocksGroup"
    static inline eng::Ref<eng::Text> WF_HeroLifePercent, WF_NickName, WF_Heading, WF_TimeCount;
    static inline std::array<eng::Ref<eng::Image>, 7> WordDocks;     // "WordDocksGroup/WordDock1".."7"
    static inline std::array<eng::Ref<eng::Text>, 7> YellowTextAry;  // "WordDocksGroup/Word1".."7"

    // ---- pause button and hand tap ----
    static inline eng::Ref<eng::Button> PauseBtnInGameScreen;  // "PauseBtn"
    static inline eng::Ref<eng::RectTransform> HandTapParent;  // "HandTapParent"
};
