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

// A left or right input that moves the hero starts an eased shift of one lane.
void startLaneShift(KRX_Hero& hero) {
    const float lane = hero.PlayerObj->fTotalOffsetDeviation;
    int& animState = KRX_AnimStatesCntrler::nHeroAnimState;
    const float at = hero.offset_Laneoffset;
    const bool left = hero.nUserInput == Swipe_Left && at != -lane && animState != Human_Anim_LeftLane;
    const bool right = hero.nUserInput == Swipe_Right && at != lane && animState != Human_Anim_RightLane;
    if (!left && !right) return;
    hero.playSound(Sound_Swipe, kSwipeVolume);
    hero.fprevOffet = at;
    hero.bLeftLaneShift = left;
    hero.bRightLaneShift = !left;
    hero.fDestinationLaneOffset = hero.FindNxtLaneOffset(at);
    animState = left ? Human_Anim_LeftLane : Human_Anim_RightLane;
}

// One frame of the running shift, from the time elapsed before this frame; when its time is up the hero
// stands exactly on the new lane.
void easeLaneShift(KRX_Hero& hero, float duration) {
    hero.fLaneTempOffset =
        KRX_EaseFunction::Linear_ease(hero.fTimeOffsetChange, hero.fprevOffet, hero.fDestinationLaneOffset, duration);
    hero.fTimeOffsetChange += eng::Time::deltaTime();
    if (hero.fTimeOffsetChange >= duration) {
        hero.fTimeOffsetChange = 0;
        if (hero.bLeftLaneShift)
            hero.bLeftLaneShift = false;
        else
            hero.bRightLaneShift = false;
        hero.fLaneTempOffset = hero.fDestinationLaneOffset;
        int& animState = KRX_AnimStatesCntrler::nHeroAnimState;
        if (animState != Human_Anim_Picking) animState = Human_Anim_Running;
        if (hero.nUserInput != Swipe_Up && hero.nUserInput != Swipe_Down) hero.nUserInput = Swipe_Straight;
    }
}

}  // namespace

void KRX_Hero::OffsetFixing(float OffsetSwitchingTime) {
    // 1. In the turn window an input towards an existing side street belongs to the junction.
    const bool keptForJunction = bTurning && ((nUserInput == Swipe_Left && exitNeighbour(*this, Side_Left) != -1) ||
                                              (nUserInput == Swipe_Right && exitNeighbour(*this, Side_Right) != -1));

    // 2. Start a shift.
    if (!keptForJunction && !bLeftLaneShift && !bRightLaneShift) startLaneShift(*this);

    // 3. Outside the turn window a sideways input that moves nothing is dropped (outer lane reached).
    if (!bTurning && (nUserInput == Swipe_Left || nUserInput == Swipe_Right) && !bLeftLaneShift && !bRightLaneShift)
        nUserInput = Swipe_Straight;

    // 4. Ease the running shift.
    if (bLeftLaneShift || bRightLaneShift) easeLaneShift(*this, OffsetSwitchingTime);
    offset_Laneoffset = fLaneTempOffset;
}

float KRX_Hero::FindNxtLaneOffset(float curOffset) {
    const float lane = PlayerObj->fTotalOffsetDeviation;
    if (curOffset == -lane) return bLeftLaneShift ? -lane : bRightLaneShift ? centerOffset : -lane;
    if (curOffset == centerOffset) return bLeftLaneShift ? -lane : bRightLaneShift ? lane : centerOffset;
    if (curOffset == lane) return bLeftLaneShift ? centerOffset : lane;
    return curOffset;
}
