// The robber on its streets: one segment at a time, and at a street's end onto the neighbour on the side
// its junction choice names. A robber that finds no way on waits at the street end and chooses again
// every frame.

#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/runner_walk.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"

namespace {
constexpr int kNoWayDuringCatch = 1;  // releases the catch sequence as if the fall had finished
}

void KRX_AIPlayer::AI_PlayerMovement() {
    KRX_RunnerWalk w = walk();
    KRX_PathInfo& m = *AI_PlayerObj;
    if (!m.bTotalTarReached) {
        runner_walk::takeSegmentPoints(w);
        MovingInPath_AIPlayer(m._curPos, m._nextPos, m._prevPos, m._nextToTarPos);
        runner_walk::countSegment(w);
    }
    if (!m.bTotalTarReached) return;
    nInputFrAIPlayer = chooseStreetEndSide();
    if (runner_walk::changeStreet(w, true)) return;
    if (KRX_Hero::bLevelUp)
        KRX_AnimStatesCntrler::nGameOverAnimFinshd = kNoWayDuringCatch;
    else
        eng::logInfo("Next path not found");
}

bool KRX_AIPlayer::MovingInPath_AIPlayer(eng::Vec3 curpos, eng::Vec3 nextpos, eng::Vec3 prevpos, eng::Vec3 endpos) {
    KRX_RunnerWalk w = walk();
    runner_walk::segmentStep(w, curpos, nextpos, prevpos, endpos);
    return false;
}

bool KRX_AIPlayer::MovingInBetweenPath_AIPlayer(eng::Vec3 curpos, eng::Vec3 nextpos, eng::Vec3 prevpos,
                                                eng::Vec3 endpos) {
    KRX_RunnerWalk w = walk();
    runner_walk::junctionStep(w, curpos, nextpos, prevpos, endpos);
    return false;
}
