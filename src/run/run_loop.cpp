// The hero controller's per-frame step: the robbery intro of a chase, the play steps of a run (one input
// code, the street motion, the collision result and the run rules), the end sequence once the run has
// stopped, and the tail that runs on every screen whatever the state.

#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/animator.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "economy/life_calc.h"
#include "missions/missions.h"
#include "robbers/ai_player.h"
#include "robbers/surprise_ai_player.h"
#include "run/action_state_ai.h"
#include "run/end_sequence.h"
#include "run/frame_gate.h"
#include "run/rate_prompt.h"
#include "run/run_freeze.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "streets/touch_handler.h"
#include "ui/game_view.h"
#include "ui/pause_alert_script.h"
#include "ui/screen_modes.h"

namespace {

constexpr float kLaneChangeSeconds = 0.2f;
constexpr float kJunctionPreview = 2;  // world units before the street's end
constexpr double kPickTimeout = 2.0;   // seconds a pick may wait for its animation
constexpr float kCarriedBottleScale = 40;
constexpr float kTutorialArrowFrom = 1;  // world units into the robber's street
constexpr float kTutorialArrowWithin = 8;
constexpr int kTutorialThrowLevelStreet = 23;  // level 0 shows no arrow on this street
constexpr int kArrowTap = 4;

// The robbery scene's fixed points (world units): the robber's snatch curve from the heroine to the
// chase street, the spot he looks at, and the hero's joining curve.
constexpr eng::Vec3 kSnatchStart{-0.46f, 0.04f, -71.232f};
constexpr eng::Vec3 kSnatchBend{0.346f, 0.04f, -71.007f};
constexpr eng::Vec3 kSnatchLook{0.88f, 0.042f, -68.22f};
constexpr float kSnatchGrabShare = 0.75f;  // of the bend-to-street distance: the grab plays beyond it
constexpr float kSnatchRate = 0.65f;       // per second
constexpr eng::Vec3 kJoinStart{1.1f, 0.042f, -69.751f};
constexpr eng::Vec3 kJoinBend{0.583f, 0, -69.652f};
constexpr float kJoinRate = 1.05f;  // of the curve per second
constexpr float kJoinCap = 1.75f;
constexpr float kJoinLaneShiftUntil = 0.05f;
constexpr float kBagInHeroineHandYaw = 80;  // degrees about the vertical axis
constexpr float kJoinGapMargin = 2;         // world units short of the start gap

eng::Animator* heroAnimator() {
    return KRX_AnimStatesCntrler::HeroAnimator.get();
}

bool heroPlaying(const char* state) {
    eng::Animator* a = heroAnimator();
    return a && a->currentState().is(state);
}

void playHero(const char* state, float from = -1) {
    if (eng::Animator* a = heroAnimator()) a->play(state, 0, from);
}

void setRobberState(int state) {
    if (KRX_AIPlayer::pAIPlayerAnimController) KRX_AIPlayer::pAIPlayerAnimController->nHeroAnimState = state;
}

int robberState() {
    return KRX_AIPlayer::pAIPlayerAnimController ? KRX_AIPlayer::pAIPlayerAnimController->nHeroAnimState : -1;
}

bool onRunScreen() {
    return KRX_GameView::nScreenMode == Screen_GameScreen || KRX_GameView::nScreenMode == Screen_Tutorial;
}

bool active(const eng::Ref<eng::Object>& o) {
    return o && o->activeSelf();
}

void show(const eng::Ref<eng::Object>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void KRX_Hero::step() {
    startFrame = eng::Time::time();
    RunFrameFlags flags;
    flags.bRobbingSceneFinished = bRobbingSceneFinished;
    flags.bPauseButton = bPauseButton;
    flags.bStrtButton = bStrtButton;
    flags.bMissionIntro = bMissionIntro;
    flags.bNextAIPlayerGonnaPickPurse = bNextAIPlayerGonnaPickPurse;
    flags.bGameOver = bGameOver;
    switch (selectRunFramePhase(flags)) {
        case RunFramePhase::RobberyIntro:
            robberyIntro();
            break;
        case RunFramePhase::TailOnly:
            break;
        case RunFramePhase::PickPurse:
            pickPurseStep();
            break;
        case RunFramePhase::EndSequence:
            endSequence();
            break;
        case RunFramePhase::Play:
            playSteps();
            break;
    }
    frameTail();
}

// ---- a run in progress ----

void KRX_Hero::playSteps() {
    KRX_PathInfo& mover = *PlayerObj;
    const bool missionMode = nGameMode == GMT_Missions;
    const bool speedPower = bSpdInc || bSpdDec;

    // 1. The catch check is suspended while a speed power runs.
    if (isAIplayerAvailable && !speedPower) {
        const bool tutorial = missionMode && nMissionID < nTutorialLevelCount && !KRX_GameView::bDailyChallenge;
        tutorial ? DemoLevels_LevelUp_Checking() : Checking_LevelUp();
    }

    // 2. One input code a frame, unless the catching hit has started.
    if (nAIPlayerActionState != ActionState_Died) {
        if (TchObj) TchObj->TouchProcessingArea();
        takeQueuedInput(userInputQueue, nUserInput);
    }

    // 3-5. Lane and street motion, the junction preview and the surprise runner's start.
    OffsetFixing(kLaneChangeSeconds);
    Movement();
    if (mover.fDistFrmStrtPnt >= mover.pathLength[mover.currentPathIndex] - kJunctionPreview && !bSplTurning) {
        bTurning = true;
        mover.Show_AdjStreets(mover.currentPathIndex, mover.bTraverseReverse);
    }
    surprisePlayerActionInit();

    // 6-8. The code being carried out, the kick target and the pick time-out.
    carryOutInput();
    KRX_Objects* store = mover.pObj.get();
    if (!bKickWithinAnimRange) {
        if (store) store->kickObjId = -1;
        KRX_Objects::kickObj_InstanceID = -1;
    }
    if (bPickObjSelected && eng::Time::time() - dPickobjSelectdTime > kPickTimeout && !heroPlaying("Pick")) {
        KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
        bPickObjSelected = false;
    }

    // 9-10. The collision result, and the tutorial's guidance.
    actOnCollision();
    if (missionMode && nMissionID <= 2 && store && player) {
        store->CheckCollisions_Tutorial(mover.fDistFrmStrtPnt, player->transform().position(), offset_Laneoffset,
                                        mover.bTraverseReverse, mover.pathLength[mover.currentPathIndex], mover.speed,
                                        mover.currentPathIndex, bThrwObjPicked, nMissionID);
    }

    // 11-14. The see-through look, the robber's direction and the energy, speed and score rules.
    if (bReduceAlpha) ReducingPlayerAlphaWhileUsingUseKey(false);
    if (isAIplayerAvailable) {
        DisplayDirectionOfEnemy();
        EnergyMeterCalcHero();
        if (nAIPlayerActionState == ActionState_None) {
            const int type = pMissionData ? pMissionData->nMissionType : -1;
            const bool chaseSpeedRule = !speedPower && nGameMode == GMT_EndlessRun;
            if (chaseSpeedRule || (missionMode && (type == 1 || type == 2))) SpeedCalc();
        }
    }
    if (nAIPlayerActionState == ActionState_None && !speedPower && missionMode && pMissionData &&
        pMissionData->nMissionType == 1) {
        const int inner = pMissionData->nChallengesInnerItemType;
        if (inner == 2 || inner == 3 || inner == 4) SpeedCalc();
    }
    AnimationSpeedCalc();
    ScoreCalculation();
    if (nGameMode == GMT_EndlessRun) GlobalSpdMultiplierCalc();

    // 15-17. The carried bottle, the mission's completion, the powers and the coin flights.
    carryBottle();
    if (missionMode && !bMissionCompleted) MissionCompletionChecking();
    if (bSplPowersActivated) splPowersFunctionalities();
    if (!pCoinObj.empty()) CoinAnimation();
}

void KRX_Hero::carryOutInput() {
    InputFacts f;
    f.code = nUserInput;
    f.onRunScreen = onRunScreen();
    f.kickInRange = bKickWithinAnimRange;
    f.bottleHeld = bThrwObjPicked;
    f.animState = KRX_AnimStatesCntrler::nHeroAnimState;
    f.kickPlaying = heroPlaying("Leftkick") || heroPlaying("Kick");
    f.throwPlaying = heroPlaying("Throw");
    f.pickPlaying = heroPlaying("Pick");
    f.laneChanging = bLeftLaneShift || bRightLaneShift;
    bool clearCode = false;
    switch (actOnInput(f, clearCode)) {
        case InputAct::ArmKick:
            bKickAnimCanEnable = true;
            break;
        case InputAct::Throw:
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Throw;
            playSound(Sound_Throw, 1.0f);
            break;
        case InputAct::Slide:
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Sliding;
            playSound(Sound_Slide, 0.9f);
            break;
        case InputAct::Jump:
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Jumping;
            playSound(Sound_Jump, 1.0f);
            break;
        case InputAct::None:
            break;
    }
    if (clearCode) nUserInput = 0;
}

void KRX_Hero::actOnCollision() {
    KRX_PathInfo& mover = *PlayerObj;
    KRX_Objects* store = mover.pObj.get();
    if (!store || !player) return;
    playerCollisionStates =
        store->CheckCollisions(mover.fDistFrmStrtPnt, player->transform().position(), offset_Laneoffset,
                               mover.bTraverseReverse, mover.pathLength[mover.currentPathIndex], mover.speed);
    const auto& street = store->ObjListInCurPathOfHero;
    auto record = [&](int id) -> const KRX_ObjInfo* {
        return id >= 0 && id < static_cast<int>(street.size()) ? &street[id] : nullptr;
    };
    switch (playerCollisionStates) {
        case 2:  // an open pit
            if (isProtected()) break;
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Pit;
            playSound(Sound_PitFall, 0.3f);
            bGameOver = true;
            bLevelUp = false;
            gameoverHideItems();
            break;
        case 4:  // a ball within kick reach
            if (const KRX_ObjInfo* ball = record(store->kickObjId);
                ball && !ball->bplyrCrsd && KRX_AnimStatesCntrler::nHeroAnimState != Human_Anim_Jumping) {
                bKickWithinAnimRange = true;
                kickObjects();
            }
            break;
        case 6:  // a bottle within pick reach
            if (const KRX_ObjInfo* bottle = record(store->PickObjId); bottle && !bottle->bplyrCrsd) {
                pickingThrowObjects();
            }
            break;
        default:
            break;
    }
}

bool KRX_Hero::isProtected() const {
    const float sinceRevive = static_cast<float>(eng::Time::time()) - KRX_Constants::useKeyLifeStartTime;
    return sinceRevive < KRX_Constants::useKeyTotLifeTime || bInvisibleMode;
}

void KRX_Hero::carryBottle() {
    const int held = KRX_Objects::PickedObj_InstanceID;
    const auto& shown = KRX_ObjPlacing::dynObjList;
    const bool carrying = bThrwObjPicked && !bPickdObjCanThrow && held != -1;
    eng::Object* bottle = carrying && held >= 0 && held < static_cast<int>(shown.size()) ? shown[held].get() : nullptr;
    if (bottle && bottle->name == "700" && Hero_HandWristPos && player) {
        bottle->transform().setPosition(Hero_HandWristPos->transform().position());
        bottle->transform().setRotation(player->transform().rotation());
        bottle->transform().localScale = eng::Vec3(kCarriedBottleScale);
        showTutorialThrowArrow();
        return;
    }
    if (bThrwObjPicked) {
        KRX_Objects::PickedObj_InstanceID = -1;
        bThrwObjPicked = false;
    }
}

void KRX_Hero::showTutorialThrowArrow() {
    if (nGameMode != GMT_Missions || nMissionID > 2 || !isAIplayerAvailable || !KRX_AIPlayer::AI_PlayerObj) return;
    const KRX_PathInfo& robber = *KRX_AIPlayer::AI_PlayerObj;
    const KRX_PathInfo& mover = *PlayerObj;
    if (robber.currentPathIndex != mover.currentPathIndex || mover.fDistFrmStrtPnt <= kTutorialArrowFrom) return;
    if (!KRX_AIPlayer::AI_Player || !player) return;
    const float gap = glm::distance(KRX_AIPlayer::AI_Player->transform().position(), player->transform().position());
    if (gap >= kTutorialArrowWithin) return;
    if (nMissionID == 0 && mover.currentPathIndex == kTutorialThrowLevelStreet) return;
    KRX_GameView::nArrowAnimType = kArrowTap;
}

// ---- the robbery intro ----

void KRX_Hero::robberyIntro() {
    KRX_PathInfo& mover = *PlayerObj;
    const auto& chaseStreet = mover.pointPos[krx_streets::kChaseStartStreet];

    // The bag sits in the heroine's hand until the robber takes it.
    if (Endless_Bag && !bAIplayerStart) {
        if (!Heroine_Wrist)
            Heroine_Wrist =
                eng::Object::find(std::string(KRX_Constants::Heroine_String) + KRX_Constants::Path_Hero_Wrist);
        eng::Transform& bag = Endless_Bag->transform();
        if (bBagInHeroinHand && KRX_AIPlayer::AI_Wrist && KRX_AIPlayer::AI_Player) {
            bag.setPosition(KRX_AIPlayer::AI_Wrist->transform().position());
            bag.setRotation(KRX_AIPlayer::AI_Player->transform().rotation());
        } else if (!bBagInHeroinHand && Heroine_Wrist && Heroine) {
            bag.setPosition(Heroine_Wrist->transform().position());
            bag.setRotation(Heroine->transform().rotation() * eng::math::euler(0, kBagInHeroineHandYaw, 0));
        }
    }

    // The robber snatches the bag and runs along the curve onto the chase street.
    if (bMissionIntro && bStrtButton && !bAIplayerStart) {
        const eng::Vec3 p2 = chaseStreet[0], p3 = chaseStreet[1];
        if (fdist_robbingscene > kSnatchGrabShare * glm::distance(kSnatchBend, p2)) {
            if (robberState() != Human_Anim_Grab) {
                setRobberState(Human_Anim_Grab);
                playSound(Sound_Slap, 0.1f);
            }
        } else {
            if (!KRX_AIPlayer::AI_Player) KRX_AIPlayer::init_AiplayerComponents();
            if (KRX_AIPlayer::AI_Player) {
                KRX_AIPlayer::AI_Player->transform().setPosition(
                    KRX_PathInfo::CurvePoints(kSnatchStart, kSnatchBend, p2, p3, fdist_robbingscene));
            }
            fdist_robbingscene += kSnatchRate * eng::Time::deltaTime();
            setRobberState(Human_Anim_Walking);
        }
        if (KRX_AIPlayer::AI_Player) KRX_AIPlayer::AI_Player->transform().lookAt(kSnatchLook);
    }

    // The hero joins the street once the robber is nearly the start gap away.
    const bool robberAway =
        KRX_AIPlayer::AI_PlayerObj &&
        KRX_AIPlayer::AI_PlayerObj->fDistFrmStrtPnt > KRX_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY - kJoinGapMargin;
    if (!(bMissionIntro && bStrtButton && bAIplayerStart && robberAway)) return;
    bCamStartFollow = true;
    if (fTime_robbScene >= 1) {
        bRobbingSceneFinished = true;
        if (eng::Animator* a = heroAnimator()) a->speed = KRX_Constants::nAnimation_Default_Spd;
        if (nGameMode == GMT_EndlessRun || nMissionID >= 3) KRX_GameView::setScreenMode(Screen_GameScreen);
        if (!heroPlaying("Running")) playHero("Running");
        return;
    }
    if (!heroPlaying("LeftLaneShift") && fTime_robbScene < kJoinLaneShiftUntil) playHero("LeftLaneShift");
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
    if (player) {
        player->transform().setPosition(
            KRX_Animator::Bezier_3D(kJoinStart, kJoinBend, chaseStreet[1], fTime_robbScene, kJoinCap));
        player->transform().lookAt(chaseStreet[2]);
    }
    fTime_robbScene += kJoinRate * eng::Time::deltaTime();
}

// ---- the run has stopped ----

void KRX_Hero::endSequence() {
    if (KRX_GameView::nScreenMode == Screen_GameScreen) KRX_GameView::setScreenMode(Screen_None);
    if (isAIplayerAvailable && bLevelUp) {
        levelUpRunOn();
        return;
    }
    if (nGameMode == GMT_Missions && bMissionCompleted) {
        missionSuccessEnding();
        return;
    }
    failureEnding();
}

void KRX_Hero::failureEnding() {
    if (playerCollisionStates == 2 && player) {
        const eng::Vec3 smallest(KRX_Constants::HeroMinimumScale);
        eng::Transform& t = player->transform();
        if (t.localScale != smallest) {
            t.localScale = KRX_PathInfo::ScaleDownObject(t.localScale, smallest, 0.5f);
            ScaleDownObjectHeight();
        }
    }

    ending::FailureFacts f;
    f.stopAnimationDone = KRX_AnimStatesCntrler::nGameOverAnimFinshd == 1;
    f.levelUp = bLevelUp;
    f.outOfEnergyAlert = KRX_GameView::bOutOfEnergyTextAlert;
    f.reviveRunning = bUseKey;
    f.screen = KRX_GameView::nScreenMode;
    f.missionMode = nGameMode == GMT_Missions;
    f.dailyChallenge = KRX_GameView::bDailyChallenge;
    f.missionId = nMissionID;
    f.missionLost = bMissionManualEnding;
    f.sinceOfferOpened = static_cast<float>(eng::Time::time()) - KRX_Constants::useKeyLifeStartTime;
    f.levelFailed = bLevelFailed;
    switch (ending::failureStep(f)) {
        case ending::FailureStep::RetryAtOnce:
            if (pMissionData && pMissionData->nLevelStarCount == -1) {
                pMissionData->nRetryCount += 1;
                Save_LevelData(nMissionID, 1, *pMissionData);
            }
            KRX_GameView::mission_ButtonEvents(nMissionID);
            playSound(Sound_PowerPick, 1.0f);
            removeCoinAnimationDatas();
            break;
        case ending::FailureStep::SkipOffer:
            KRX_GameView::surviveCloseButEvents();
            removeCoinAnimationDatas();
            break;
        case ending::FailureStep::OfferSaveMe: {
            KRX_GameView::setScreenMode(Screen_SurviveScreen);
            const float now = static_cast<float>(eng::Time::time());
            KRX_Constants::useKeyLifeStartTime = now;
            KRX_Constants::fSurviveScreenStrtTime = now;
            KRX_GameView::fSaveMeTextFillingCurTime = 0;
            removeCoinAnimationDatas();
            break;
        }
        case ending::FailureStep::OfferTimedOut:
            KRX_GameView::surviveCloseButEvents();
            break;
        case ending::FailureStep::ShowResult:
            showRunResult();
            break;
        case ending::FailureStep::Wait:
            break;
    }
}

void KRX_Hero::showRunResult() {
    nLastLoadedLevel = 0;
    show(KRX_GameView::SaveMeAlertCanvas, false);
    KRX_GameView::setScreenMode(Screen_GameOverScreen);

    const bool chase = nGameMode == GMT_EndlessRun;
    const bool daily = KRX_GameView::bDailyChallenge;
    if (chase && !daily && isConnectedInternet() && ending::earlierRobberCaughtOnce(pKRX_CaughtDet, nAIPlayerIndex)) {
        rate_prompt::force();
    }

    HighScore_calc();
    bLevelFailed = false;

    if (!daily) {
        canDecrease_Life();
        if (!chase && pMissionData) {
            if (pMissionData->nLevelStarCount == -1) {
                pMissionData->nRetryCount += 1;
                Save_LevelData(nMissionID, 1, *pMissionData);
            }
            if (KRX_GameView::pKRX_ScrollData_MC_FbGlobal && KRX_GameView::pKRX_ScrollData_MC_FbGlobal->empty() &&
                KRX_GameView::CallGetScoreFunction_Action) {
                KRX_GameView::CallGetScoreFunction_Action(1);
            }
        } else if (chase && KRX_GameView::pMissionLevelComplitedInfo) {
            KRX_GameView::pMissionLevelComplitedInfo(nAIPlayerIndex, 0, nHigh_Score_Chase, 0);
        }
        if (rate_prompt::due()) KRX_GameView::bAchievementAlert = false;
    }

    PlayerObj->DestroyAllTypesofObjects(false);
    for (eng::Ref<eng::AudioSource>* s : {&_AudioSource3, &_AudioSource2}) {
        if (*s && (*s)->isPlaying()) (*s)->stop();
    }
}

// ---- every frame, every screen ----

void KRX_Hero::frameTail() {
    AndroidMobileButtonEvents();
    calcFPS();
    CountDownAnimation();
    if (pKRx_LifeCalc) pKRx_LifeCalc->lifeAddingProcessCalc();
}

void KRX_Hero::AndroidMobileButtonEvents() {
    if (!eng::Input::keyUp(eng::Key::Back)) return;
    if (!onRunScreen() || !PauseAlertScript::isAnimFinished()) return;
    if (active(KRX_GameView::ShopScreenCanvas) || active(KRX_GameView::AchievementAlertCanvas)) return;

    if (KRX_GameView::BringBackDemoBlue && KRX_GameView::BringBackDemoBlue->object().activeSelf()) {
        for (const eng::Ref<eng::Image>* demo :
             {&KRX_GameView::GreyLayForDemo, &KRX_GameView::BringBackDemoBlue, &KRX_GameView::ArrowPicForDemo}) {
            if (*demo) (*demo)->object().setActive(false);
        }
    }
    playSound(Sound_ButtonClick, 1.0f);
    bPauseButton = true;
    bCanResume = false;
    KRX_GameView::setScreenMode(Screen_PauseScreen);
    show(KRX_GameView::PauseButtonCanvas, false);
    show(KRX_GameView::PauseAlertCanvas, true);
    KRX_Constants::fPauseScreenStrtTime = static_cast<float>(eng::Time::time());
    run_freeze::freezeCharacters(*this, true);
    isPausedSounds(true);
}
