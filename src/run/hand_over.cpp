// After a catch: the caught robber throws the bag ahead of the hero, the bag flies on its curve, the next
// robber is spawned behind the hero and runs past him to take it up, and the chase resumes. Also the two
// robber spawns (mid-run and at a run's start) and the surprise runner's set-up and start.

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "content/path_placement_state.h"
#include "core/constants.h"
#include "core/data_tables.h"
#include "core/file_reading.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "robbers/ai_player.h"
#include "robbers/ai_player_data.h"
#include "robbers/surprise_ai_player.h"
#include "run/action_state_ai.h"
#include "run/bag_hand_over.h"
#include "run/run_animators.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "streets/street_math.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

constexpr float kPeakRise = 0.85f;  // world units above the street
constexpr float kLandingRise = 0.1f;
constexpr float kCurvePeak = 2, kCurveLanding = 3.5f;    // ahead of the reference, from a junction curve
constexpr float kStreetPeak = 1, kStreetLanding = 2.5f;  // ahead of the reference, on a street
constexpr float kCaughtRobberRemovedAfter = 5;           // seconds
constexpr float kIdleToRunFrom = 0.35f;
constexpr float kSurpriseStartWithin = 20;  // world units: a running bystander sets off this close
constexpr float kSurpriseVolume = 0.6f;
constexpr float kHighShoutPitch = 1.35f;
constexpr int kHighShouters[] = {1, 4};  // the bystanders who shout in a raised voice, by number
constexpr int kSurpriseDrawRange = 100;
constexpr int kRobberySpotStreet = 26;  // the chase-start robber waits here for the robbery scene

bool shoutsHigh(int bystander) {
    return std::find(std::begin(kHighShouters), std::end(kHighShouters), bystander) != std::end(kHighShouters);
}

int robberCount() {
    return KRX_FileReading::nAIPlayerCount > 0 ? KRX_FileReading::nAIPlayerCount : 1;
}

std::string robberTag(int number) {
    return fmt::format("{}{}", KRX_Constants::AIPlayerString, number);
}

void playRobber(const char* state) {
    auto& relay = KRX_AIPlayer::pAIPlayerAnimController;
    if (relay && relay->AIHeroAnimator) relay->AIHeroAnimator->play(state, 0);
}

}  // namespace

// ---- the bag's throw and flight ----

namespace {

// The bag flies onto the street the hero takes next: straight on where there is one, else left, else right.
int throwSide(KRX_PathInfo& mover, int street, bool reverse) {
    if (mover.getAdjPathID(street, reverse, Side_Straight) != -1) return Side_Straight;
    if (mover.getAdjPathID(street, reverse, Side_Left) != -1) return Side_Left;
    return Side_Right;
}

// The waypoint the throw is measured from: the end of the street left behind on a junction curve, else the
// hero's waypoint, kept off the street's last one.
int throwReference(const KRX_PathInfo& mover, bool onCurve, int street, bool reverse) {
    const int count = mover.pointCount[street];
    if (onCurve) return reverse ? 1 : count - 2;
    if (reverse) return mover.currentPoint - 2 > 0 ? mover.currentPoint - 1 : 1;
    return mover.currentPoint + 1 == count ? mover.currentPoint - 1 : mover.currentPoint;
}

// The bag's curve from the robber's hand over a peak ahead of the hero to a landing further on, in the
// lane the next robber takes it up from.
void launchBag(KRX_Hero& h) {
    KRX_PathInfo& mover = *h.PlayerObj;
    const bool onCurve = mover.bMovingFinishdInPath;
    const int street = onCurve ? mover.prevPathIndex : mover.currentPathIndex;
    const bool reverse = onCurve ? mover.bTravRevFrPrevPath : mover.bTraverseReverse;
    const int side = throwSide(mover, street, reverse);
    const int reference = throwReference(mover, onCurve, street, reverse);
    const float peakAt = onCurve ? kCurvePeak : kStreetPeak;
    const float landAt = onCurve ? kCurveLanding : kStreetLanding;

    const KRX_WalkResult peakWalk = mover.TarPosFindngfrKickThrowObjBasedDist(street, reference, peakAt, reverse, side);
    const KRX_WalkResult landWalk = mover.TarPosFindngfrKickThrowObjBasedDist(street, reference, landAt, reverse, side);
    const eng::Vec3 peak = peakWalk[0] + eng::Vec3(0, kPeakRise, 0);
    h.fEndlessBag_offset_inPicking = h.findOffsetforPurseandAIinLevelup();
    const eng::Vec3 along = street_math::unit(landWalk[0] - landWalk[2]);
    const eng::Vec3 landing =
        landWalk[0] + eng::Vec3(0, kLandingRise, 0) + street_math::side(along) * h.fEndlessBag_offset_inPicking;

    h.pCoinAnim.emplace_back(KRX_AIPlayer::AI_Wrist->transform().position(), peak, landing, 0.0f);
    h.pCoinObj.emplace_back(h.Endless_Bag);
    run_anim::setRobberState(Human_Anim_LevelUp);
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
    h.bBagMovingInCurve = true;
}

}  // namespace

void KRX_Hero::throwBagToNextRobber() {
    if (KRX_AnimStatesCntrler::nGameOverAnimFinshd == run_anim::kBagReleased && Endless_Bag && KRX_AIPlayer::AI_Wrist)
        launchBag(*this);
    if (bBagMovingInCurve && !pCoinAnim.empty()) BagMovementinCurveShape();
}

void KRX_Hero::BagMovementinCurveShape() {
    const float dt = eng::Time::deltaTime();
    for (size_t i = 0; i < pCoinAnim.size() && i < pCoinObj.size(); ++i) {
        KRX_CoinAnimation& flight = pCoinAnim[i];
        if (pCoinObj[i]) {
            pCoinObj[i]->transform().setPosition(
                handover::curvePoint(flight.StrtPos, flight.IntermediatePos, flight.TarPos, flight.fTime));
        }
        flight.fTime = handover::advanceBagFlight(flight.fTime, dt);
    }
    // Landed flights leave the lists before the next robber is set up; the walk starts again after each
    // removal, since the set-up may change the lists.
    for (size_t i = 0; i < pCoinAnim.size();) {
        if (pCoinAnim[i].fTime < 1) {
            ++i;
            continue;
        }
        pCoinAnim.erase(pCoinAnim.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < pCoinObj.size()) pCoinObj.erase(pCoinObj.begin() + static_cast<std::ptrdiff_t>(i));
        NextAIplayerDataSelectionAftrLevelUp();
        if (nAIPlayerIndex >= 0 && nAIPlayerIndex < static_cast<int>(pKRX_CaughtDet.size())) {
            pKRX_CaughtDet[nAIPlayerIndex].nAttempts += 1;
        }
        save_CaugthDetails();
        i = 0;
    }
}

// ---- the next robber ----

namespace {

// The caught robber falls out of the chase and is removed a little later.
void retireCaughtRobber(int number) {
    eng::Object* caught = eng::Object::findWithTag(robberTag(number));
    if (!caught) return;
    if (auto* b = caught->get<KRX_AIPlayer>()) caught->removeComponent(b);
    if (auto* relay = caught->getInChildren<KRX_AIPlayerAnimStateCtrl>(true)) relay->object().removeComponent(relay);
    if (auto* box = caught->get<eng::BoxCollider>()) caught->removeComponent(box);
    eng::Object::destroy(caught, kCaughtRobberRemovedAfter);
    caught->tag = "Untagged";
}

handover::HeroCursor heroCursor(const KRX_PathInfo& mover) {
    handover::HeroCursor cursor;
    cursor.onJunctionCurve = mover.bMovingFinishdInPath;
    cursor.street = mover.currentPathIndex;
    cursor.reverse = mover.bTraverseReverse;
    cursor.startPoint = mover.nStartPoint;
    cursor.waypointCount = mover.pointCount[mover.currentPathIndex];
    cursor.previousStreet = mover.prevPathIndex;
    cursor.previousReverse = mover.bTravRevFrPrevPath;
    cursor.previousWaypointCount = mover.prevPathIndex >= 0 ? mover.pointCount[mover.prevPathIndex] : 0;
    return cursor;
}

// The new robber's cursor stands on the spawn waypoint, fresh and not yet on a junction curve.
void placeRobberAtSpawn(const handover::SpawnPoint& spawn, eng::Vec3 at) {
    if (!KRX_AIPlayer::AI_PlayerObj) return;
    KRX_PathInfo& robber = *KRX_AIPlayer::AI_PlayerObj;
    const float along = robber.objDistFrmStrtPoint(spawn.street, spawn.waypoint, at);
    const float dist = spawn.measureFromEnd ? robber.pathLength[spawn.street] - along : along;
    robber.PathInit(spawn.street, spawn.waypoint);
    robber.currentPoint = robber.nStartPoint = spawn.waypoint;
    robber.bTraverseReverse = spawn.reverse;
    robber.fDistFrmStrtPnt = robber.fTotDistTraveled = dist;
    robber.noOfTargetReached = spawn.targetCounter;
    robber.nEnergyMeter = robber.nEnergyMeterPrev = robber.nEnergyMeterNext = 1;
    robber.bMovingFinishdInPath = false;
    const eng::Vec3 point = robber.pointPos[spawn.street][spawn.reverse ? spawn.waypoint - 1 : spawn.waypoint];
    KRX_AIPlayer::AI_animPointVec = KRX_AIPlayer::AI_animPointVec_Spline = KRX_AIPlayer::AI_prevAnimpointVec = point;
}

// The new robber's run state: running, at full energy, in the bag's lane.
void startRobberInLane(float lane) {
    KRX_AIPlayer::AI_bGameOver = false;
    KRX_AIPlayer::AI_bNxtPathAvail = true;
    KRX_AIPlayer::bRobberHighSpd = false;
    KRX_AIPlayer::AI_fDistBw2Points = 0;
    playRobber("Idle");
    run_anim::setRobberState(Human_Anim_Running);
    KRX_GameView::nHelath_Enemy = 1;
    KRX_AIPlayer::AI_offset_Laneoffset = KRX_AIPlayer::AI_DestinationOffset = KRX_AIPlayer::AI_fprevOffet = lane;
    KRX_Constants::AI_dStrtTimefrOffsetSwitchng = eng::Time::time();
    KRX_AIPlayer::AI_bSelectDataFrMovingBWPath = false;
    KRX_AIPlayer::bUTurnAnimationPlaying = false;
}

// The hero stands with the catch over while the new robber runs past him to the bag.
void waitForBagPickUp(KRX_Hero& h, eng::Vec3 spawnAt) {
    run_anim::playHero("Idle");
    h.nUserInput = 0;
    h.bPauseButton = h.bGameOver = h.bLevelUp = false;
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
    h.bNextAIPlayerGonnaPickPurse = true;
    h.bLevelUpButtonPressed = false;
    if (h.player) {
        h.PlayerToAIStrtVecwhileGonnaPickPurse = street_math::unit(h.player->transform().position() - spawnAt);
    }
}

}  // namespace

void KRX_Hero::NextAIplayerDataSelectionAftrLevelUp() {
    const float lane = findOffsetforPurseandAIinLevelup();
    retireCaughtRobber(nAIPlayerIndex);

    const handover::SpawnPoint spawn = handover::nextRobberSpawn(heroCursor(*PlayerObj));
    const eng::Vec3 at = PlayerObj->pointPos[spawn.street][spawn.waypoint];
    nAIPlayerIndex = handover::nextRobberNumber(nAIPlayerIndex, robberCount());
    NextAIPlayerSAelection(spawn.street, spawn.waypoint, at);
    placeRobberAtSpawn(spawn, at);
    startRobberInLane(lane);
    Endless_Mode_DataSel();

    waitForBagPickUp(*this, at);
    showRobberFace();
}

void KRX_Hero::NextAIPlayerSAelection(int strtPathID, int strtPointID, eng::Vec3 Pos) {
    eng::Object* robber = KRX_AIPlayer::instantiateRobberModel(*this, nAIPlayerIndex, Pos);
    if (!robber) return;
    KRX_AIPlayer* brain = robber->get<KRX_AIPlayer>();
    if (!brain) brain = robber->add<KRX_AIPlayer>();
    brain->init(strtPathID, strtPointID);
    KRX_GameView::setScreenMode(Screen_None);
}

void KRX_Hero::ChasingMode_AIPlayerInfoSel(int index, int path, int point) {
    DestroyAllAIPlayersUsingTags();
    nAIPlayerIndex = index;
    eng::Object* robber =
        KRX_AIPlayer::instantiateRobberModel(*this, index, PlayerObj->pointPos[kRobberySpotStreet][1]);
    if (!robber) return;
    KRX_AIPlayer* brain = robber->get<KRX_AIPlayer>();
    if (!brain) brain = robber->add<KRX_AIPlayer>();
    brain->init_AiPlayerDatas(path, point);
    Endless_Mode_DataSel();
    showRobberFace();
}

void KRX_Hero::showRobberFace() {
    if (KRX_GameView::EnemyFaceImg && nAIPlayerIndex >= 0 &&
        nAIPlayerIndex < static_cast<int>(enemyFaceSprite.size())) {
        KRX_GameView::EnemyFaceImg->sprite = enemyFaceSprite[nAIPlayerIndex];
    }
}

// ---- the next robber takes up the bag ----

void KRX_Hero::pickPurseStep() {
    if (!KRX_AIPlayer::AI_Player || !player) return;
    const eng::Vec3 robberAt = KRX_AIPlayer::AI_Player->transform().position();
    PlayerToAICurVecwhileGonnaPickPurse = street_math::unit(player->transform().position() - robberAt);

    handover::PickUpFacts f;
    f.passed = glm::dot(PlayerToAIStrtVecwhileGonnaPickPurse, PlayerToAICurVecwhileGonnaPickPurse);
    f.bagExists = static_cast<bool>(Endless_Bag);
    f.bagDistance = Endless_Bag ? glm::distance(Endless_Bag->transform().position(), robberAt) : 0;
    f.bagOnStreet = bBagMovingInCurve;
    f.robberPicking = KRX_AIPlayer::pAIPlayerAnimController &&
                      KRX_AIPlayer::pAIPlayerAnimController->nHeroAnimState == Human_Anim_Picking;
    f.heroDistance = glm::distance(player->transform().position(), robberAt);
    switch (handover::pickUpStep(f)) {
        case handover::PickUp::TakeUpBag:
            run_anim::setRobberState(Human_Anim_Picking);
            KRX_AIPlayer::AI_fprevOffet = KRX_AIPlayer::AI_offset_Laneoffset;
            KRX_AIPlayer::AI_DestinationOffset = fEndlessBag_offset_inPicking;
            KRX_AIPlayer::fTimeOffsetChange = 0;
            KRX_Constants::AI_dStrtTimefrOffsetSwitchng = eng::Time::time();
            break;
        case handover::PickUp::ResumeChase:
            bNextAIPlayerGonnaPickPurse = false;
            bBagMovingInCurve = false;
            nAIPlayerActionState = ActionState_None;
            KRX_GameView::setScreenMode(Screen_GameScreen);
            run_anim::playHero("IdleToRun", kIdleToRunFrom);
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
            break;
        case handover::PickUp::Wait:
            break;
    }
}

// ---- the surprise runner ----

void KRX_Hero::SurpriseAIPlayerDataSelection() {
    if (isSurpriseAiAvailable) {
        if (PlayerObj->currentPathIndex != KRX_SurpriseAIplayer::nCurPathID) destroy_SurprisePlayer();
        return;
    }
    if (KRX_PathInfo::getRandomNumber(kSurpriseDrawRange) > KRX_Constants::nSurpriseAI_SelProb) return;
    const int model = handover::surpriseModel(nGameMode == GMT_EndlessRun, nAIPlayerIndex, robberCount(),
                                              [](int n) { return KRX_PathInfo::getRandomNumber(n); });
    if (model < 0 || model >= static_cast<int>(SurpriseCharacters.size()) || !SurpriseCharacters[model]) return;
    eng::Object& bystander = *SurpriseCharacters[model];
    bystander.setActive(true);
    if (auto* old = bystander.get<KRX_SurpriseAIplayer>()) bystander.removeComponent(old);
    bystander.add<KRX_SurpriseAIplayer>();
    surprisePlayerId = model;
    isSurpriseAiAvailable = true;
}

void KRX_Hero::surprisePlayerActionInit() {
    eng::Object* runner = KRX_SurpriseAIplayer::SurpriseAI.get();
    if (!isSurpriseAiAvailable || !runner || KRX_SurpriseAIplayer::bCanStart) return;
    if (KRX_SurpriseAIplayer::playerAction != Run_Slide) {
        KRX_SurpriseAIplayer::bCanStart = true;
        return;
    }
    if (!player ||
        glm::distance(runner->transform().position(), player->transform().position()) > kSurpriseStartWithin) {
        return;
    }
    KRX_SurpriseAIplayer::bCanStart = true;
    KRX_SurpriseAIplayer::setSurprisePlayerAction(Human_Anim_Running);
    eng::AudioSource* voice = runner->get<eng::AudioSource>();
    if (!voice) {
        voice = runner->add<eng::AudioSource>();
        voice->spatialBlend = 1;
    }
    voice->setVolume(kSurpriseVolume);
    if (soundOn() && Sound_EnemyShout < static_cast<int>(_AudioClips.size())) {
        voice->pitch = shoutsHigh(surprisePlayerId) ? kHighShoutPitch : 1.0f;
        voice->playOneShot(_AudioClips[Sound_EnemyShout]);
    }
}
