// What the surprise runner does once the hero's rules let it start: a standing runner tackles or throws
// when the hero comes within reach, a running one comes at him along his street, steps into his lane and
// slide-tackles him. Distances are world units, times game seconds.

#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "core/krx_math.h"
#include "core/sound_ids.h"
#include "robbers/runner_walk.h"
#include "robbers/surprise_ai_player.h"
#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {

constexpr float kTackleReach = 1.5f;
constexpr float kThrowReach = 6.0f;
constexpr float kLaneChangeTime = 0.25f;  // seconds
constexpr float kLookAheadLead = 1.2f;    // the runner looks from this far beyond itself
constexpr float kStepInGap = 5.0f;        // farther than this it steps into the hero's lane
constexpr float kSlideGap = 2.0f;         // closer than this it slides
constexpr float kThrowLeadTime = 0.25f;   // seconds of the hero's run the bottle is aimed ahead
constexpr float kTargetRaise = 0.25f;
constexpr float kSinOfTwiceTheLaunchAngle = 0.34202012f;  // a launch 10 degrees above the line
constexpr float kLaunchTilt = 10.0f;                      // degrees
constexpr float kBottleLifetime = 4.0f;                   // seconds in flight

// The four tackles, by a draw modulo 4.
constexpr int kTackles[] = {Human_Anim_Distract_punch, Human_Anim_Rkick, Human_Anim_Distract_legSweep,
                            Human_Anim_Distract_UpperKick};

bool isTackling(int state) {
    for (int t : kTackles)
        if (state == t) return true;
    return false;
}

}  // namespace

int KRX_SurpriseAIplayer::animatorState() const {
    return surpriseAIAnimator ? surpriseAIAnimator->getInteger(ANIMATOR_VALUE) : Human_Anim_Idle;
}

void KRX_SurpriseAIplayer::faceHero() {
    if (!phero || !phero->player) return;
    eng::Vec3 target = phero->player->transform().position();
    target.y = object().transform().position().y;  // turns about the vertical only
    object().transform().lookAt(target);
}

void KRX_SurpriseAIplayer::playOwnSound(int soundIdx) {
    auto* source = object().get<eng::AudioSource>();
    if (!source) {
        source = object().add<eng::AudioSource>();
        source->spatialBlend = 1;
    }
    if (!phero || !phero->soundOn()) return;
    if (soundIdx < static_cast<int>(phero->_AudioClips.size()))
        if (eng::AudioClip* clip = phero->_AudioClips[soundIdx]) source->playOneShot(clip);
}

bool KRX_SurpriseAIplayer::heroOnMyStreetWithin(float distance) {
    if (!phero || !phero->player || phero->PlayerObj->currentPathIndex != nCurPathID) return false;
    return street_math::distance(phero->player->transform().position(), object().transform().position()) < distance;
}

bool KRX_SurpriseAIplayer::bCanAttack() {
    return heroOnMyStreetWithin(kTackleReach);
}

bool KRX_SurpriseAIplayer::bCanThrow() {
    return heroOnMyStreetWithin(kThrowReach);
}

void KRX_SurpriseAIplayer::step() {
    if (!setUpDone_ || !phero || !Surprise_PlayerObj) return;
    if (!KRX_Hero::bStrtButton || KRX_Hero::bPauseButton || !KRX_Hero::bRobbingSceneFinished || !bCanStart) return;
    switch (playerAction) {
        case Idle_Distraction:
            standAndTackle();
            break;
        case stand_Throw:
            standAndThrow();
            break;
        case Run_Slide:
            runAtTheHero();
            break;
        default:
            break;
    }
}

void KRX_SurpriseAIplayer::standAndTackle() {
    if (!KRX_Hero::bGameOver) faceHero();
    if (isTackling(animatorState())) return;  // a tackle once begun is never replaced
    if (bCanAttack())
        setSurprisePlayerAction(kTackles[eng::Random::range(0, 100) % 4]);
    else
        setSurprisePlayerAction(Human_Anim_Distraction);
}

void KRX_SurpriseAIplayer::standAndThrow() {
    faceHero();
    if (animatorState() != Human_Anim_Throw) {
        if (bCanThrow()) {
            setSurprisePlayerAction(Human_Anim_Throw);
            playOwnSound(Sound_Throw);
        } else {
            setSurprisePlayerAction(Human_Anim_Peek);
        }
    }
    eng::Object* bottle = ThrwObj.get();
    if (bottle && !bottle->get<eng::Body>() && Wrist) {
        bottle->transform().setPosition(Wrist->transform().position());
        bottle->transform().setRotation(Wrist->transform().rotation());
    }
}

void KRX_SurpriseAIplayer::runAtTheHero() {
    SlideTacklingWithRunnigAction();
    const KRX_PathInfo& hero = *phero->PlayerObj;
    const KRX_PathInfo& m = *Surprise_PlayerObj;
    if (hero.currentPathIndex != m.currentPathIndex || hero.bTraverseReverse == m.bTraverseReverse) return;
    const float gap = (m.pathLength[m.currentPathIndex] - m.fDistFrmStrtPnt) - hero.fDistFrmStrtPnt;
    const float heroLane = phero->offset_Laneoffset;
    if (!KRX_Hero::bGameOver) {
        // Seen from the hero, the runner's lane is mirrored.
        if (gap > kStepInGap && -offset_Laneoffset != heroLane) {
            fprevOffet = offset_Laneoffset;
            fDestinationLaneOffset = -heroLane;
        }
        if (0 < gap && gap < kSlideGap && animatorState() != Human_Anim_Sliding) {
            setSurprisePlayerAction(Human_Anim_Sliding);
            playOwnSound(Sound_Slide);
        }
    } else if (heroLane == -offset_Laneoffset) {
        // The run has stopped: out of the hero's lane.
        fprevOffet = offset_Laneoffset;
        fDestinationLaneOffset = heroLane != 0 ? heroLane : hero.fTotalOffsetDeviation;
    }
}

void KRX_SurpriseAIplayer::SlideTacklingWithRunnigAction() {
    runner_walk::easeLane(offset_Laneoffset, fprevOffet, fDestinationLaneOffset, fTimeOffsetChange, kLaneChangeTime);
    Movement_AiPlayer();
    KRX_PathInfo& m = *Surprise_PlayerObj;
    const int seen = AI_CheckCollisions(m.fDistFrmStrtPnt + kLookAheadLead, offset_Laneoffset, m.bTraverseReverse,
                                        m.pathLength[m.currentPathIndex], m.currentPathIndex);
    if (seen == 0) setSurprisePlayerAction(Human_Anim_Jumping);
    if (seen == 1) setSurprisePlayerAction(Human_Anim_Sliding);
}

void KRX_SurpriseAIplayer::surprisePlayerThrowobj() {
    eng::Object* bottle = ThrwObj.get();
    if (thrown_ || !bottle || !Wrist || !phero) return;  // one bottle, one throw
    thrown_ = true;
    KRX_PathInfo& hero = *phero->PlayerObj;
    const int street = hero.currentPathIndex;
    const float ahead = hero.fDistFrmStrtPnt + hero.speed * kThrowLeadTime;
    const float along = hero.bTraverseReverse ? hero.pathLength[street] - ahead : ahead;
    const KRX_WalkResult p = hero.TarPosFindngfrKickThrowObjBasedDist(street, 0, along, false, Side_Straight);
    // The street's own right-hand side, so the hero's lane goes in in the street's frame.
    const eng::Vec3 side = street_math::side(street_math::unit(p[0] - p[1]));
    const float lane = hero.bTraverseReverse ? -phero->offset_Laneoffset : phero->offset_Laneoffset;
    const eng::Vec3 target = p[0] + side * lane + eng::Vec3(0, kTargetRaise, 0);

    const float range = street_math::distance(object().transform().position(), target);
    const float speed = std::sqrt(range * eng::Physics::kGravity / kSinOfTwiceTheLaunchAngle);
    const eng::Vec3 hand = Wrist->transform().position();
    const eng::Vec3 axis = glm::cross(street_math::unit(target - hand), street_math::kUp);
    const eng::Vec3 aim = KRX_Math::RotatePoint_ByAxis(target, kLaunchTilt, axis, hand);

    auto* body = bottle->add<eng::Body>();
    body->isKinematic = false;
    body->useGravity = true;
    body->setVelocity(street_math::unit(aim - hand) * speed);
    if (!bottle->get<eng::BoxCollider>()) bottle->add<eng::BoxCollider>();
    eng::Object::destroy(bottle, kBottleLifetime);
}
