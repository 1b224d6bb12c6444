// The robber on its streets: one segment at a time, and at a street's end onto the neighbour on the side
// its junction choice names. A robber that finds no way on waits at the street end and chooses again
// every frame.

#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/runner_walk.h"
#include "streets/path_info.h"

void KRX_AIPlayer::AI_PlayerMovement() {
    KRX_RunnerWalk w = walk();
    runner_walk::streetStep(
        w, [this] { return chooseStreetEndSide(); }, true);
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
