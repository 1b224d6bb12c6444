// Which way the robber goes at a street's end: towards the hero's street while it still has to pick up
// the bag, straight on while a catch or a hit is under way, at random with the hero on its heels, and
// otherwise by its intelligence: a clever robber flees the hero, a dull one runs towards him. It also
// turns back when it meets the hero head-on.

#include "core/constants.h"
#include "core/game_mode.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/runner_walk.h"
#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {

constexpr int kRedraws = 50;  // new draws a wish may take before the last draw stands
// Draws in all, the first included, that a fleeing robber spends on avoiding the hero's street.
constexpr int kAvoidanceDraws = 50;
constexpr int kSides = 3;
constexpr int kMaxIntelligence = 100;
constexpr float kReferenceLead = 0.25f;  // the angles are measured from this far past the street's end
constexpr float kHeadOnDistance = 8.0f;  // world units
constexpr int kCatchAlmostOn = 1;        // ActionState_AI: within the outer catch radius

int draw() {
    return eng::Random::range(0, kSides);
}

// Side 0, else 1, else 2: the first that has a neighbour.
int straightWithFallback(KRX_PathInfo& m) {
    const int t = m.currentPathIndex;
    if (m.getAdjPathID(t, m.bTraverseReverse, Side_Straight) != -1) return Side_Straight;
    if (m.getAdjPathID(t, m.bTraverseReverse, Side_Left) != -1) return Side_Left;
    return Side_Right;
}

// Draws until the wish holds for the drawn side, at most `redraws` times more; the last draw stands.
template <class Wish>
int drawUntil(Wish wish, int redraws = kRedraws) {
    int side = draw();
    for (int i = 0; i < redraws && !wish(side); ++i) side = draw();
    return side;
}

bool robberAttacked() {
    auto* relay = KRX_AIPlayer::pAIPlayerAnimController.get();
    auto* animator = relay ? relay->AIHeroAnimator.get() : nullptr;
    return animator && animator->currentState(0).is(KRX_Constants::AI_AttackedState);
}

}  // namespace

int KRX_AIPlayer::chooseStreetEndSide() {
    KRX_Hero& hero = *pHero;
    KRX_PathInfo& m = *AI_PlayerObj;
    const KRX_PathInfo& heroMover = *hero.PlayerObj;
    const int t = m.currentPathIndex;
    const int heroStreet = heroMover.currentPathIndex;
    const bool sameStreet = heroStreet == t;
    auto neighbour = [&](int side) { return m.getAdjPathID(t, m.bTraverseReverse, side); };

    if (hero.bNextAIPlayerGonnaPickPurse && !sameStreet)
        return drawUntil([&](int side) { return neighbour(side) == heroStreet; });
    if ((hero.bNextAIPlayerGonnaPickPurse && sameStreet) || hero.nAIPlayerActionState == kCatchAlmostOn)
        return straightWithFallback(m);
    if (KRX_Hero::bLevelUp || robberAttacked() ||
        (hero.nGameMode == GMT_Missions && hero.nMissionID < hero.nTutorialLevelCount))
        return straightWithFallback(m);
    if (sameStreet && heroMover.bTraverseReverse == m.bTraverseReverse)
        return drawUntil([&](int side) { return neighbour(side) != -1; });
    return SelectNextPathIDBasedOnIntelligence();
}

int KRX_AIPlayer::SelectNextPathIDBasedOnIntelligence() {
    KRX_Hero& hero = *pHero;
    KRX_PathInfo& m = *AI_PlayerObj;
    const int t = m.currentPathIndex;
    const bool flee = eng::Random::range(0, kMaxIntelligence + 1) <= nIntelligenceValue;

    const eng::Vec3 heroAt = hero.player ? hero.player->transform().position() : eng::Vec3(0);
    const eng::Vec3 robberAt = AI_Player ? AI_Player->transform().position() : AI_PlayerCurPos;
    const eng::Vec3 towardsHero = street_math::unit(heroAt - robberAt);
    AI_movingDirOfPlayer = street_math::unit(AI_PlayerCurPos - AI_PlayerprevPos);
    const eng::Vec3 reference = m.pointPos[t][m.currentPoint] + kReferenceLead * AI_movingDirOfPlayer;

    std::array<int, kSides> streets{};
    int chosen = Side_Straight;
    float best = flee ? 0.0f : 9999.0f;
    for (int side = 0; side < kSides; ++side) {
        const auto found = m.findPathBasedInput(t, m.bTraverseReverse, side);
        streets[side] = found[0];
        if (found[0] == -1) continue;  // no street on that side: it takes no part
        const eng::Vec3 junction = runner_walk::junctionPoint(m, found[0], found[1]);
        const float angle = street_math::angle(towardsHero, street_math::unit(junction - reference));
        // On equal angles the later side wins.
        if (flee ? angle >= best : angle <= best) {
            best = angle;
            chosen = side;
        }
    }

    const int heroStreet = hero.PlayerObj->currentPathIndex;
    if (streets[chosen] != heroStreet) return chosen;
    return drawUntil(
        [&](int side) {
            const int street = m.getAdjPathID(t, m.bTraverseReverse, side);
            return street != -1 && street != heroStreet;
        },
        kAvoidanceDraws - 1);
}

void KRX_AIPlayer::UTurn() {
    if (bUTurnAnimationPlaying) return;
    KRX_Hero& hero = *pHero;
    KRX_PathInfo& m = *AI_PlayerObj;
    const KRX_PathInfo& heroMover = *hero.PlayerObj;
    if (heroMover.currentPathIndex != m.currentPathIndex || heroMover.bTraverseReverse == m.bTraverseReverse) return;
    if (!hero.player || !AI_Player) return;
    if (street_math::distance(hero.player->transform().position(), AI_Player->transform().position()) >=
        kHeadOnDistance)
        return;

    // Back along the same segment, entered from its far end.
    const int t = m.currentPathIndex;
    const int count = m.pointCount[t];
    const int reached = m.noOfTargetReached;
    m.noOfTargetReached = count - reached;
    m.currentPoint = m.bTraverseReverse ? count - reached - 1 : reached + 1;
    m.bTraverseReverse = heroMover.bTraverseReverse;
    m.nStartPoint = m.currentPoint;
    m.fDistFrmStrtPnt = m.pathLength[t] - m.fDistFrmStrtPnt;

    setState(Human_Anim_UTurn);
    m.bTotalTarReached = false;
    AI_bSelectDataFrMovingBWPath = false;
    bUTurnAnimationPlaying = true;
    KRX_Constants::AI_dStrtTimefrOffsetSwitchng = eng::Time::time();
    // The same physical lane, now seen from the other direction; a running change ends.
    AI_offset_Laneoffset = -AI_offset_Laneoffset;
    AI_fprevOffet = AI_DestinationOffset = AI_offset_Laneoffset;
    AI_fDistBw2Points = street_math::distance(m._curPos, m._nextPos) - AI_fDistBw2Points;
}
