// The robber's frame: held still until the run is under way and while it is paused; running, it eases its
// lane, moves, keeps its pace, looks ahead and may turn back; once the run has stopped it plays the
// state the ending asks for. The bag and the robber's shadow follow it.

#include "core/constants.h"
#include "core/hero.h"
#include "core/tutorial_levels.h"
#include "robbers/ai_player.h"
#include "robbers/robber_run_kind.h"
#include "robbers/runner_walk.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "streets/street_math.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

constexpr int kFirstMissionCarryingAlways = 3;  // from this level on the bag stays in hand while held
constexpr int kTrainingLevelFirst = 0;          // the tutorial levels whose robber tires
constexpr int kTrainingLevelThird = 3;
constexpr float kTiredEnergy = 0.1f;
constexpr float kFirstLevelTiredSlowDown = 0.04f;  // per frame
constexpr float kFirstLevelSlowest = 1.5f;
constexpr float kThirdLevelTiredSlowDown = 0.005f;  // per frame
constexpr float kThirdLevelSlowest = 2.0f;
constexpr float kTiredAnimationShare = 0.75f;
constexpr int kPitState = Human_Anim_Pit;
constexpr const char* kHeroSuccessState = "MissionSuccess";

// Both points are copies, so flattening them leaves the callers' vectors alone; a hero 5 units
// above the robber adds nothing to the distance.
float groundDistance(eng::Vec3 a, eng::Vec3 b) {
    a.y = b.y = 0;
    return street_math::distance(a, b);
}

void setAnimatorSpeed(float speed) {
    if (auto* relay = KRX_AIPlayer::pAIPlayerAnimController.get())
        if (auto* animator = relay->AIHeroAnimator.get()) animator->speed = speed;
}

}  // namespace

// The members are filled by position, so this list must keep the order in which KRX_RunnerWalk
// declares them. AI_PlayerObj is dereferenced here and has to exist.
KRX_RunnerWalk KRX_AIPlayer::walk() {
    return {*AI_PlayerObj,
            AI_fDistBw2Points,
            AI_PlayerprevPos,
            AI_PlayerCurPos,
            AI_animPointVec_Spline,
            AI_movingDirOfPlayer,
            AI_crossProductVal,
            AI_nextExpectedPos,
            fCurVelocity,
            NeededPos,
            AI_pathIDFrFindingPosBasedGivenDist,
            AI_StrtPosIDFrFindingPosBasedGivenDist,
            nInputFrAIPlayer,
            AI_bNxtPathAvail,
            AI_offset_Laneoffset,
            AI_Player.get(),
            true};
}

// Only records the state; the relay's own step hands it to the animator. Of several calls in one
// frame the last one counts, and without a relay the call does nothing.
void KRX_AIPlayer::setState(int state) {
    if (auto* relay = pAIPlayerAnimController.get()) relay->nHeroAnimState = state;
}

void KRX_AIPlayer::step() {
    // A robber being replaced keeps its behaviour until the frame's end; only the current one acts.
    if (&object() != AI_Player.get() || !pHero || !AI_PlayerObj) return;
    const KRX_Hero& hero = *pHero;
    const bool underWay =
        KRX_Hero::bStrtButton && !KRX_Hero::bPauseButton && KRX_Hero::bAIplayerStart && KRX_Hero::bMissionIntro;
    if (underWay) {
        if (KRX_Hero::bGameOver)
            stoppedRunReactions();
        else
            runningFrame();
        // Comes after the movement, so that the bag is placed by where the robber stands now and
        // not by the frame before.
        carryBag();
    }
    if (eng::Object* head = AI_Headforshadow.get())
        if (eng::Object* shadow = KRX_Hero::AI_shadow_projector.get())
            shadow->transform().setPosition(head->transform().position());
    // Outside the block above, so it also places the bag on frames where the robber is held; on a
    // running frame it repeats the same placement.
    if (hero.nGameMode == GMT_Missions && hero.nMissionID >= kFirstMissionCarryingAlways) carryBag();
}

void KRX_AIPlayer::runningFrame() {
    // The whole frame is skipped while he turns, movement included, until the relay's event 5
    // clears the flag.
    if (bUTurnAnimationPlaying) return;
    OffsetFixing_AIPlayer();
    Movement_AiPlayer();
    if (!KRX_Hero::bLevelUp) speedAndEnergy();
    KRX_PathInfo& m = *AI_PlayerObj;
    const eng::Vec3 at = AI_Player ? AI_Player->transform().position() : AI_PlayerCurPos;
    // Distance, street and direction are read after the movement, so the look-ahead sees the
    // street he may just have entered.
    AI_playerCollisionStates = AI_CheckCollisions(m.fDistFrmStrtPnt, at, AI_offset_Laneoffset, m.bTraverseReverse,
                                                  m.pathLength[m.currentPathIndex], m.speed, m.currentPathIndex);
    // Results other than 0 and 1 leave the state as it is, so a jump or slide already playing runs
    // on until its clip event.
    if (AI_playerCollisionStates == 0) setState(Human_Anim_Jumping);
    if (AI_playerCollisionStates == 1) setState(Human_Anim_Sliding);
    UTurn();
}

void KRX_AIPlayer::speedAndEnergy() {
    KRX_Hero& hero = *pHero;
    if (robber_run::isChallenge(hero)) {
        energyMeterChanges_ChallengeMode();
        return;
    }
    // Tested before the catching missions because a tutorial level may also have that mission
    // type; the returns in this block keep SpeedCalc_AI from running on it.
    if (robber_run::isTutorialLevel(hero)) {
        const int level = hero.nMissionID;
        if (level != kTrainingLevelFirst && level != kTrainingLevelThird) return;
        eng::Object* player = hero.player.get();
        const eng::Vec3 heroAt = player ? player->transform().position() : eng::Vec3(0);
        const eng::Vec3 robberAt = AI_Player ? AI_Player->transform().position() : heroAt;
        AI_EnergyMeterChanges(groundDistance(heroAt, robberAt));
        setAnimatorSpeed(KRX_Constants::nAnimation_Default_Spd);
        KRX_PathInfo& m = *AI_PlayerObj;
        // Read after the energy update, which never lets the meter fall below 0.02, so the 0.1
        // limit can be reached.
        const bool tired = m.nEnergyMeter < kTiredEnergy;
        if (level == kTrainingLevelThird) {
            if (tired) {
                // From a speed of 3.0 the robber needs about 200 tired frames to come down to the
                // floor of 2.0.
                m.speed -= kThirdLevelTiredSlowDown;
                setAnimatorSpeed(kTiredAnimationShare * KRX_Constants::nAnimation_Default_Spd);
            }
            if (m.speed < kThirdLevelSlowest) m.speed = kThirdLevelSlowest;
        } else {
            // A steeper loss than on the third level: about 50 tired frames take him from 3.5 to
            // 1.5. The floor below holds whether he is tired or not.
            if (tired) m.speed -= kFirstLevelTiredSlowDown;
            if (m.speed < kFirstLevelSlowest) m.speed = kFirstLevelSlowest;
        }
        return;
    }
    // While the hero's speed-up runs, neither the robber's speed nor his energy is changed here.
    if (!hero.bSpdInc && (hero.nGameMode == GMT_EndlessRun || robber_run::isCatchingMission(hero))) SpeedCalc_AI();
}

// Runs on each frame after the game is over, and the first matching branch decides. The button
// therefore comes before the level-up, and the level-up before the mission endings.
void KRX_AIPlayer::stoppedRunReactions() {
    const KRX_Hero& hero = *pHero;
    const int finished = KRX_AnimStatesCntrler::nGameOverAnimFinshd;
    const bool caughtScreen = KRX_GameView::nScreenMode == Screen_LevelupScreen;

    if (robber_run::isChaseLike(hero)) {
        if (hero.bLevelUpButtonPressed) {
            // Until a fall or bag event has been reported, the previous state stays.
            if (finished != 0) setState(Human_Anim_FallThrow);
        } else if (KRX_Hero::bLevelUp) {
            if (KRX_AnimStatesCntrler::nHeroAnimState == kPitState)
                setState(Human_Anim_Idle);
            else if (!caughtScreen)
                setState(Human_Anim_GameOver);
            auto* heroAnimator = KRX_AnimStatesCntrler::HeroAnimator.get();
            const bool heroCelebrates = heroAnimator && heroAnimator->currentState(0).is(kHeroSuccessState);
            // He keeps moving through the ending until his fall has finished or the hero's success
            // clip plays.
            if (finished != 1 && !heroCelebrates) Movement_AiPlayer();
            // Replaces the state set a few lines above in the same call, so the relay sees only
            // LevelUp.
            if (finished == 1 && !caughtScreen) setState(Human_Anim_LevelUp);
        } else if (hero.nGameMode == GMT_Missions &&
                   (hero.nMissionID == TL_ThrowBottle || hero.nMissionID == TL_KickBall)) {
            setState(Human_Anim_GonnaDie);
        } else if (robber_run::isCatchingMission(hero) && hero.bMissionManualEnding) {
            Movement_AiPlayer();
        } else {
            setState(Human_Anim_Idle);
        }
    } else if (robber_run::isChallenge(hero)) {
        // A manual ending is tested first, so he runs on in his present state even if the mission
        // already counts as completed.
        if (hero.bMissionManualEnding)
            Movement_AiPlayer();
        else if (KRX_Hero::bLevelUp || hero.bMissionCompleted)
            setState(Human_Anim_GonnaDie);
        else
            setState(Human_Anim_Idle);
    } else {
        setState(Human_Anim_Idle);
    }
}

void KRX_AIPlayer::carryBag() {
    eng::Object* bag = pHero ? pHero->Endless_Bag.get() : nullptr;
    // While the bag flies on its curve it must not be pulled back to the wrist; the relay clears
    // this flag when the bag is taken.
    if (!bag || KRX_Hero::bBagMovingInCurve) return;
    if (eng::Object* wrist = AI_Wrist.get()) bag->transform().setPosition(wrist->transform().position());
    if (eng::Object* robber = AI_Player.get()) bag->transform().setRotation(robber->transform().rotation());
}

void KRX_AIPlayer::Movement_AiPlayer() {
    KRX_RunnerWalk w = walk();
    // The tick has to stay first in this condition, since a missing hero would otherwise stop the
    // movement too. When it answers true, the object list is fetched again for the street the
    // mover is on after the tick, because AI_CheckCollisions looks only at that list for placed
    // objects.
    if (runner_walk::movementTick(w, AI_bSelectDataFrMovingBWPath, [this] { AI_PlayerMovement(); }) && pHero &&
        pHero->PlayerObj)
        ObjListInCurPathOfAIPlayer = pHero->PlayerObj->objDetInGivenPath(AI_PlayerObj->currentPathIndex);
}
