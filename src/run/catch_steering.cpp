// The hero's lane orders around a catch: into the robber's lane for the catching hit, and the lane where
// the bag lands for the next robber.

#include "core/constants.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "run/catch_lanes.h"
#include "streets/path_info.h"

void KRX_Hero::offsetSel_HeroMovingTowardsAI() {
    KRX_Constants::AI_dStrtTimefrOffsetSwitchng = eng::Time::time();
    const catching::LaneOrder order = catching::laneTowardRobber(centerOffset, PlayerObj->fTotalOffsetDeviation,
                                                                 KRX_AIPlayer::AI_offset_Laneoffset, offset_Laneoffset);
    if (!order.any()) return;
    if (order.left) bLeftLaneShift = true;
    if (order.right) bRightLaneShift = true;
    fprevOffet = offset_Laneoffset;
    fDestinationLaneOffset = order.destination;
}

float KRX_Hero::findOffsetforPurseandAIinLevelup() {
    return catching::bagLaneOffset(centerOffset, PlayerObj->fTotalOffsetDeviation, KRX_AIPlayer::AI_offset_Laneoffset,
                                   offset_Laneoffset);
}
