// One frame of a run in progress, step by step: the catch check, one input code, the street motion, the
// code carried out, the collision result, the tutorial's guidance, the energy, speed and score rules, the
// carried bottle, the mission's completion, the powers and the coin flights.

#include "content/objects.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "missions/missions.h"
#include "run/action_state_ai.h"
#include "run/frame_gate.h"
#include "run/run_animators.h"
#include "run/tutorial_guidance.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "streets/touch_handler.h"
#include "ui/game_view.h"

namespace {
constexpr float kLaneChangeSeconds = 0.2f;
constexpr float kJunctionPreview = 2;  // world units before the street's end
constexpr double kPickTimeout = 2.0;   // seconds a pick may wait for its animation

// Challenge missions whose items are jumped or slid past keep the speed rule; kicks and throws do not.
bool challengeKeepsSpeedRule(int inner) {
    return inner == CT_Jump || inner == CT_Slide || inner == CT_Jump_Slide;
}
}  // namespace

void KRX_Hero::playSteps() {
    // Taken once: a speed power that ends during the frame still counts for its rules.
    const bool speedPower = bSpdInc || bSpdDec;
    checkForCatch(speedPower);
    takeInputCode();
    moveAlongStreet();
    carryOutInput();
    dropStaleKickAndPick();
    actOnCollision();
    guideTutorialCollisions();
    applyRunRules(speedPower);
    carryBottle();
    if (nGameMode == GMT_Missions && !bMissionCompleted) MissionCompletionChecking();
    if (bSplPowersActivated) splPowersFunctionalities();
    if (!pCoinObj.empty()) CoinAnimation();
}

// The catch check is suspended while a speed power runs.
void KRX_Hero::checkForCatch(bool speedPower) {
    if (!isAIplayerAvailable || speedPower) return;
    const bool tutorial =
        nGameMode == GMT_Missions && nMissionID < nTutorialLevelCount && !KRX_GameView::bDailyChallenge;
    tutorial ? DemoLevels_LevelUp_Checking() : Checking_LevelUp();
}

// One input code a frame, unless the catching hit has started.
void KRX_Hero::takeInputCode() {
    if (nAIPlayerActionState == ActionState_Died) return;
    if (TchObj) TchObj->TouchProcessingArea();
    takeQueuedInput(userInputQueue, nUserInput);
}

// Lane and street motion, the junction preview and the surprise runner's start.
void KRX_Hero::moveAlongStreet() {
    KRX_PathInfo& mover = *PlayerObj;
    OffsetFixing(kLaneChangeSeconds);
    Movement();
    if (mover.fDistFrmStrtPnt >= mover.pathLength[mover.currentPathIndex] - kJunctionPreview && !bSplTurning) {
        bTurning = true;
        mover.Show_AdjStreets(mover.currentPathIndex, mover.bTraverseReverse);
    }
    surprisePlayerActionInit();
}

// A ball out of reach is no longer the kick target, and a pick whose animation never came is dropped.
void KRX_Hero::dropStaleKickAndPick() {
    KRX_Objects* store = PlayerObj->pObj.get();
    if (!bKickWithinAnimRange) {
        if (store) store->kickObjId = -1;
        KRX_Objects::kickObj_InstanceID = -1;
    }
    if (bPickObjSelected && eng::Time::time() - dPickobjSelectdTime > kPickTimeout && !run_anim::heroPlaying("Pick")) {
        KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
        bPickObjSelected = false;
    }
}

void KRX_Hero::guideTutorialCollisions() {
    KRX_PathInfo& mover = *PlayerObj;
    KRX_Objects* store = mover.pObj.get();
    if (nGameMode != GMT_Missions || !tutorial::isGuidedLevel(nMissionID) || !store || !player) return;
    store->CheckCollisions_Tutorial(mover.fDistFrmStrtPnt, player->transform().position(), offset_Laneoffset,
                                    mover.bTraverseReverse, mover.pathLength[mover.currentPathIndex], mover.speed,
                                    mover.currentPathIndex, bThrwObjPicked, nMissionID);
}

// The see-through look, the robber's direction and the energy, speed and score rules.
void KRX_Hero::applyRunRules(bool speedPower) {
    const bool missionMode = nGameMode == GMT_Missions;
    if (bReduceAlpha) ReducingPlayerAlphaWhileUsingUseKey(false);
    if (isAIplayerAvailable) {
        DisplayDirectionOfEnemy();
        EnergyMeterCalcHero();
        if (nAIPlayerActionState == ActionState_None) {
            const int type = pMissionData ? pMissionData->nMissionType : -1;
            const bool chaseSpeedRule = !speedPower && nGameMode == GMT_EndlessRun;
            if (chaseSpeedRule || (missionMode && (type == MT_Challenges || type == MT_Catching))) SpeedCalc();
        }
    }
    if (nAIPlayerActionState == ActionState_None && !speedPower && missionMode && pMissionData &&
        pMissionData->nMissionType == MT_Challenges) {
        if (challengeKeepsSpeedRule(pMissionData->nChallengesInnerItemType)) SpeedCalc();
    }
    AnimationSpeedCalc();
    ScoreCalculation();
    if (nGameMode == GMT_EndlessRun) GlobalSpdMultiplierCalc();
}
