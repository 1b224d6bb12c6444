// How the hero leaves a street besides the plain search: turns that would lead away from the robber's
// street are refused, a late turn is possible in the first half of a straight crossing, the game picks the
// street towards the robber during the revive grace, and a dead end runs out one unit and stops the run.

#include "core/hero.h"
#include "robbers/ai_player.h"
#include "streets/hero_motion_steps.h"
#include "streets/path_info.h"
#include "streets/street_math.h"
#include "streets/touch_handler.h"

namespace {

constexpr float kLateTurnShareOfGap = 0.5f;
constexpr float kLateTurnRestart = 0.2f;  // world units along the restarted curve
constexpr float kBaseLead = 0.25f;        // past the last waypoint, along the hero's direction
constexpr float kNoStreetAngle = -1000;
constexpr float kDeadEndRunOut = 1.0f;  // world units beyond the last waypoint
constexpr int kFellIntoPit = 2;         // Collision_Based_Anim_Type

int robbersStreet() {
    return KRX_AIPlayer::AI_PlayerObj ? KRX_AIPlayer::AI_PlayerObj->currentPathIndex : -1;
}

std::array<int, 3> exitsOf(KRX_PathInfo& mover) {
    std::array<int, 3> exits{};
    for (int side = Side_Straight; side <= Side_Right; ++side)
        exits[side] = mover.getAdjPathID(mover.currentPathIndex, mover.bTraverseReverse, side);
    return exits;
}

eng::Vec3 entryWaypoint(const KRX_PathInfo& mover, const std::array<int, 6>& found) {
    return mover.pointPos[found[0]][found[1] == 0 ? 0 : found[1] - 1];
}

}  // namespace

void hero_motion::rememberStreetLeft(KRX_Hero& hero) {
    KRX_PathInfo& mover = *hero.PlayerObj;
    // In reverse the cursor is one past the index, so the last waypoint is currentPoint - 1.
    const int last = mover.bTraverseReverse ? mover.currentPoint - 1 : mover.currentPoint;
    const int before = mover.bTraverseReverse ? mover.currentPoint : mover.currentPoint - 1;
    mover.prevPathIndex = mover.currentPathIndex;
    mover.bTravRevFrPrevPath = mover.bTraverseReverse;
    mover.prevPathID_LastPointID[0] = {mover.currentPathIndex, last};
    mover.prevPathID_BeforeLastPointID[0] = {mover.currentPathIndex, before};
}

bool KRX_Hero::bCanTurnDisable() {
    if (!isAIplayerAvailable || !bTurning) return false;
    const int turn = nUserInput;
    const float lane = PlayerObj->fTotalOffsetDeviation;
    // A turn from the outer lane on its own side is never refused, nor is anything but a turn.
    const bool asksTurn =
        (turn == Swipe_Left && offset_Laneoffset != -lane) || (turn == Swipe_Right && offset_Laneoffset != lane);
    if (!asksTurn) return false;
    const int robbers = robbersStreet();
    if (PlayerObj->bMovingFinishdInPath) return PlayerObj->currentPathIndex == robbers;
    const auto exits = exitsOf(*PlayerObj);
    if (exits[Side_Straight] == -1 || exits[turn] == -1) return false;
    if (exits[0] != robbers && exits[1] != robbers && exits[2] != robbers) return false;
    return exits[turn] != robbers;
}

int KRX_Hero::selectpathNearToAI() {
    KRX_PathInfo& mover = *PlayerObj;
    auto found = [&](int side) {
        return mover.findPathBasedInput(mover.currentPathIndex, mover.bTraverseReverse, side);
    };
    if (!isAIplayerAvailable) {
        if (found(Side_Straight)[0] != -1) return Side_Straight;
        return found(Side_Left)[0] != -1 ? Side_Left : Side_Right;
    }
    const int robbers = robbersStreet();
    for (int side = Side_Straight; side <= Side_Right; ++side)
        if (found(side)[0] == robbers) return side;

    // No exit is his street: the one whose entry lies most towards him.
    const eng::Vec3 robber = KRX_AIPlayer::AI_Player ? KRX_AIPlayer::AI_Player->transform().position() : eng::Vec3(0);
    const eng::Vec3 self = player ? player->transform().position() : nextExpectedPos;
    const eng::Vec3 towardsRobber = street_math::unit(robber - self);
    movingDirOfPlayer = street_math::unit(PlayerCurPos - PlayerprevPos);
    const eng::Vec3 base = mover.pointPos[mover.currentPathIndex][mover.currentPoint] + movingDirOfPlayer * kBaseLead;
    int best = Side_Straight;
    float bestAngle = 0;
    bool any = false;
    for (int side = Side_Straight; side <= Side_Right; ++side) {
        const auto exit = found(side);
        const float angle =
            exit[0] == -1 ? kNoStreetAngle
                          : street_math::angle(towardsRobber, street_math::unit(entryWaypoint(mover, exit) - base));
        if (angle == kNoStreetAngle) continue;
        if (!any || angle <= bestAngle) {
            best = side;
            bestAngle = angle;
            any = true;
        }
    }
    return best;
}

void KRX_Hero::pathSelctionUptoReachAnotherPathEnd() {
    KRX_PathInfo& mover = *PlayerObj;
    const eng::Vec3 c = mover._curPos;
    const eng::Vec3 n = mover._nextPos;
    if (street_math::distance(c, PlayerCurPos) >= kLateTurnShareOfGap * street_math::distance(c, n)) {
        bHeroPathSelctionUptoReachAnotherPathEndFinishd = true;
        return;
    }
    const int turn = nUserInput;
    if (turn != Swipe_Left && turn != Swipe_Right) return;
    if (mover.nAdjpathToCurPath.size() <= static_cast<size_t>(turn)) return;
    const int side = mover.nAdjpathToCurPath[turn];
    if (side == -1 || side == mover.currentPathIndex) return;

    // A refused late turn keeps the hero where he is on the curve; only a re-route restarts it, towards
    // the side street.
    bHeroPathSelctionUptoReachAnotherPathEndFinishd = true;
    if (bCanTurnDisable()) {
        bTurning = false;
        return;
    }
    const auto& before = mover.prevPathID_BeforeLastPointID[0];
    const auto& last = mover.prevPathID_LastPointID[0];
    bNxtPathAvail = mover.findNearstPath(mover.prevPathIndex, mover.pointPos[before[0]][before[1]],
                                         mover.pointPos[last[0]][last[1]], turn);
    nUserInput = Swipe_Straight;
    if (!bNxtPathAvail) return;
    mover.bMovingFinishdInPath = true;
    bSelectDataFrMovingBWPath = false;
    fDistBw2Points = kLateTurnRestart;
}

bool KRX_Hero::HeroMovingInDeadEnds() {
    KRX_PathInfo& mover = *PlayerObj;
    const auto& before = mover.prevPathID_BeforeLastPointID[0];
    const auto& last = mover.prevPathID_LastPointID[0];
    const eng::Vec3 end = mover.pointPos[last[0]][last[1]];
    const eng::Vec3 d = street_math::unit(end - mover.pointPos[before[0]][before[1]]);
    const eng::Vec3 target = end + d * kDeadEndRunOut;
    PlayerCurPos += d * mover.speed * eng::Time::deltaTime();
    movingDirOfPlayer = street_math::unit(PlayerCurPos - PlayerprevPos);
    crossProductVal = street_math::side(movingDirOfPlayer);
    nextExpectedPos = PlayerCurPos + crossProductVal * offset_Laneoffset;
    if (KRX_PathInfo::isTargetReached(end, PlayerCurPos, target)) return true;
    // The run-out adds nothing to the run's distances.
    if (player) player->transform().setPosition(nextExpectedPos);
    PlayerprevPos = PlayerCurPos;
    return false;
}

void KRX_Hero::NxtPathSelectionWhileUsing_UseKey() {
    KRX_PathInfo& mover = *PlayerObj;
    if (mover.bTotalTarReached) {
        nUserInput = selectpathNearToAI();
        hero_motion::rememberStreetLeft(*this);
        const auto& before = mover.prevPathID_BeforeLastPointID[0];
        const auto& last = mover.prevPathID_LastPointID[0];
        bNxtPathAvail = mover.findNearstPath(mover.currentPathIndex, mover.pointPos[before[0]][before[1]],
                                             mover.pointPos[last[0]][last[1]], nUserInput);
        if (bNxtPathAvail) mover.bMovingFinishdInPath = true;
        nUserInput = Swipe_Straight;
    }
    if (playerCollisionStates == kFellIntoPit && player) player->transform().setLocalScale(eng::Vec3(1));
}
