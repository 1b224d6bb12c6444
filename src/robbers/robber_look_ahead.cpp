// The robber's look-ahead: the objects on its street, the end gate of a lost mission, a surprise runner
// in its lane and the hero coming up with his speed-up power. Lateral values of placed objects are in the
// street's frame; the robber's and the hero's own lanes are in their travel frames.

#include "content/collision_based_anim_type.h"
#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/runner_look_ahead.h"
#include "robbers/surprise_ai_player.h"
#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {

// The stretch before the end gate where the robber slides under it, world units before the gate.
constexpr float kGateSlideFrom = 4.0f, kGateSlideTo = 3.8f;
constexpr float kGateSlideSpeedUp = 1.25f;  // per frame spent on that stretch
constexpr float kRunnerDodgeDistance = 3.0f;
// A boosting hero behind the robber makes it step aside within this lead.
constexpr float kBoostLeadMin = 0.25f, kBoostLeadMax = 2.0f;

float streetFrame(float lane, bool reverse) {
    return reverse ? -lane : lane;
}

}  // namespace

int KRX_AIPlayer::AI_CheckCollisions(float PlayerdistFrmStrtPnt, eng::Vec3 /*playerPos*/, float offset, bool TravRev,
                                     float TotPathLength, float /*playerSpd*/, int AIPlayerPathID) {
    KRX_Hero& hero = *pHero;
    KRX_PathInfo& m = *AI_PlayerObj;
    const KRX_PathInfo& heroMover = *hero.PlayerObj;
    const float d = PlayerdistFrmStrtPnt;
    const float q = streetFrame(offset, TravRev);
    const float lanes = heroMover.fTotalOffsetDeviation;
    const bool onHerosStreet = heroMover.currentPathIndex == AIPlayerPathID;

    if (hero.nGameMode == GMT_Missions && hero.bMissionManualEnding && hero.missionEndWall && onHerosStreet) {
        const int gate = KRX_Constants::nDistBtwHero_MissionEndGate;
        if (gate - kGateSlideFrom < d && static_cast<double>(d) < gate - static_cast<double>(kGateSlideTo)) {
            m.speed *= kGateSlideSpeedUp;
            orderLaneChange(0);
            return Collision_Type_Slide;
        }
    }

    const int state = pAIPlayerAnimController ? pAIPlayerAnimController->nHeroAnimState : Human_Anim_Running;
    const runner_look::Probe probe{d, q, TravRev, TotPathLength, AIPlayerPathID, state, true};
    const int seen = runner_look::passOverObjects(ObjListInCurPathOfAIPlayer, probe, [&](const KRX_ObjInfo& o) {
        orderLaneChange(FindDestinationOffset(offset, o.fOffset, o.fLength / 2, TravRev));
    });
    if (seen != Collision_Type_Escape) return seen;

    eng::Object* runner = KRX_SurpriseAIplayer::SurpriseAI.get();
    const KRX_PathInfo* runnerMover = KRX_SurpriseAIplayer::Surprise_PlayerObj.get();
    if (hero.isSurpriseAiAvailable && runner && runnerMover && AI_Player) {
        const float s = streetFrame(KRX_SurpriseAIplayer::offset_Laneoffset, runnerMover->bTraverseReverse);
        if (q == s && runnerMover->currentPathIndex == AIPlayerPathID &&
            street_math::distance(AI_Player->transform().position(), runner->transform().position()) <
                kRunnerDodgeDistance)
            orderLaneChange(FindDestinationOffset(offset, s, lanes, TravRev));
    }

    if (hero.bSpdInc && onHerosStreet) {
        const float heroLane = hero.offset_Laneoffset;
        if (heroMover.bTraverseReverse == TravRev) {
            const float lead = m.fDistFrmStrtPnt - heroMover.fDistFrmStrtPnt;
            if (AI_offset_Laneoffset == heroLane && kBoostLeadMin < lead && lead < kBoostLeadMax) {
                // The hero's lane goes in in the street's frame, as object offsets do.
                orderLaneChange(FindDestinationOffset(offset, streetFrame(heroLane, TravRev), lanes, TravRev));
                return Collision_Type_Escape;
            }
        } else {
            const float seenByHero = AI_offset_Laneoffset == 0 ? 0.0f : -AI_offset_Laneoffset;
            if (heroLane == seenByHero) orderLaneChange(seenByHero != 0 ? -AI_offset_Laneoffset : -lanes);
        }
    }
    return Collision_Type_Escape;
}
