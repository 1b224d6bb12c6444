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

// A surprise runner in the robber's lane close ahead on its street: the robber takes another lane.
void dodgeSurpriseRunner(const KRX_Hero& hero, float offset, float q, bool TravRev, int street) {
    eng::Object* runner = KRX_SurpriseAIplayer::SurpriseAI.get();
    const KRX_PathInfo* runnerMover = KRX_SurpriseAIplayer::Surprise_PlayerObj.get();
    const auto& robber = KRX_AIPlayer::AI_Player;
    if (!hero.isSurpriseAiAvailable || !runner || !runnerMover || !robber) return;
    const float s = streetFrame(KRX_SurpriseAIplayer::offset_Laneoffset, runnerMover->bTraverseReverse);
    if (q == s && runnerMover->currentPathIndex == street &&
        street_math::distance(robber->transform().position(), runner->transform().position()) < kRunnerDodgeDistance)
        KRX_AIPlayer::orderLaneChange(
            KRX_AIPlayer::FindDestinationOffset(offset, s, hero.PlayerObj->fTotalOffsetDeviation, TravRev));
}

// The hero with his speed-up power on the robber's street: just behind the robber in its lane, the robber
// steps aside; coming the other way in the lane facing it, it takes another.
void keepClearOfBoostingHero(const KRX_Hero& hero, const KRX_PathInfo& m, float offset, bool TravRev) {
    const KRX_PathInfo& heroMover = *hero.PlayerObj;
    const float lanes = heroMover.fTotalOffsetDeviation;
    const float heroLane = hero.offset_Laneoffset;
    const float ownLane = KRX_AIPlayer::AI_offset_Laneoffset;
    if (heroMover.bTraverseReverse == TravRev) {
        const float lead = m.fDistFrmStrtPnt - heroMover.fDistFrmStrtPnt;
        if (ownLane == heroLane && kBoostLeadMin < lead && lead < kBoostLeadMax)
            // The hero's lane goes in in the street's frame, as object offsets do.
            KRX_AIPlayer::orderLaneChange(
                KRX_AIPlayer::FindDestinationOffset(offset, streetFrame(heroLane, TravRev), lanes, TravRev));
        return;
    }
    const float seenByHero = ownLane == 0 ? 0.0f : -ownLane;
    if (heroLane == seenByHero) KRX_AIPlayer::orderLaneChange(seenByHero != 0 ? -ownLane : -lanes);
}

}  // namespace

int KRX_AIPlayer::AI_CheckCollisions(float PlayerdistFrmStrtPnt, eng::Vec3 /*playerPos*/, float offset, bool TravRev,
                                     float TotPathLength, float /*playerSpd*/, int AIPlayerPathID) {
    KRX_Hero& hero = *pHero;
    KRX_PathInfo& m = *AI_PlayerObj;
    const KRX_PathInfo& heroMover = *hero.PlayerObj;
    const float d = PlayerdistFrmStrtPnt;
    const float q = streetFrame(offset, TravRev);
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

    dodgeSurpriseRunner(hero, offset, q, TravRev, AIPlayerPathID);
    if (hero.bSpdInc && onHerosStreet) keepClearOfBoostingHero(hero, m, offset, TravRev);
    return Collision_Type_Escape;
}
