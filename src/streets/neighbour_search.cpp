// Which street continues where another ends: the cached neighbour search at a street's exit end, and the
// search a runner makes when it has finished a street. Both scan every other street's two ends within the
// search radius and take the one best aligned with the wanted side; a later candidate wins a tie.

#include "core/constants.h"
#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {

constexpr float kStraightAngleLimit = 10;  // degrees from the exit direction
constexpr float kSideAngleLimit = 80;      // degrees from the left or right vector
constexpr float kNoAngleYet = 9999;

struct PathEnd {
    int path;
    bool atLast;  // the street's last waypoint, else its first
    float angle;  // degrees from the reference direction
};

// Calls visit(end) for every street end within the search radius of exitPoint, in scan order: streets
// ascending, the first waypoint before the last; the intro route and the street itself are skipped.
template <class Visit>
void scanPathEnds(const KRX_PathInfo& net, int excluded, eng::Vec3 exitPoint, eng::Vec3 reference, Visit visit) {
    for (int i = 0; i < net.pathCount(); ++i) {
        if (i == krx_streets::kIntroPath || i == excluded) continue;
        for (bool atLast : {false, true}) {
            const eng::Vec3 candidate = net.pointPos[i][atLast ? net.pointCount[i] - 1 : 0];
            if (street_math::distance(exitPoint, candidate) >= KRX_Constants::nWAY_SEARCH_RADIUS) continue;
            const eng::Vec3 towards = street_math::unit(candidate - exitPoint);
            visit(PathEnd{i, atLast, street_math::angle(reference, towards)});
        }
    }
}

// The direction a side is measured against: straight on, or the left or right of the exit direction.
eng::Vec3 sideReference(eng::Vec3 exitDirection, int side) {
    const eng::Vec3 left = glm::cross(exitDirection, street_math::kUp);
    if (side == Side_Left) return left;
    if (side == Side_Right) return -left;
    return exitDirection;
}

float angleLimit(int side) {
    return side == Side_Left || side == Side_Right ? kSideAngleLimit : kStraightAngleLimit;
}

}  // namespace

std::array<int, 6> KRX_PathInfo::findPathBasedInput(int pid, bool travRev, int side) {
    const int last = pointCount[pid] - 1;
    const eng::Vec3 exitPoint = pointPos[pid][travRev ? 0 : last];
    const eng::Vec3 before = pointPos[pid][travRev ? 1 : last - 1];
    const eng::Vec3 exitDirection = street_math::unit(exitPoint - before);

    std::array<int, 6> found{-1, 0, 0, 0, 0, 0};
    float best = kNoAngleYet;
    int count = 0;
    scanPathEnds(*this, pid, exitPoint, sideReference(exitDirection, side), [&](const PathEnd& end) {
        ++count;
        if (end.angle > best) return;
        best = end.angle;
        found[0] = end.path;
        if (end.atLast) {
            const int j = pointCount[end.path] - 1;
            found[1] = j + 1;
            found[2] = j - 1;
            found[3] = j - 2;
        } else {
            found[1] = 0;
            found[2] = 1;
            found[3] = 2;
        }
    });
    found[4] = count;
    if (best > angleLimit(side)) found[0] = -1;
    return found;
}

bool KRX_PathInfo::findNearstPath(int curPathID, eng::Vec3 prevPos, eng::Vec3 endPos, int userIp) {
    fMinAngle = kNoAngleYet;
    const eng::Vec3 exitDirection = street_math::unit(endPos - prevPos);
    bool anyKept = false;
    scanPathEnds(*this, curPathID, endPos, sideReference(exitDirection, userIp), [&](const PathEnd& end) {
        anyKept = true;
        if (end.angle > fMinAngle) return;
        fMinAngle = end.angle;
        fMinPathIdx = static_cast<float>(end.path);
        fMinPathCurPntIdx = static_cast<float>(end.atLast ? pointCount[end.path] : 0);
    });
    if (!anyKept) return false;
    // A turn takes the best end whatever its angle; straight on must stay within its limit.
    const bool turn = userIp == Side_Left || userIp == Side_Right;
    if (!turn && fMinAngle > kStraightAngleLimit) return false;
    PathInit(static_cast<int>(fMinPathIdx), static_cast<int>(fMinPathCurPntIdx));
    return true;
}

bool KRX_PathInfo::isTargetReached(eng::Vec3 SrcPoint, eng::Vec3 MovingPoint, eng::Vec3 DestPoint) {
    const eng::Vec3 whole = street_math::unit(DestPoint - SrcPoint);
    const eng::Vec3 left = street_math::unit(DestPoint - MovingPoint);
    return glm::dot(whole, left) <= 0;
}
