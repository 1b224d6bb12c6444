// Every run start, chase or mission, is prepared here before its first frame: the run state goes back to its
// start values, the mission branch chooses the level's record and applies its kind, the chase branch puts
// the hero on street 25, and the common tail places the hero on his start street, fills it and aims the
// camera.

#include <cmath>
#include <queue>

#include "content/objects.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "economy/save_me.h"
#include "missions/hud_writes.h"
#include "missions/missions.h"
#include "robbers/ai_player.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

constexpr int kChaseStartPoint = 1;
constexpr int kLowestStartEnergy = 25;    // per cent: a record below this starts the hero here
constexpr int kChaseCoinChance = 100;     // per cent
constexpr float kChaseCoinInterval = 60;  // seconds between the chase's coin placements
constexpr float kInitialAccDiff = 10000;
constexpr float kShortDisplayTime = 0.25f;
constexpr float kStagedPlacementShare = 0.4f;  // share of the street over which its exits are filled
constexpr int kChasePowerGrid = 4;
constexpr float kNoKeyGrace = -100;  // seconds: a key grace start long before any run

// What the last run left on screen: the map button's pulse, the catch's end, the score fly-ups, and the
// save-me offer's one video.
void clearLastRunScreens() {
    KRX_GameView::bMapButtonAnim = false;
    SaveMeScript::canShowWatchVideoOnce = true;
    KRX_GameView::bCatchMode_End = false;
    if (KRX_GameView::pKrxDispProp) KRX_GameView::pKrxDispProp->clear();
}

void resetEnergies(KRX_PathInfo& mover) {
    mover.nEnergyMeter = mover.nEnergyMeterPrev = mover.nEnergyMeterNext = 1;
    KRX_GameView::nHealth_hero = 1;
    mover.bEnergyMeterChangesinBezier = false;
    mover.fTimeForEnergyMeterChanges = 0;
    KRX_GameView::bLowEnergy_Hero = false;
    KRX_GameView::fLowEnergy_Hero_StrtTime = 0;
    KRX_GameView::bDirMapBlink = false;
    KRX_GameView::fDirMapBlink_StartTime = 0;
}

// The record's placement values, copied into the tables the course content reads.
void copyPlacementValues(const KRX_Missions& m) {
    using namespace KRX_Constants;
    nValfrStaticObjEnablingInPath = m.nStaticObjEnablingInPathVal;
    nValArrForEachStaticObjEnableProbability.fill(m.StaticObjPlacingDifficulty);
    nDynamicObj_PlacingProb = m.nDynamicObjPlacingProb;
    nSurpriseAI_SelProb = m.nSurpriseplayerProb;
    nSplPowers_PlacingProb = m.nSplPowersProb;
    nVehicle_SelProb = m.nVehicleProb;
    nKick_Throw_AdjFactor = m.nKickThrowAdjVal;
    nSplPow_Pos_AdjFactor = m.nSpl_Pos_AdjVal;
    nSplPow_Neg_AdjFactor = m.nSpl_Neg_AdjVal;
    nCoin_PlacingProb = m.nCoinPlacingProb;
}

bool robberAnimator(eng::Animator*& out) {
    out = nullptr;
    if (auto* relay = KRX_AIPlayer::pAIPlayerAnimController.get()) out = relay->AIHeroAnimator.get();
    return out != nullptr;
}

}  // namespace

void KRX_Hero::setLevelData(int missionNum) {
    nLastLoadedLevel = missionNum + 1;
    resetRunState();
    if (nGameMode == GMT_Missions)
        missionBranch(missionNum);
    else
        chaseBranch();
    commonTail();
}

void KRX_Hero::ReStartGame() {
    bRestart = true;
    // A mission restarts its own level; the chase has no level number.
    setLevelData(nGameMode == GMT_Missions ? nMissionID : -1);
    if (eng::Object* hero = player.get())
        hero->transform().setPosition(PlayerObj->pointPos[PlayerObj->nGameStrtPath][PlayerObj->nGameStrtPoint]);
}

void KRX_Hero::resetRunState() {
    KRX_PathInfo& mover = *PlayerObj;
    clearLastRunScreens();
    clearRunEvents();
    resetStreetMotion();
    resetReviveClocks();
    resetScore();
    resetHeroLook();
    resetKickAndThrow();
    nAIPlayerActionState = 0;
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
    resetEnergies(mover);
    fEndlessBag_offset_inPicking = 0;
    mover.collItemPlacdTimeInPath.assign(eng::PathRegistry::count(), 0.0f);
    resetSpeeds();
    mover.DestroyAllTypesofObjects(false);
    restartAnimators();
}

// The surprise runner, queued input, the fly-ins and the end flags of the last run.
void KRX_Hero::clearRunEvents() {
    isSurpriseAiAvailable = false;
    userInputQueue = {};
    nUserInput = 0;

    removeCoinAnimationDatas();
    fGameoverAnimTime = 0;
    bEnergyItemsAnimation = false;
    pBezierAnimation.clear();
    pBezierAnimation_Group.clear();
    fBezierGroupAnimTime = 0;
    nBezierAnimUIelementCount = 0;

    bPauseButton = bGameOver = bLevelUp = false;
    bMissionCompleted = bMissionManualEnding = false;
}

// Street progress, the lanes and the tilt control.
void KRX_Hero::resetStreetMotion() {
    KRX_PathInfo& mover = *PlayerObj;
    bNxtPathAvail = true;
    bSelectDataFrMovingBWPath = false;
    mover.bMovingFinishdInPath = false;
    bHeroPathSelctionUptoReachAnotherPathEndFinishd = true;

    // A run that ended during a lane change leaves its shift clock running; the next shift must ease.
    centerOffset = fDestinationLaneOffset = offset_Laneoffset = fLaneTempOffset = fprevOffet = 0;
    fTimeOffsetChange = 0;
    bTurning = bLeftLaneShift = bRightLaneShift = bSplTurning = false;

    initAccDiff = kInitialAccDiff;
    bAcceleroMeterEnabled = false;
    fInitAccAngle = fMinAccRange = fMaxAccRange = 0;
}

// The key grace, the resume count-down and the pause screen's clocks.
void KRX_Hero::resetReviveClocks() {
    using namespace KRX_Constants;
    useKeyLifeStartTime = kNoKeyGrace;
    bReduceAlpha = bCanResume = bUseKey = false;
    fResumeCountDownStartTime = fUseKeyCountDownStrtTime = fPauseScreenStrtTime = 0;
    nNoOfKeysToRevive = 1;
}

void KRX_Hero::resetScore() {
    KRX_PathInfo& mover = *PlayerObj;
    using namespace KRX_Constants;
    nScore_Current = nScore_Coin_Chase = 0;
    fDistBw2Points = 0;
    nStar_Current = -1;
    fDispChaseScoreTime = 0;
    fDispChaseScoreTotTime = kShortDisplayTime;
    sDispChaseScore = "0";
    mover.fTotDistTraveled = 0;
    nNoOfCollectedCoins = 0;
    nCoinSoundIdx = 0;
    lastCollidedCoinPosition = eng::Vec3(0);
}

// Full size and fully drawn, whatever a shrink or the key grace left.
void KRX_Hero::resetHeroLook() {
    if (eng::Object* hero = player.get()) hero->transform().setLocalScale(eng::Vec3(1));
    ReducingPlayerAlphaWhileUsingUseKey(true);
}

// Nothing kicked, picked or thrown.
void KRX_Hero::resetKickAndThrow() {
    KRX_PathInfo& mover = *PlayerObj;
    mover.pObj->kickObjId = -1;
    mover.pObj->PickObjId = -1;
    KRX_Objects::kickObj_InstanceID = -1;
    KRX_Objects::PickedObj_InstanceID = -1;
    KRX_Objects::ThrowObj_Placed_Pos = eng::Vec3(0);
    bKickobjCanMove = bThrowObjCanMove = true;
    bkickObjFly = bKickObjMoving = bKickWithinAnimRange = bKickAnimCanEnable = bKickAnimMissed = false;
    bThrwObjPicked = bPickdObjCanThrow = bThrowObjMoving = bPickObjSelected = false;
}

// The speed powers restore the speed the previous run left, so this comes before any new speed.
void KRX_Hero::resetSpeeds() {
    using namespace KRX_Constants;
    fGlobal_Spd_Multiplier = fGlobal_Spd_Multiplier_Min;
    resetRunRulesForLevel();
    fAvgSpdFluctuation = 0;
    fMission_Spd_Multiplier = 1;
}

// A run stopped while frozen (paused, or held for a demonstration) leaves its animators held; the next run
// starts them again. The robber's is the previous run's, so this comes before the mode branch.
void KRX_Hero::restartAnimators() {
    if (auto* animator = KRX_AnimStatesCntrler::HeroAnimator.get()) {
        animator->speed = KRX_Constants::nAnimation_Default_Spd;
        animator->enabled = true;
    }
    eng::Animator* robber = nullptr;
    if (isAIplayerAvailable && robberAnimator(robber)) robber->enabled = true;
}

void KRX_Hero::missionBranch(int missionNum) {
    using namespace KRX_Constants;
    KRX_PathInfo& mover = *PlayerObj;
    nMissionID = missionNum;
    KRX_GameView::pMissionInfo_TextureName = "Null";
    chooseMissionRecord();
    KRX_Missions& m = *pMissionData;

    mover.nGameStrtPath = m.nStartPathID;
    mover.nGameStrtPoint = m.nStartPointID;
    mover.bTraverseReverse = m.bTravRev;

    resetMissionCounters();
    removeUnneededRobbers();
    if (m.HeroStartEnergy <= kLowestStartEnergy - 1) m.HeroStartEnergy = kLowestStartEnergy;
    applyMissionKind();
    copyPlacementValues(m);
    if (bRobbingSceneFinished) idleAfterRobbery();
    fTempMissionSpdStrtUpAdj = mover.speed;

    // A daily challenge is no map level: a level number left here would make the map skip that level.
    if (KRX_GameView::bDailyChallenge) nLastLoadedLevel = 0;
}

void KRX_Hero::resetMissionCounters() {
    using namespace KRX_Constants;
    fCurVelocity = 0;
    isAIplayerAvailable = pMissionData->bIsAiPlayerNeed;
    nCollectedItemCount = nNoOfCollectionObjHeroCrossed = nNoOfChallengeObjHeroMissed = nNoOf_WF_CharCrossed = 0;
    dMissionStrtTime = eng::Time::time();
    nCollectedMultipleItemCount.assign(KRX_Missions::kMultipleCollectionRows, 0);
    nNoOfMulitpleCollObjHeroCrossed.assign(KRX_Missions::kMultipleCollectionRows, 0);
    nNoOfMultiColObjCrossedUntillTargetAcheived.assign(KRX_Missions::kMultipleCollectionRows, 0);
}

// Tutorials 0-3 keep their robber; so do challenges with one to hit and catching missions. A daily challenge
// is never a tutorial, whatever its index in the daily list.
void KRX_Hero::removeUnneededRobbers() {
    using namespace KRX_Constants;
    const KRX_Missions& m = *pMissionData;
    const bool pastTutorialRobbers = KRX_GameView::bDailyChallenge || nMissionID >= nTutorialLevelCount - 1;
    const bool keepsRobber = m.nMissionType == MT_Challenges || m.nMissionType == MT_Catching;
    const bool runsOnly = m.nMissionType == MT_Challenges &&
                          (m.nChallengesInnerItemType == CT_Jump || m.nChallengesInnerItemType == CT_Slide);
    if ((pastTutorialRobbers && !keepsRobber) || runsOnly) DestroyAllAIPlayersUsingTags();
}

// The hero, and the robber when there is one, stand idle until the run starts.
void KRX_Hero::idleAfterRobbery() {
    if (auto* animator = KRX_AnimStatesCntrler::HeroAnimator.get()) {
        animator->play("Idle", 0);
        animator->speed = KRX_Constants::nAnimation_Default_Spd;
    }
    KRX_AnimStatesCntrler::nHeroAnimState = 0;
    eng::Animator* robber = nullptr;
    if (isAIplayerAvailable && robberAnimator(robber)) {
        robber->play("Idle", 0);
        KRX_AIPlayer::pAIPlayerAnimController->nHeroAnimState = 0;
    }
}

void KRX_Hero::chaseBranch() {
    KRX_PathInfo& mover = *PlayerObj;
    isAIplayerAvailable = true;
    dChaseModeStrtTime = eng::Time::time();
    mover.nGameStrtPath = krx_streets::kChaseStartStreet;
    mover.nGameStrtPoint = kChaseStartPoint;
    clearBagHandOver();
    KRX_Constants::nCoin_PlacingProb = kChaseCoinChance;
    if (nAIPlayerIndex >= 0 && nAIPlayerIndex < static_cast<int>(pKRX_CaughtDet.size()))
        ++pKRX_CaughtDet[nAIPlayerIndex].nAttempts;
    save_CaugthDetails();
    fillChaseHud();
}

void KRX_Hero::fillChaseHud() {
    using namespace hud_writes;
    using GV = KRX_GameView;
    setText(GV::nickNameTxt, hudtext::playerName(GV::strNickName));
    if (nAIPlayerIndex >= 0 && nAIPlayerIndex < static_cast<int>(pAIPlayerData.size()))
        setText(GV::robberNameTxt, pAIPlayerData[nAIPlayerIndex].Name);
    setText(GV::lifebarHeroTxt, hudtext::percent(GV::nHealth_hero));
    setText(GV::lifebarRobberTxt, hudtext::percent(GV::nHelath_Enemy));
    setText(GV::distanceBetweenTxt, hudtext::dialDistance(GV::fDirMapDist));
    setText(GV::coinCount, std::to_string(KRX_Constants::nNoOfCollectedCoins));
    setText(GV::headingTxt, KRX_Constants::Score);
    showAll(false, GV::ChallengeImg, GV::ChallengeCountTxt);
    showAll(true, GV::ChaseTintImg, GV::ChaseCoinImg, GV::coinCount, GV::lifebarHeroTxt, GV::heroLifeRedBar,
            GV::heroLifeBar, GV::nickNameTxt, GV::lifebarRobberTxt, GV::robberNameTxt, GV::EnemyLifeRedBar,
            GV::EnemyLifeBar, GV::headingTxt, GV::scoreTxt);
}

void KRX_Hero::commonTail() {
    using namespace KRX_Constants;
    KRX_PathInfo& mover = *PlayerObj;
    bRestart = false;
    standHeroAtStart();
    prepareStreetFill();

    const bool mission = nGameMode == GMT_Missions;
    const bool bringBack = mission && pMissionData->nMissionType == MT_BringBackHere;
    if (bRobbingSceneFinished) {
        faceHeroUpStartStreet();
        if (bringBack) placeBringBackCompanion();
    }
    fillStartStreet(mission, bringBack);

    if (!Endless_Bag && isAIplayerAvailable && KRX_AIPlayer::AI_Wrist)
        EndlessBag_Creation(KRX_AIPlayer::AI_Wrist.get());

    nHeroAdjPath = {mover.getAdjPathID(mover.currentPathIndex, mover.bTraverseReverse, 0),
                    mover.getAdjPathID(mover.currentPathIndex, mover.bTraverseReverse, 1),
                    mover.getAdjPathID(mover.currentPathIndex, mover.bTraverseReverse, 2)};

    if (auto* shadow = Hero_shadow_projector.get()) shadow->setActive(false);
    if (auto* shadow = Hero_shadow_projector1.get()) shadow->setActive(true);

    splPowers_Chase_placedObj.assign(kChasePowerGrid, std::vector<float>(kChasePowerGrid, 0.0f));
    splPowers_Chase_LastPlacedTime = static_cast<float>(eng::Time::time());
    Interval_Coin = kChaseCoinInterval;

    mover.ShowGiven_Streets(mover.currentPathIndex, mover.bTraverseReverse, true);

    nTotFps = 0;
    nTotSec = 0;
    b10thEnemyCaught = false;
}

// The hero's mover on his start waypoint, with his distance along the street.
void KRX_Hero::standHeroAtStart() {
    using namespace KRX_Constants;
    KRX_PathInfo& mover = *PlayerObj;
    mover.PathInit(mover.nGameStrtPath, mover.nGameStrtPoint);
    // In reverse the hero stands on the waypoint before the current one, and his distance along the street is
    // measured from there.
    const int standPoint = mover.bTraverseReverse ? mover.currentPoint - 1 : mover.currentPoint;
    const eng::Vec3 start = mover.pointPos[mover.currentPathIndex][standPoint];
    mover.animPointX = start.x;
    mover.animPointY = start.y;
    mover.animPointZ = start.z;
    mover.fGameStrtDist = mover.objDistFrmStrtPoint(mover.nGameStrtPath, mover.nGameStrtPoint, start);
    nextExpectedPos = animPointVec_Spline = PlayerCurPos = PlayerprevPos = playerbeforePrevPos = start;
    mover.fDistFrmStrtPnt = mover.objDistFrmStrtPoint(mover.currentPathIndex, standPoint, start);
    if (mover.bTraverseReverse)
        mover.fDistFrmStrtPnt = mover.pathLength[mover.currentPathIndex] - mover.fDistFrmStrtPnt;
}

// The placement's clock and chances for the start street, and its staged filling from the first step.
void KRX_Hero::prepareStreetFill() {
    using namespace KRX_Constants;
    KRX_PathInfo& mover = *PlayerObj;
    fTimeFrObjDiffculty = eng::Time::time();
    fRandValFrObjPlacing = fInitRandValfrObjPlacing / static_cast<float>(nDynamicObj_PlacingProb) +
                           static_cast<float>(nConsValFrRandValSelection);
    mover.CumulativeProbCalc();
    PartialObjPlacement_curStep = 0;
    PartialObjPlacement_MinDist = mover.pathLength[mover.currentPathIndex] * kStagedPlacementShare /
                                  static_cast<float>(PartialObjPlacement_MaxStep);
    mover.pObj->ObjListInCurPathOfHero = mover.objDetInGivenPath(mover.currentPathIndex);
    mover.nAdjpathToCurPath.clear();
}

// Past the robbery the hero's object stands on his start and looks up the street.
void KRX_Hero::faceHeroUpStartStreet() {
    using namespace KRX_Constants;
    KRX_PathInfo& mover = *PlayerObj;
    eng::Object* hero = player.get();
    if (!hero) return;
    hero->transform().setPosition(PlayerCurPos);
    const int ahead = mover.bTraverseReverse ? mover.currentPoint - 2 : mover.currentPoint + 1;
    if (ahead >= 0 && ahead < mover.pointCount[mover.currentPathIndex])
        hero->transform().lookAt(mover.pointPos[mover.currentPathIndex][ahead]);
}

// A chase fills its start street with obstacles and coins, a tutorial with its own lay-out, a mission with
// obstacles under the run camera; only a bring-back keeps its companion.
void KRX_Hero::fillStartStreet(bool mission, bool bringBack) {
    using namespace KRX_Constants;
    KRX_PathInfo& mover = *PlayerObj;
    const bool tutorial = mission && nMissionID < nTutorialLevelCount && !KRX_GameView::bDailyChallenge;
    if (!mission) {
        mover.placingObjAtStartPah(mover.nGameStrtPath);
        mover.coinPlacing_In_GivenPath(mover.nGameStrtPath, false);
    } else if (tutorial) {
        tutorial_DataSel();
    } else {
        mover.placingObjAtStartPah(mover.nGameStrtPath);
        aimRunCamera();
        if (eng::Object* heroine = Heroine.get(); heroine && heroine->activeSelf() && !bringBack)
            heroine->setActive(false);
        if (nMissionID == KRX_Constants::nBB_Demo_LevelID && !KRX_GameView::bDailyChallenge)
            mover.tutorial_ObjPlacing_atStarting(mover.nGameStrtPath, KRX_Constants::nBB_Demo_LevelID);
    }
}
