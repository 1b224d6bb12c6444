// The robber's lane motion: every lane change takes fTarTime seconds on a straight line in time, and with
// no change ordered for about half a minute the robber moves to the right-hand lane of its street.

#include "core/constants.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/runner_walk.h"
#include "streets/path_info.h"

namespace {
constexpr int kSwitchMarginDraws = 5;          // a fresh 0-4 s margin on the switch period each frame
constexpr float kRightLaneProbeLength = 0.2f;  // a centred probe sends the robber to the right-hand lane
}  // namespace

void KRX_AIPlayer::orderLaneChange(float destination) {
    AI_fprevOffet = AI_offset_Laneoffset;
    AI_DestinationOffset = destination;
    KRX_Constants::AI_dStrtTimefrOffsetSwitchng = eng::Time::time();
}

void KRX_AIPlayer::OffsetFixing_AIPlayer() {
    const double now = eng::Time::time();
    const int margin = eng::Random::range(0, kSwitchMarginDraws);
    if (now - KRX_Constants::AI_dStrtTimefrOffsetSwitchng > KRX_Constants::AI_dOffsetSwitchingTime + margin)
        orderLaneChange(
            FindDestinationOffset(AI_offset_Laneoffset, 0, kRightLaneProbeLength, AI_PlayerObj->bTraverseReverse));

    runner_walk::easeLane(AI_offset_Laneoffset, AI_fprevOffet, AI_DestinationOffset, fTimeOffsetChange, fTarTime);
}

float KRX_AIPlayer::FindDestinationOffset(float curOff, float objOff, float objLen, bool TravRev) {
    // The hero's rule, with his centre and lane spacing.
    return pHero->FindAImodeDestinationOffset(curOff, objOff, objLen, TravRev);
}
