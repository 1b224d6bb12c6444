// Catching the robber, as the hero controller applies it: the catch check of each frame (normal and
// tutorial levels), whether the catching hit may start, the start of the level-up when the hit ends, and
// the run-on until the robber has fallen and the catch is counted.

#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/data_tables.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "core/tutorial_levels.h"
#include "missions/missions.h"
#include "robbers/ai_player.h"
#include "robbers/surprise_ai_player.h"
#include "run/action_state_ai.h"
#include "run/catch_check.h"
#include "run/catch_lanes.h"
#include "run/end_sequence.h"
#include "run/rate_prompt.h"
#include "run/run_animators.h"
#include "run/timed_powers.h"
#include "social/achievements.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "streets/street_math.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

constexpr float kBystanderBlocks = 8;       // world units: a bystander this close on the street stops the hit
constexpr float kWalkOnLaneSeconds = 0.5f;  // a lane change while the hero walks on after the catch
constexpr int kTutorialRobberStreet = 13;
constexpr int kTutorialExitStreet = 29;
constexpr float kTutorialDrain = 0.075f;  // per second, off the tutorial's streets

// Returns 0 when either figure is absent, which reads as touching, not as far away;
// Checking_LevelUp therefore turns back on missing objects before it measures.
float distanceToRobber(const KRX_Hero& h) {
    if (!h.player || !KRX_AIPlayer::AI_Player) return 0;
    return glm::distance(h.player->transform().position(), KRX_AIPlayer::AI_Player->transform().position());
}

// Gives a zero vector when either figure is absent. A dot product with it is 0, so the run-on then
// treats the hero as level with the robber instead of walking on.
eng::Vec3 unitTowardRobber(const KRX_Hero& h) {
    if (!h.player || !KRX_AIPlayer::AI_Player) return eng::Vec3(0);
    return street_math::unit(KRX_AIPlayer::AI_Player->transform().position() - h.player->transform().position());
}

// Sets the state even when there is no animator, because the catch checks read the state, not the
// animation, to tell that a hit is under way.
void startCatchingHit() {
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_LevelUp;
    if (KRX_AnimStatesCntrler::HeroAnimator) KRX_AnimStatesCntrler::HeroAnimator->play("GameOverHit", 1);
}

// Bombs and traps on the hero's street leave it once the hit starts.
void clearHarmfulPowers(KRX_Objects& store, int street) {
    // A reference to the stored list, so the erase changes the store itself and the placing call
    // after it gets only what remains; powers on other streets stay.
    auto& placed = store.splPowersObj_PlacedDetails;
    std::erase_if(placed, [street](const KRX_ObjInfo& o) {
        return o.nPathId == street && (o.objID == powers::Bomb || o.objID == powers::Trap);
    });
    KRX_ObjPlacing::splPowersPlacing(placed);
}

// An empty order returns before anything is written, so a lane change already in progress keeps
// its start and destination. Otherwise the shift starts from the hero's present offset, even
// between lanes.
void orderLane(KRX_Hero& h, const catching::LaneOrder& order) {
    if (!order.any()) return;
    if (order.left) h.bLeftLaneShift = true;
    if (order.right) h.bRightLaneShift = true;
    h.fprevOffet = h.offset_Laneoffset;
    h.fDestinationLaneOffset = order.destination;
}

}  // namespace

// Gathers what both runners show this frame into a CatchFrame, lets checkCatch decide and writes
// the answer back. Catch state, level-up flag and robber speed are written every time, so a
// decision must carry them through even when nothing changes; energy, steering and the hit depend
// on their flags.
void KRX_Hero::Checking_LevelUp() {
    if (!KRX_AIPlayer::AI_PlayerObj || !KRX_AIPlayer::AI_Player || !player) return;
    KRX_PathInfo& mover = *PlayerObj;
    KRX_PathInfo& robber = *KRX_AIPlayer::AI_PlayerObj;
    const KRX_Objects* store = mover.pObj.get();

    catching::CatchFrame f;
    f.catchState = nAIPlayerActionState;
    f.levelUp = bLevelUp;
    f.challengeMission = nGameMode == GMT_Missions && pMissionData && pMissionData->nMissionType == MT_Challenges;
    f.sameStreetAndDirection =
        mover.currentPathIndex == robber.currentPathIndex && mover.bTraverseReverse == robber.bTraverseReverse;
    f.bothIntoTheirStreet = mover.fDistFrmStrtPnt != 0 && robber.fDistFrmStrtPnt != 0;
    f.heroAnimState = KRX_AnimStatesCntrler::nHeroAnimState;
    f.distance = distanceToRobber(*this);
    // Both distances run from a street start, so the difference is a real lead only while the two
    // share a street. A robber at 12.5 and a hero at 11 give 1.5.
    f.lead = robber.fDistFrmStrtPnt - mover.fDistFrmStrtPnt;
    f.heroStreetEmpty = !store || store->ObjListInCurPathOfHero.empty();
    f.heroDistIntoStreet = mover.fDistFrmStrtPnt;
    f.heroOnJunctionCurve = mover.bMovingFinishdInPath;
    // Exact comparison: a hero still sliding between lanes does not count as in the robber's lane,
    // however near he is.
    f.sameLane = offset_Laneoffset == KRX_AIPlayer::AI_offset_Laneoffset;
    f.heroSpeed = mover.speed;
    f.robberSpeed = robber.speed;
    f.robberEnergy = robber.nEnergyMeter;
    f.robberDrainPerSecond = robber.EnergyDeAcceleratorFactorPerSecond;
    f.frameTime = eng::Time::deltaTime();
    f.robberHitPace = fRobberHitPace;

    const catching::CatchDecision d = catching::checkCatch(f, [this] { return CanPlayLevelUpSeq(); });
    nAIPlayerActionState = d.catchState;
    bLevelUp = d.levelUp;
    robber.speed = d.robberSpeed;
    if (d.robberTired) {
        robber.nEnergyMeter = robber.nEnergyMeterPrev = d.robberEnergy;
        KRX_GameView::nHelath_Enemy = d.robberEnergy;
    }
    if (d.steerToRobber) offsetSel_HeroMovingTowardsAI();
    if (d.startCatchHit) {
        // Kept in a member so the following frames can hand checkCatch the speed the robber had
        // when the hit began.
        fRobberHitPace = d.robberSpeed;
        startCatchingHit();
        ReducingPlayerAlphaWhileUsingUseKey(true);
        if (mover.pObj) clearHarmfulPowers(*mover.pObj, mover.currentPathIndex);
    }
}

void KRX_Hero::DemoLevels_LevelUp_Checking() {
    if (!KRX_AIPlayer::AI_PlayerObj || !player) return;
    const int heroState = KRX_AnimStatesCntrler::nHeroAnimState;
    // Tutorials skip the energy and free-road rules: a straight distance under 0.75 is enough to
    // start the hit. The state set to ActionState_Died below closes this condition, so the hit
    // does not start again on the next frame.
    if (!bLevelUp && nAIPlayerActionState != ActionState_Died && heroState != Human_Anim_LevelUp &&
        heroState != Human_Anim_Walking && distanceToRobber(*this) < catching::kOuterRadius) {
        offsetSel_HeroMovingTowardsAI();
        startCatchingHit();
        nAIPlayerActionState = ActionState_Died;
    }
    if (nMissionID != TL_CatchRobber) return;
    // The catch lesson's robber keeps to the centre on its street, and the hero tires off the route.
    const KRX_PathInfo& robber = *KRX_AIPlayer::AI_PlayerObj;
    if (robber.currentPathIndex == kTutorialRobberStreet && KRX_AIPlayer::AI_offset_Laneoffset != 0) {
        KRX_Constants::AI_dStrtTimefrOffsetSwitchng = eng::Time::time();
        KRX_AIPlayer::AI_fprevOffet = KRX_AIPlayer::AI_offset_Laneoffset;
        KRX_AIPlayer::AI_DestinationOffset = 0;
    }
    const int street = PlayerObj->currentPathIndex;
    if (street != kTutorialRobberStreet && street != kTutorialExitStreet) {
        PlayerObj->EnergyDeAcceleratorFactorPerSecond = kTutorialDrain;
    }
}

bool KRX_Hero::CanPlayLevelUpSeq() {
    KRX_PathInfo& mover = *PlayerObj;
    const int street = mover.currentPathIndex;
    bool bystander = false;
    if (isSurpriseAiAvailable && KRX_SurpriseAIplayer::SurpriseAI && player &&
        KRX_SurpriseAIplayer::playerAction != Run_Slide && KRX_SurpriseAIplayer::nCurPathID == street) {
        const float gap =
            glm::distance(KRX_SurpriseAIplayer::SurpriseAI->transform().position(), player->transform().position());
        // Straight distance with no regard to direction, so a bystander behind the hero blocks as
        // well; a gap of exactly 8 still blocks.
        bystander = gap <= kBystanderBlocks;
    }
    const std::vector<KRX_ObjInfo> placed = mover.pObj ? mover.objDetInGivenPath(street) : std::vector<KRX_ObjInfo>{};
    return catching::catchHitRoadIsFree(placed, mover.fDistFrmStrtPnt, mover.pathLength[street], mover.bTraverseReverse,
                                        bystander);
}

void KRX_Hero::Game_LevelUp() {
    // Both flags together mark a catch; a fall into a pit also sets bGameOver but clears bLevelUp.
    bGameOver = bLevelUp = true;
    if (nGameMode == GMT_Missions && pMissionData && pMissionData->nMissionType == MT_Challenges) {
        bMissionManualEnding = true;
    }
    dropHeldBottle();
    KRX_GameView::setScreenMode(Screen_None);
    KRX_Constants::fLevelUpStartTime = static_cast<float>(eng::Time::time());

    orderLane(*this, catching::stepAsideFromRobber(centerOffset, PlayerObj->fTotalOffsetDeviation,
                                                   KRX_AIPlayer::AI_offset_Laneoffset));
    // Start and current direction begin equal, so the first dot product is 1. It falls as the hero
    // passes: with the robber squarely beside him the direction has turned 90 degrees and it is 0.
    AIplayerToHeroStrtVecInGameLevelUpScreen = AIplayerToHeroCurVecInGameLevelUpScreen = unitTowardRobber(*this);

    removeCoinAnimationDatas();
    KRX_Constants::fGlobal_Spd_Multiplier = KRX_Constants::fGlobal_Spd_Multiplier_Min;
    splPower_Hide();
    ReducingPlayerAlphaWhileUsingUseKey(true);
}

void KRX_Hero::levelUpRunOn() {
    const int screen = KRX_GameView::nScreenMode;
    // countCatch raises one of these two screens, so from the next frame on this test keeps the
    // same catch from being counted twice.
    const bool catchScreenUp = screen == Screen_LevelupScreen || screen == Screen_GameOverScreen;
    if (bLevelUpButtonPressed) {
        throwBagToNextRobber();
        return;
    }
    if (catchScreenUp) {
        // A mission's catch ends in the mission's own success or failure.
        if (nGameMode == GMT_Missions) missionSuccessEnding();
        return;
    }
    const float dot = glm::dot(AIplayerToHeroStrtVecInGameLevelUpScreen, AIplayerToHeroCurVecInGameLevelUpScreen);
    const float since = static_cast<float>(eng::Time::time()) - KRX_Constants::fLevelUpStartTime;
    const catching::RunOn next =
        catching::levelUpRunOn(KRX_AnimStatesCntrler::nGameOverAnimFinshd == run_anim::kStopAnimationDone,
                               distanceToRobber(*this), dot, since);
    // Checked after the rule has answered but before its answer is used, so a mission hero already
    // in the success animation goes to the mission's ending whatever the answer was.
    if (nGameMode == GMT_Missions && KRX_AnimStatesCntrler::nHeroAnimState == Human_Anim_MissionSucces) {
        missionSuccessEnding();
        return;
    }
    switch (next) {
        case catching::RunOn::WalkOn:
            OffsetFixing(kWalkOnLaneSeconds);
            Movement();
            AIplayerToHeroCurVecInGameLevelUpScreen = unitTowardRobber(*this);
            return;
        case catching::RunOn::Stand:
            return;
        case catching::RunOn::End:
            break;
    }

    run_anim::setRobberState(Human_Anim_LevelUp);
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Idle;
    if (nGameMode == GMT_Missions) {
        missionSuccessEnding();
        return;
    }
    countCatch();
}

// Settles one finished catch: sound, screen, caught count, achievement. An index outside the
// caught list still gets all of these except the count and its saving.
void KRX_Hero::countCatch() {
    playSound(Sound_LevelUp, ending::kLevelUpVolume);
    const int robber = nAIPlayerIndex;
    const bool valid = robber >= 0 && robber < static_cast<int>(pKRX_CaughtDet.size());
    if (robber == KRX_DataTables::kLastRobber) {
        KRX_GameView::setScreenMode(Screen_GameOverScreen);
        // Reads the count before it is raised further down: 1 here means the last robber was
        // caught once before, so the prompt is forced on his second catch, and only with a
        // connection.
        if (valid && pKRX_CaughtDet[robber].nCaughtCount == 1 && isConnectedInternet()) rate_prompt::force();
        b10thEnemyCaught = true;
        HighScore_calc();
        if (KRX_GameView::pMissionLevelComplitedInfo) {
            KRX_GameView::pMissionLevelComplitedInfo(robber, 0, nHigh_Score_Chase, GMT_EndlessRun);
        }
    } else {
        KRX_GameView::setScreenMode(Screen_LevelupScreen);
    }
    if (_AudioSource3 && _AudioSource3->isPlaying()) _AudioSource3->stop();
    if (valid) {
        pKRX_CaughtDet[robber].nCaughtCount += 1;
        save_CaugthDetails();
    }
    KRX_Achivements::completeAchivements(AchiveRobbersCaught, robber + 1, -1);
    if (rate_prompt::due()) KRX_GameView::bAchievementAlert = false;
}
