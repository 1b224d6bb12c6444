// The surprise runner's set-up: it chooses what it does, takes its place on the street the hero is about
// to run (standing, or a few waypoints in and facing his way), and takes up its bottle. A reused bystander
// starts afresh: its animator state goes back to 0, whatever its last runner left there.

#include <array>
#include <string>

#include "content/obj_placing.h"
#include "core/constants.h"
#include "core/hero.h"
#include "robbers/robber_bones.h"
#include "robbers/surprise_ai_player.h"
#include "streets/path_info.h"

namespace {

constexpr int kRunAtTheHeroAbove = 60;  // draws above this (of 0-99) run at the hero where they can
constexpr int kThrowBelow = 31;         // the rest throw below this and tackle otherwise
constexpr int kStreetEntryLead = 3;     // waypoints in from the end where the hero enters
constexpr float kRunnerSpeed = 1.75f;   // world units per second, fixed
constexpr float kBottleScale = 75.0f;
constexpr int kSideRedraws = 50;
constexpr int kSides = Side_Right + 1;  // a side drawn at random: straight, left or right

enum RunnerClipEvent { Event_ActionEnded = 2, Event_Throw = 3 };

// The street after the hero's: straight on where there is one, else a few sides drawn at random.
std::array<int, 6> streetAfter(KRX_PathInfo& heroMover) {
    const int street = heroMover.currentPathIndex;
    const bool reverse = heroMover.bTraverseReverse;
    std::array<int, 6> next = heroMover.findPathBasedInput(street, reverse, Side_Straight);
    for (int i = 0; i < kSideRedraws && next[0] == -1; ++i)
        next = heroMover.findPathBasedInput(street, reverse, eng::Random::range(0, kSides));
    return next;
}

// The runner's walk turned round, from its start waypoint towards the street's end where the hero enters.
void walkTowardsHero(KRX_PathInfo& m, int count) {
    const int reached = m.noOfTargetReached;
    m.noOfTargetReached = count - reached;
    m.currentPoint = m.bTraverseReverse ? (count - reached) - 1 : count + 1 - (count - reached);
    m.bTraverseReverse = !m.bTraverseReverse;
    m.nStartPoint = m.currentPoint;
}

// The first point of the runner's walk, with the runner turned along it: walking against the waypoints'
// order it faces the point itself, else the next waypoint (and the segment's outer points are taken).
eng::Vec3 faceAlongWalk(KRX_PathInfo& m, int street, eng::Transform& body) {
    const auto& p = m.pointPos[street];
    const int c = m.currentPoint;
    if (m.bTraverseReverse) {
        body.lookAt(p[c - 1]);
        return p[c - 1];
    }
    body.lookAt(p[c + 1]);
    m._prevPos = p[m.nStartPoint - 1];
    m._nextToTarPos = p[m.nStartPoint + 2];
    return p[c];
}

}  // namespace

void KRX_SurpriseAIplayer::describe(eng::Describer<KRX_SurpriseAIplayer>& d) {
    d.method("EndOfAnimCheck", &KRX_SurpriseAIplayer::EndOfAnimCheck);
}

void KRX_SurpriseAIplayer::setSurprisePlayerAction(int action) {
    if (surpriseAIAnimator) surpriseAIAnimator->setInteger(ANIMATOR_VALUE, action);
}

void KRX_SurpriseAIplayer::firstStep() {
    if (!setUpDone_) setUp(std::make_shared<KRX_PathInfo>());
}

void KRX_SurpriseAIplayer::setUp(std::shared_ptr<KRX_PathInfo> mover) {
    setUpDone_ = true;
    eng::Object* player = eng::Object::findWithTag(KRX_Constants::Tag_Player);
    phero = player ? player->get<KRX_Hero>() : nullptr;
    // The bystander this behaviour was just put on.
    SurpriseAI = &object();
    surpriseAIAnimator = object().getInChildren<eng::Animator>(true);
    setSurprisePlayerAction(Human_Anim_Idle);
    Surprise_PlayerObj = std::move(mover);
    bCanStart = false;
    if (!phero || !phero->PlayerObj) return;
    const float lanes = phero->PlayerObj->fTotalOffsetDeviation;
    offsetRange = {-lanes, 0, lanes};

    playerAction = playerActionSel();
    if (playerAction == Run_Slide) {
        setUpRunning();
        return;
    }
    idle_StandingPos_Selection();
    if (playerAction != stand_Throw) return;
    Wrist = robber_bones::bone(&object(), KRX_Constants::SurpriseAIplayer, KRX_Constants::Path_AIPlayerWrist_Right);
    eng::Object* bottle = KRX_ObjPlacing::Throw_Bottle.get();
    if (!bottle || !Wrist) return;
    eng::Object* held = eng::Object::instantiate(*bottle);
    held->setActive(true);
    held->name = std::string(KRX_Constants::SurpriseAIplayer) + KRX_Constants::Tag_ThrowObj;
    held->tag = "Untagged";
    held->transform().setPosition(Wrist->transform().position());
    held->transform().setRotation(Wrist->transform().rotation());
    held->transform().setLocalScale(eng::Vec3(kBottleScale));
    ThrwObj = held;
}

int KRX_SurpriseAIplayer::playerActionSel() {
    KRX_PathInfo& heroMover = *phero->PlayerObj;
    int r = eng::Random::range(0, 100);
    while (r > kRunAtTheHeroAbove) {
        if (heroMover.findPathBasedInput(heroMover.currentPathIndex, heroMover.bTraverseReverse, Side_Straight)[0] !=
            -1)
            return Run_Slide;
        r = eng::Random::range(0, 100);
    }
    return r < kThrowBelow ? stand_Throw : Idle_Distraction;
}

// The runner starts a few waypoints into the street that follows the hero's and runs towards the end where
// he will enter it.
void KRX_SurpriseAIplayer::setUpRunning() {
    KRX_PathInfo& heroMover = *phero->PlayerObj;
    KRX_PathInfo& m = *Surprise_PlayerObj;
    nxtPathDet = streetAfter(heroMover);
    nCurPathID = nxtPathDet[0];
    const int street = nCurPathID;
    const int count = m.pointCount[street];
    const int start = nxtPathDet[1] != 0 ? count - kStreetEntryLead : kStreetEntryLead;
    m.PathInit(street, start);
    object().transform().setPosition(m.pointPos[street][start]);
    walkTowardsHero(m, count);

    offset_Laneoffset = fDestinationLaneOffset = fprevOffet = 0;
    AI_bNxtPathAvail = true;
    AI_bSelectDataFrMovingBWPath = false;

    const eng::Vec3 animPoint = faceAlongWalk(m, street, object().transform());
    m.animPointX = animPoint.x;
    m.animPointY = animPoint.y;
    m.animPointZ = animPoint.z;
    AI_PlayerprevPos = AI_PlayerCurPos = AI_animPointVec_Spline = animPoint;

    const int c = m.currentPoint;
    const float along = m.objDistFrmStrtPoint(street, c, m.pointPos[street][c]);
    m.fDistFrmStrtPnt = m.bTraverseReverse ? m.pathLength[street] - along : along;
    ObjListInCurPathOfAIPlayer = heroMover.objDetInGivenPath(street);
    m.speed = kRunnerSpeed;
}

void KRX_SurpriseAIplayer::idle_StandingPos_Selection() {
    KRX_PathInfo& heroMover = *phero->PlayerObj;
    offset_Laneoffset = offsetRange[eng::Random::range(0, int(offsetRange.size()))];
    fDestinationLaneOffset = fprevOffet = offset_Laneoffset;
    // A hero street with no street after it on any side would draw for ever: the hero's own street is
    // taken then.
    nxtPathDet[0] = -1;
    for (int i = 0; i <= kSideRedraws && nxtPathDet[0] == -1; ++i)
        nxtPathDet = heroMover.findPathBasedInput(heroMover.currentPathIndex, heroMover.bTraverseReverse,
                                                  eng::Random::range(0, kSides));
    for (int side = Side_Straight; side < kSides && nxtPathDet[0] == -1; ++side)
        nxtPathDet = heroMover.findPathBasedInput(heroMover.currentPathIndex, heroMover.bTraverseReverse, side);
    nCurPathID = nxtPathDet[0] != -1 ? nxtPathDet[0] : heroMover.currentPathIndex;

    fDistfrmStart = DistanceSel(nCurPathID);
    offset_Laneoffset = heroMover.offset_Adjustment_fr_Splpowers(offset_Laneoffset, nCurPathID, fDistfrmStart);
    fDestinationLaneOffset = fprevOffet = offset_Laneoffset;
    Standing_Pos = heroMover.findPos(nCurPathID, fDistfrmStart, offset_Laneoffset);

    KRX_PathInfo& m = *Surprise_PlayerObj;
    m.PathInit(nCurPathID, 0);
    m.bTraverseReverse = false;
    m.fDistFrmStrtPnt = fDistfrmStart;
    object().transform().setPosition(Standing_Pos);
    faceHero();
}

float KRX_SurpriseAIplayer::DistanceSel(int street) {
    constexpr float kFirstSearch = 4, kStep = 2, kRetryStep = 0.5f;
    constexpr float kEndMargin = 3, kNoObjectBeforeEnd = 3.5f;  // world units before the street's end
    constexpr float kOwnWidth = 1, kOwnSpacing = 2;
    constexpr int kTries = 200;
    constexpr float kFallbackFrom = 3, kFallbackTo = 5;  // world units from the start, when no gap is found
    KRX_PathInfo& heroMover = *phero->PlayerObj;
    heroMover.objDetInCurPath(street);
    const float length = heroMover.pathLength[street];
    float search = kFirstSearch, candidate = kFirstSearch;
    for (int i = 0; i < kTries && candidate < length - kEndMargin; ++i) {
        const int next = heroMover.findNxtObjIdBasedDistinFrwdPath(search);
        float at = length - kNoObjectBeforeEnd, width = 0, spacing = 0;
        if (next != -1) {
            const KRX_ObjInfo& o = heroMover.pObj->obj[next];
            at = o.bVehicleCrossedCurPath && o.bVehicleDestPathTravRev
                     ? heroMover.pathLength[o.VehicleDestPathID] - o.fDistFrmStrtPnt
                     : o.fDistFrmStrtPnt;
            width = o.fWidth;
            spacing = o.fMinDstBwObj;
        }
        candidate = search + kStep;
        if (candidate < at - width / 2 - spacing / 2) {
            if (candidate < length - kEndMargin &&
                !heroMover.isSelectedObjColllidedWithAlreadyPlacedPattern(street, candidate, kOwnWidth, kOwnSpacing))
                return candidate;
            search = candidate + kRetryStep;
        } else {
            search = candidate = at + width / 2;
        }
    }
    return eng::Random::range(kFallbackFrom, kFallbackTo);
}

void KRX_SurpriseAIplayer::EndOfAnimCheck(int val) {
    if (val == Event_ActionEnded) setSurprisePlayerAction(Human_Anim_Running);
    if (val == Event_Throw) surprisePlayerThrowobj();
}

void KRX_SurpriseAIplayer::destroyed() {
    // A bottle still in hand goes with its runner; one in flight removes itself.
    if (eng::Object* bottle = ThrwObj.get())
        if (!bottle->get<eng::Body>()) eng::Object::destroy(bottle);
}

ENG_REGISTER(KRX_SurpriseAIplayer)
