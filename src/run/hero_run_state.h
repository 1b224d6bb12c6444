#pragma once
// The state of the current run on the hero controller: mode and level, scores, run timers, mission
// counters, the bring-back item, speed adjustments, revive flags and the bag hand-over.

#include <string>
#include <vector>

#include "core/game_mode.h"
#include "core/shared_records.h"
#include "engine/engine.h"

struct HeroRunState {
    int nGameMode = GMT_EndlessRun;
    int nMissionID = 0;
    int nLastLoadedLevel = 0;
    int nAIPlayerIndex = 0;        // -1 after start-up: no robber chosen
    int nAIPlayerActionState = 0;  // ActionState_AI
    int surprisePlayerId = 0;
    bool isAIplayerAvailable = false;
    bool isSurpriseAiAvailable = false;
    bool bMissionCompleted = false;
    bool bMissionManualEnding = false;
    bool bRestart = false;
    bool b10thEnemyCaught = false;
    bool bMissionSuccessEnded = false;  // the success ending ran in this run: it runs once
    eng::Ref<eng::Object> missionEndWall;

    // ---- scores ----
    int nScore_Current = 0;
    int nScore_Coin_Chase = 0;
    int nStar_Current = -1;
    std::string sDispChaseScore;
    float fDispChaseScoreTime = 0;
    float fDispChaseScoreTotTime = 0;
    bool isShowFeedStoryinChase = false;

    // ---- timers (engine seconds) ----
    double dChaseModeStrtTime = 0;
    double dMissionStrtTime = 0;
    double dLiftTime_of_WordFindingMode = 0;
    double dLifeTime_of_BringBackMode = 0;
    int nTimeLeft_in_WordFindingMode = 0;
    int nTimeLeft_in_BringBackMode = 0;

    // ---- mission counters ----
    int nCollectedItemCount = 0;
    int nNoOfCollectionObjHeroCrossed = 0;
    int nNoOfChallengeObjHeroMissed = 0;
    int nNoOf_WF_CharCrossed = 0;
    std::vector<int> nCollectedMultipleItemCount;
    std::vector<int> nNoOfMulitpleCollObjHeroCrossed;
    std::vector<int> nNoOfMultiColObjCrossedUntillTargetAcheived;
    std::vector<KRX_CharArray> pCharArray;  // the letters of a word mission

    // ---- bring-back item ----
    eng::Ref<eng::Object> BB_CollectionItem;
    eng::Ref<eng::Object> BB_CollectionItemGlow;
    bool bHasPicked_BBitem = false;
    float BB_TarAbsDistfrmStrt = 0;
    float fBB_DirMapAngle = 0;

    // ---- speed ----
    float fTempMissionSpdStrtUpAdj = 0;
    float fTempChaseSpdStrtUpAdj = 0;
    float fAvgSpdFluctuation = 0;

    // ---- revive and pause ----
    bool bUseKey = false;
    bool bCanResume = false;
    bool bReduceAlpha = false;

    // ---- catch and bag hand-over ----
    eng::Ref<eng::Object> Endless_Bag;
    bool bNextAIPlayerGonnaPickPurse = false;
    bool bLevelUpButtonPressed = false;
    float fRobberHitPace = 0;  // the robber's speed as the catching hit started
    float fEndlessBag_offset_inPicking = 0;
    // The bag's short flight from the heroine's hand to the robber's when he snatches it.
    eng::Vec3 snatchedBagFrom{0};
    eng::Quat snatchedBagTurnFrom{1, 0, 0, 0};
    float fSnatchedBagFlight = 0;  // share of the flight done
    eng::Vec3 PlayerToAIStrtVecwhileGonnaPickPurse{0};
    eng::Vec3 PlayerToAICurVecwhileGonnaPickPurse{0};
    eng::Vec3 AIplayerToHeroStrtVecInGameLevelUpScreen{0};
    eng::Vec3 AIplayerToHeroCurVecInGameLevelUpScreen{0};

    // ---- other ----
    float fGameoverAnimTime = 0;  // timing of the end-of-run coin animation
    bool bEnergyItemsAnimation = false;
};
