// Kick, pick and throw on the hero's side: the ball kicked at the robber's lane ahead, the bottle picked
// up and later thrown on a ballistic arc, and a ball or bottle run past knocked aside.

#include <glm/glm.hpp>

#include "content/collision_based_anim_type.h"
#include "content/kick_throw_objects.h"
#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "missions/missions.h"
#include "robbers/ai_player.h"
#include "run/kick_aim.h"
#include "run/kick_pick.h"
#include "run/run_animators.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"

namespace {
constexpr float kDroppedBottleScale = 0.01f;
constexpr float kKickLaunchHeight = 0.5f;  // of the hero's height
constexpr float kThrowAimRaise = 0.25f;    // of the hero's height
constexpr float kMatchHeight = 0.1f;       // records and shown objects are matched at this height
constexpr float kPushForceBall = 3.0f;
constexpr float kPushForceBottle = 3.5f;
constexpr float kPushedBallVolume = 0.5f;
constexpr float kTrailStartWidth = 0.04f;
constexpr float kTrailEndWidth = 0.005f;
constexpr float kTrailSeconds = 0.1f;
// Start points within the hero's clips, as shares of the clip's length.
constexpr float kFromPick = 0.35f;
constexpr float kFrom35 = 0.35f;
constexpr float kFrom50 = 0.5f;
const eng::Vec3 kUp{0, 1, 0};
const eng::Vec3 kSideways{1, 0, 0};  // the push of an object run past, in world space

// Sets both sides of a comparison to one height, so that x and z alone decide whether a record and
// a shown object belong together.
eng::Vec3 atMatchHeight(eng::Vec3 p) {
    return {p.x, kMatchHeight, p.z};
}

// The shown object of a record: the first pooled object at its ground spot. With needsNoBody, only one
// that has not been given a body yet.
int shownIndexOf(const KRX_ObjInfo& record, bool needsNoBody) {
    // Empty slots of the pool are skipped. The result is an index into dynObjList, or -1 when
    // nothing matches, so callers test it before use.
    const auto& shown = KRX_ObjPlacing::dynObjList;
    for (size_t i = 0; i < shown.size(); ++i) {
        eng::Object* o = shown[i].get();
        if (!o || atMatchHeight(o->transform().position()) != atMatchHeight(record.ObjPos)) continue;
        if (needsNoBody && o->get<eng::Body>()) continue;
        return static_cast<int>(i);
    }
    return -1;
}

// Erases the first match and returns at once, because the erase invalidates the iterator. Without
// a match the list stays as it is.
void dropDrawnRecordAt(std::vector<KRX_ObjInfo>& drawn, eng::Vec3 pos) {
    for (auto it = drawn.begin(); it != drawn.end(); ++it) {
        if (atMatchHeight(it->ObjPos) == atMatchHeight(pos)) {
            drawn.erase(it);
            return;
        }
    }
}

// The direction from start to end raised by degrees, as both kick and throw launch.
eng::Vec3 raisedDirection(eng::Vec3 start, eng::Vec3 end, float degrees) {
    // The axis lies level and square to the flight, so a positive angle lifts the direction: +x
    // raised by 15 degrees becomes about (0.97, 0.26, 0). Start and end must differ horizontally,
    // since a zero or vertical line yields no axis.
    const eng::Vec3 dir = eng::math::normalized(end - start);
    const eng::Vec3 axis = glm::cross(dir, kUp);
    const eng::Vec3 raisedEnd = start + eng::math::angleAxis(degrees, axis) * (end - start);
    return eng::math::normalized(raisedEnd - start);
}

// Tests pMissionData before reading it, so a mission without a record counts as no challenge.
bool challengeOf(const KRX_Hero& h, int kind) {
    return h.nGameMode == GMT_Missions && h.pMissionData && h.pMissionData->nMissionType == MT_Challenges &&
           h.pMissionData->nChallengesInnerItemType == kind;
}

// Without a robber the huge distance lies beyond both of travelTime's limits and selects the
// longest flight time.
float distanceToRobber(eng::Vec3 from) {
    if (!KRX_AIPlayer::AI_Player) return 1e9f;
    return glm::distance(from, KRX_AIPlayer::AI_Player->transform().position());
}

// The kick animation of the foot on the ball's side.
void startKick(aim::KickStart start, bool leftFoot) {
    const char* kick = leftFoot ? "Leftkick" : "Kick";
    const int kickState = leftFoot ? Human_Anim_Lkick : Human_Anim_Rkick;
    // A nearer ball enters the clip further in, as less time is left before the foot must meet it.
    // StateOnly sets the state without starting a clip here, and Wait changes nothing.
    switch (start) {
        case aim::KickStart::StateOnly:
            KRX_AnimStatesCntrler::nHeroAnimState = kickState;
            break;
        case aim::KickStart::PlayFrom35:
            run_anim::playHero(kick, kFrom35);
            KRX_AnimStatesCntrler::nHeroAnimState = kickState;
            break;
        case aim::KickStart::PlayFrom50:
            run_anim::playHero(kick, kFrom50);
            KRX_AnimStatesCntrler::nHeroAnimState = kickState;
            break;
        case aim::KickStart::Wait:
            break;
    }
}

// The ball leaves the foot: it flies with a fiery trail towards the robber ahead, or straight on.
void launchBall(KRX_Hero& h, KRX_Objects& store, const KRX_ObjInfo& record) {
    // Sound and time stamp come before the lookup, so they happen even when no shown ball is
    // found.
    h.playSound(Sound_Kick, 1);
    KRX_AnimStatesCntrler::objFlyTrueTime = eng::Time::timeSinceLevelLoad();
    const int shown = shownIndexOf(record, false);
    if (shown < 0) return;
    eng::Object& ball = *KRX_ObjPlacing::dynObjList[shown];
    // A body marks a ball that was already launched or pushed. This check keeps a second release
    // from adding the components again.
    if (ball.get<eng::Body>() || record.objType != Collision_Type_Kick) return;
    ball.tag = KRX_Constants::Tag_KickObj;
    ball.add<eng::Body>();
    auto* trail = ball.add<eng::TrailRenderer>();
    trail->startWidth = kTrailStartWidth;
    trail->endWidth = kTrailEndWidth;
    trail->time = kTrailSeconds;
    trail->material = h.pKick_TrailFireMaterial;
    auto* flight = ball.add<KRX_KickObjects>();
    KRX_Objects::kickObj_InstanceID = shown;

    const eng::Vec3 at = atMatchHeight(ball.transform().position());
    const float t = aim::travelTime(aim::kKickTimes, h.isAIplayerAvailable, distanceToRobber(at));
    float reach = 0;
    const eng::Vec3 aimPoint = h.FindTarPosForKick_ThrowObjects(t, reach);
    // Both ends get the same height, so the line between them is level and the raise gives exactly
    // the 15 degrees that kickLaunchSpeed counts on.
    const float height = KRX_Constants::HeroHeight * kKickLaunchHeight;
    const eng::Vec3 start(at.x, height, at.z), end(aimPoint.x, height, aimPoint.z);
    const eng::Vec3 dir = raisedDirection(start, end, aim::kKickLaunchDegrees);
    flight->vel = dir * aim::kickLaunchSpeed(reach, eng::Physics::kGravity);
    flight->dir = dir;
    // The record is found by the ball's position, so it has to go while the ball still lies at its
    // placed spot.
    dropDrawnRecordAt(store.objFrDraw, ball.transform().position());
    // Counts at the launch, before it is known whether the ball hits.
    if (challengeOf(h, CH_Kick)) ++h.nNoOfChallengeObjHeroMissed;
}

// A ball the hero runs past unkicked is knocked aside.
void pushBallAside(KRX_Hero& h, KRX_Objects& store, const KRX_ObjInfo& record) {
    const int shown = shownIndexOf(record, false);
    if (shown >= 0) {
        eng::Object& ball = *KRX_ObjPlacing::dynObjList[shown];
        // As in launchBall, a ball with a body is left alone. A push sets fMovForce and a fixed
        // direction, where a kick sets a launch velocity.
        if (!ball.get<eng::Body>() && record.objType == Collision_Type_Kick) {
            ball.add<eng::Body>();
            auto* push = ball.add<KRX_KickObjects>();
            push->fMovForce = kPushForceBall;
            push->dir = kSideways;
            KRX_Objects::kickObj_InstanceID = shown;
            dropDrawnRecordAt(store.objFrDraw, ball.transform().position());
            h.playSound(Sound_Kick, kPushedBallVolume);
        }
    }
    // Stamped even when no ball was found or it was already moving.
    KRX_AnimStatesCntrler::objMovTrueTime = eng::Time::timeSinceLevelLoad();
}
}  // namespace

// A bottle held and not yet thrown shrinks away and leaves the hand.
void KRX_Hero::dropHeldBottle() {
    // bPickdObjCanThrow is set by Throw_pickedObjects, so a bottle already in flight is not
    // shrunk.
    if (!bThrwObjPicked || bPickdObjCanThrow) return;
    if (eng::Object* bottle = KRX_ObjPlacing::heldBottle())
        bottle->transform().setLocalScale(eng::Vec3(kDroppedBottleScale));
    bThrwObjPicked = false;
    // With -1 here, a later Throw_pickedObjects returns early until another bottle is taken.
    KRX_Objects::PickedObj_InstanceID = -1;
}

void KRX_Hero::kickObjects() {
    KRX_Objects& store = *PlayerObj->pObj;
    // The id may be negative or lie past the end of the current street's list; in both cases there
    // is nothing to kick.
    if (store.kickObjId < 0 || store.kickObjId >= static_cast<int>(store.ObjListInCurPathOfHero.size())) return;
    const KRX_ObjInfo record = store.ObjListInCurPathOfHero[store.kickObjId];
    const float d = store.fDistfrmPlyrTo_KickObj;
    // Offsets are stored for the street's own direction, so running it in reverse swaps the sides:
    // 0.4 becomes -0.4 and calls for the left foot. An offset of 0 uses the right foot.
    const float laneOffset = PlayerObj->bTraverseReverse ? -record.fOffset : record.fOffset;
    const bool leftFoot = laneOffset < 0;

    // Either foot's clip counts as a kick in progress.
    const kickpick::KickStep step =
        kickpick::kickStep(d, run_anim::heroPlaying("Kick") || run_anim::heroPlaying("Leftkick"));
    startKick(step.start, leftFoot);
    // Release is tested before push, so a step that carries both launches the ball.
    if (step.release) {
        launchBall(*this, store, record);
    } else if (step.push) {
        pushBallAside(*this, store, record);
    }
}

void KRX_Hero::pickingThrowObjects() {
    KRX_Objects& store = *PlayerObj->pObj;
    if (store.PickObjId < 0 || store.PickObjId >= static_cast<int>(store.ObjListInCurPathOfHero.size())) return;
    const KRX_ObjInfo record = store.ObjListInCurPathOfHero[store.PickObjId];
    const float d = store.fDistfrmPlyrTo_pickObj;
    const bool jumping = KRX_AnimStatesCntrler::nHeroAnimState == Human_Anim_Jumping;

    const kickpick::PickFrame frame =
        kickpick::pickStep(*this, d, run_anim::heroPlaying("Pick"), jumping, eng::Time::time());
    // Starting the clip is kept apart from the switch below, so one frame can both start the pick
    // and act on its outcome.
    if (frame.startPick) {
        run_anim::playHero("Pick", kFromPick);
        KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Picking;
    }
    switch (frame.then) {
        case kickpick::PickStep::Take: {
            // Bottles that have a body are passed over, as they were already thrown or knocked. If
            // none is left, PickedObj_InstanceID keeps its old value.
            const int shown = record.objType == Collision_Type_Throw ? shownIndexOf(record, true) : -1;
            if (shown >= 0) KRX_Objects::PickedObj_InstanceID = shown;
            // The bottle will have left this spot by the time it is thrown, so the place is kept
            // for Throw_pickedObjects to find the draw record.
            KRX_Objects::ThrowObj_Placed_Pos = record.ObjPos;
            break;
        }
        // The bottle is missed and knocked aside, much as pushBallAside does with a ball; the time
        // is stamped even when no bottle was found.
        case kickpick::PickStep::Knock: {
            const int shown = record.objType == Collision_Type_Throw ? shownIndexOf(record, true) : -1;
            if (shown >= 0) {
                eng::Object& bottle = *KRX_ObjPlacing::dynObjList[shown];
                bottle.add<eng::Body>();
                auto* knock = bottle.add<KRX_ThrowObjects>();
                knock->fMovForce = kPushForceBottle;
                knock->dir = kSideways;
                dropDrawnRecordAt(store.objFrDraw, bottle.transform().position());
                playSound(Sound_GlassFalling, 1);
            }
            KRX_AnimStatesCntrler::dThrowObjMovTrueTime = eng::Time::timeSinceLevelLoad();
            break;
        }
        // Puts the state back to running and starts that clip from its beginning.
        case kickpick::PickStep::Drop:
            KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
            run_anim::playHero("Running", 0);
            break;
        case kickpick::PickStep::None:
            break;
    }
}

// Does nothing after game over, without a held bottle, or when the index no longer points to an
// object in the pool.
void KRX_Hero::Throw_pickedObjects() {
    const int held = KRX_Objects::PickedObj_InstanceID;
    if (bGameOver || held < 0 || held >= static_cast<int>(KRX_ObjPlacing::dynObjList.size())) return;
    eng::Object* bottle = KRX_ObjPlacing::dynObjList[held].get();
    if (!bottle) return;
    // Another call for the same bottle finds the body and goes on with the stored pThrow instead
    // of adding a second component.
    if (!bottle->get<eng::Body>()) {
        bottle->tag = KRX_Constants::Tag_ThrowObj;
        bottle->add<eng::Body>();
        pThrow = bottle->add<KRX_ThrowObjects>();
    }
    // Without a wrist object the throw starts from the bottle's own position.
    const eng::Vec3 hand =
        Hero_HandWristPos ? Hero_HandWristPos->transform().position() : bottle->transform().position();
    // The distance is measured from the hero, not from the bottle; without a player object the far
    // time of 0.5 s applies.
    const float t = aim::travelTime(aim::kThrowTimes, isAIplayerAvailable,
                                    player ? distanceToRobber(player->transform().position()) : 1e9f);
    float reach = 0;
    const eng::Vec3 aimPoint = FindTarPosForKick_ThrowObjects(t, reach);
    // The aim point is lifted by a quarter of the hero's height, and the 10-degree raise comes on
    // top of the slope from hand to aim.
    const eng::Vec3 end = aimPoint + eng::Vec3(0, KRX_Constants::HeroHeight * kThrowAimRaise, 0);
    const eng::Vec3 dir = raisedDirection(hand, end, aim::kThrowLaunchDegrees);
    if (pThrow) {
        pThrow->vel = dir * aim::throwLaunchSpeed(reach, eng::Physics::kGravity);
        pThrow->dir = dir;
    }
    // From here on the bottle counts as thrown, and dropHeldBottle leaves it alone.
    bPickdObjCanThrow = true;
    KRX_AnimStatesCntrler::dThrowObjTrueTime = eng::Time::timeSinceLevelLoad();
    auto& drawn = PlayerObj->pObj->objFrDraw;
    for (auto it = drawn.begin(); it != drawn.end(); ++it) {
        // Compares the whole position, height included, because ThrowObj_Placed_Pos was copied
        // unchanged from a record. The bottle's present position would not match, as it has moved
        // with the hero.
        if (it->ObjPos == KRX_Objects::ThrowObj_Placed_Pos) {
            drawn.erase(it);
            break;
        }
    }
    // Like the kick, a throw counts when it leaves the hand, not when it hits.
    if (challengeOf(*this, CH_Throw)) ++nNoOfChallengeObjHeroMissed;
}
