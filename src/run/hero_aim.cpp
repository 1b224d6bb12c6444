// Where a kicked ball or a thrown bottle is aimed: the robber's lane at the point he will have reached
// when the flight lands, walked along the streets from the hero's waypoint.

#include <glm/glm.hpp>

#include "core/hero.h"
#include "robbers/ai_player.h"
#include "run/kick_aim.h"
#include "streets/path_info.h"

namespace {
constexpr int kStraightOn = 0;
const eng::Vec3 kUp{0, 1, 0};

eng::Vec3 unitOrZero(eng::Vec3 v) {
    const float len = glm::length(v);
    return len < 0.00001f ? eng::Vec3(0) : v / len;
}
}  // namespace

eng::Vec3 KRX_Hero::FindTarPosForKick_ThrowObjects(float fTravelTime, float& dist) {
    KRX_PathInfo& hero = *PlayerObj;
    const int street = hero.currentPathIndex;
    const bool reverse = hero.bTraverseReverse;

    aim::ReachInput in;
    in.hasRobber = isAIplayerAvailable && KRX_AIPlayer::AI_PlayerObj != nullptr;
    if (in.hasRobber) {
        const KRX_PathInfo& robber = *KRX_AIPlayer::AI_PlayerObj;
        in.robberOnHeroStreet = robber.currentPathIndex == street;
        in.robberOnNextStreet =
            !in.robberOnHeroStreet && robber.currentPathIndex == hero.getAdjPathID(street, reverse, kStraightOn);
        in.robberDist = robber.fDistFrmStrtPnt;
        in.robberSpeed = robber.speed;
    }
    in.heroDist = hero.fDistFrmStrtPnt;
    in.heroStreetLength = hero.pathLength[street];
    in.heroBetweenStreets = hero.bMovingFinishdInPath;
    dist = aim::reach(in, fTravelTime);

    // The waypoint the walk starts from, in the hero's direction of travel.
    int start = hero.currentPoint;
    if (reverse) {
        start = hero.currentPoint > 2 ? hero.currentPoint - 1 : 1;
    } else if (hero.currentPoint == hero.pointCount[street] - 1) {
        start = hero.currentPoint - 1;
    }
    const KRX_WalkResult walk = hero.TarPosFindngfrKickThrowObjBasedDist(street, start, dist, reverse, kStraightOn);
    const eng::Vec3 side = glm::cross(kUp, unitOrZero(walk[0] - walk[1]));
    const float lane = in.hasRobber ? KRX_AIPlayer::AI_offset_Laneoffset : offset_Laneoffset;
    return walk[0] + side * lane;
}
