// Lane changes: a left or right input starts an eased one-lane shift, which lands exactly on the lane
// (-D, the centre or +D as floats) when its time is up. In the turn window an input towards an existing
// side street is kept for the junction instead.

#include "core/constants.h"
#include "core/ease_function.h"
#include "core/hero.h"
#include "core/sound_ids.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"
#include "streets/touch_handler.h"

namespace {

constexpr float kSwipeVolume = 0.8f;

// The street's neighbour on a side at its exit end; the table is read when the hero has not yet entered
// a street by a junction (the start street of a run).
int exitNeighbour(KRX_Hero& hero, int side) {
    if (side < static_cast<int>(hero.nHeroAdjPath.size())) return hero.nHeroAdjPath[side];
    const KRX_PathInfo& mover = *hero.PlayerObj;
    return hero.PlayerObj->getAdjPathID(mover.currentPathIndex, mover.bTraverseReverse, side);
}

}  // namespace

void KRX_Hero::OffsetFixing(float OffsetSwitchingTime) {
    const float lane = PlayerObj->fTotalOffsetDeviation;
    int& animState = KRX_AnimStatesCntrler::nHeroAnimState;

    // 1. In the turn window an input towards an existing side street belongs to the junction.
    const bool keptForJunction = bTurning && ((nUserInput == Swipe_Left && exitNeighbour(*this, Side_Left) != -1) ||
                                              (nUserInput == Swipe_Right && exitNeighbour(*this, Side_Right) != -1));

    // 2. Start a shift.
    const bool shifting = bLeftLaneShift || bRightLaneShift;
    if (!keptForJunction && !shifting) {
        const bool left = nUserInput == Swipe_Left && offset_Laneoffset != -lane && animState != Human_Anim_LeftLane;
        const bool right = nUserInput == Swipe_Right && offset_Laneoffset != lane && animState != Human_Anim_RightLane;
        if (left || right) {
            playSound(Sound_Swipe, kSwipeVolume);
            fprevOffet = offset_Laneoffset;
            bLeftLaneShift = left;
            bRightLaneShift = !left;
            fDestinationLaneOffset = FindNxtLaneOffset(offset_Laneoffset);
            animState = left ? Human_Anim_LeftLane : Human_Anim_RightLane;
        }
    }

    // 3. Outside the turn window a sideways input that moves nothing is dropped (outer lane reached).
    if (!bTurning && (nUserInput == Swipe_Left || nUserInput == Swipe_Right) && !bLeftLaneShift && !bRightLaneShift)
        nUserInput = Swipe_Straight;

    // 4. Ease the running shift, from the time elapsed before this frame.
    if (!bLeftLaneShift && !bRightLaneShift) {
        offset_Laneoffset = fLaneTempOffset;
        return;
    }
    fLaneTempOffset =
        KRX_EaseFunction::Linear_ease(fTimeOffsetChange, fprevOffet, fDestinationLaneOffset, OffsetSwitchingTime);
    fTimeOffsetChange += eng::Time::deltaTime();
    if (fTimeOffsetChange >= OffsetSwitchingTime) {
        fTimeOffsetChange = 0;
        if (bLeftLaneShift)
            bLeftLaneShift = false;
        else
            bRightLaneShift = false;
        fLaneTempOffset = fDestinationLaneOffset;
        if (animState != Human_Anim_Picking) animState = Human_Anim_Running;
        if (nUserInput != Swipe_Up && nUserInput != Swipe_Down) nUserInput = Swipe_Straight;
    }
    offset_Laneoffset = fLaneTempOffset;
}

float KRX_Hero::FindNxtLaneOffset(float curOffset) {
    const float lane = PlayerObj->fTotalOffsetDeviation;
    if (curOffset == -lane) return bLeftLaneShift ? -lane : bRightLaneShift ? centerOffset : -lane;
    if (curOffset == centerOffset) return bLeftLaneShift ? -lane : bRightLaneShift ? lane : centerOffset;
    if (curOffset == lane) return bLeftLaneShift ? centerOffset : lane;
    return curOffset;
}
