// The running surprise runner on the streets: the robber's walk and look-ahead with a runner's
// differences (a fixed pace, no speed check, shorter look-ahead windows), and at a street's end the side
// that leads to the hero.

#include "core/hero.h"
#include "robbers/runner_look_ahead.h"
#include "robbers/runner_walk.h"
#include "robbers/surprise_ai_player.h"
#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {
constexpr float kReferenceLead = 0.25f;  // angles are measured from this far past the street's end
constexpr int kSides = 3;
}  // namespace

KRX_RunnerWalk KRX_SurpriseAIplayer::walk() {
    return {*Surprise_PlayerObj,
            AI_fDistBw2Points,
            AI_PlayerprevPos,
            AI_PlayerCurPos,
            AI_animPointVec_Spline,
            AI_movingDirOfPlayer,
            AI_crossProductVal,
            AI_movOffset,
            measuredSpeed_,
            NeededPos,
            AI_pathIDFrFindingPosBasedGivenDist,
            AI_StrtPosIDFrFindingPosBasedGivenDist,
            nInputFrAIPlayer,
            AI_bNxtPathAvail,
            offset_Laneoffset,
            &object(),
            false};
}

void KRX_SurpriseAIplayer::Movement_AiPlayer() {
    KRX_RunnerWalk w = walk();
    if (runner_walk::movementTick(w, AI_bSelectDataFrMovingBWPath, [this] { AI_PlayerMovement(); }) && phero &&
        phero->PlayerObj)
        ObjListInCurPathOfAIPlayer = phero->PlayerObj->objDetInGivenPath(Surprise_PlayerObj->currentPathIndex);
}

void KRX_SurpriseAIplayer::AI_PlayerMovement() {
    KRX_RunnerWalk w = walk();
    runner_walk::streetStep(
        w, [this] { return selectpathNearToAI(); }, false);
}

int KRX_SurpriseAIplayer::selectpathNearToAI() {
    KRX_PathInfo& m = *Surprise_PlayerObj;
    const int t = m.currentPathIndex;
    const int heroStreet = phero->PlayerObj->currentPathIndex;
    std::array<std::array<int, 6>, kSides> found{};
    for (int side = 0; side < kSides; ++side) {
        found[side] = m.findPathBasedInput(t, m.bTraverseReverse, side);
        if (found[side][0] == heroStreet) return side;
    }
    const eng::Vec3 heroAt = phero->player ? phero->player->transform().position() : eng::Vec3(0);
    const eng::Vec3 towardsHero = street_math::unit(heroAt - object().transform().position());
    const eng::Vec3 travel = street_math::unit(AI_PlayerCurPos - AI_PlayerprevPos);
    const eng::Vec3 reference = m.pointPos[t][m.currentPoint] + kReferenceLead * travel;
    int chosen = Side_Straight;
    float best = 9999;
    for (int side = 0; side < kSides; ++side) {
        if (found[side][0] == -1) continue;
        const eng::Vec3 entry = runner_walk::junctionPoint(m, found[side][0], found[side][1]);
        const float angle = street_math::angle(towardsHero, street_math::unit(entry - reference));
        if (angle <= best) {  // on equal angles the later side wins
            best = angle;
            chosen = side;
        }
    }
    return chosen;
}

int KRX_SurpriseAIplayer::AI_CheckCollisions(float PlayerdistFrmStrtPnt, float offset, bool TravRev,
                                             float TotPathLength, int AIPlayerPathID) {
    const int state = animatorState();
    const runner_look::Probe probe{
        PlayerdistFrmStrtPnt, TravRev ? -offset : offset, TravRev, TotPathLength, AIPlayerPathID, state, false};
    return runner_look::passOverObjects(ObjListInCurPathOfAIPlayer, probe, [&](const KRX_ObjInfo& o) {
        fprevOffet = offset_Laneoffset;
        fDestinationLaneOffset = FindDestinationOffset(offset, o.fOffset, o.fLength / 2, TravRev);
    });
}

float KRX_SurpriseAIplayer::FindDestinationOffset(float curOff, float objOff, float objLen, bool TravRev) {
    // The robber's rule; the runner's centre and lane spacing are the same numbers as the hero's.
    return phero->FindAImodeDestinationOffset(curOff, objOff, objLen, TravRev);
}
