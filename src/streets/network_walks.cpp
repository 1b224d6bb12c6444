// Walks along the network: from a waypoint, a given distance in the direction of travel, across street
// ends onto the neighbour on the asked side, giving the point reached and the four control points of the
// curve around it. The movers and kick targets use the first walk (two tie rules); the camera its own.

#include "streets/path_info.h"
#include "streets/street_math.h"

namespace {

int wantedSide(int code) {
    return code == Side_Left || code == Side_Right ? code : Side_Straight;
}

// Whether a walk goes past a segment or gap that ends at accumulated length `sum`.
bool passes(float distance, float sum, bool passAtEnd) {
    return passAtEnd ? distance >= sum : distance > sum;
}

// The waypoint at which a neighbour found by findPathBasedInput is entered.
eng::Vec3 entryWaypoint(const KRX_PathInfo& net, const std::array<int, 6>& found) {
    return net.pointPos[found[0]][found[1] == 0 ? 0 : found[1] - 1];
}

// The camera walk's points before and after segment a-b (w[1] and w[4]): the waypoints beside it, or at a
// street's end the entry of the straight neighbour, else a point carried on along the segment.
void cameraSegmentNeighbours(KRX_PathInfo& net, int path, int a, int b, bool reverse, eng::Vec3 d, float length,
                             KRX_WalkResult& w) {
    const auto& p = net.pointPos[path];
    const int count = net.pointCount[path];
    if (!reverse) {
        if (a == 0) {
            const auto behind = net.findPathBasedInput(path, true, Side_Straight);
            w[1] = behind[0] != -1 ? entryWaypoint(net, behind) : p[a] - d * length;
            w[4] = p[2];
        } else {
            w[1] = p[a - 1];
            if (b + 1 < count) {
                w[4] = p[b + 1];
            } else {
                const auto ahead = net.findPathBasedInput(path, false, Side_Straight);
                w[4] = ahead[0] != -1 ? entryWaypoint(net, ahead) : p[b] + d * length;
            }
        }
    } else if (a == count - 1) {
        const auto behind = net.findPathBasedInput(path, false, Side_Straight);
        w[1] = behind[0] != -1 ? entryWaypoint(net, behind) : p[a] - d * length;
        w[4] = p[b - 1];
    } else {
        w[1] = p[a + 1];
        if (b - 1 >= 1) {
            w[4] = p[b - 1];
        } else {
            const auto ahead = net.findPathBasedInput(path, true, Side_Straight);
            w[4] = ahead[0] != -1 ? entryWaypoint(net, ahead) : p[b] + d * (2 * length);
        }
    }
}

// The window on the segment that starts at waypoint a, l past a. Beside the segment stand the waypoints
// before and after it; at the street's ends, the entry waypoints of the neighbours on the wanted side, or
// else points 2 l out along the segment.
KRX_WalkResult segmentWindow(KRX_PathInfo& net, int path, int a, bool reverse, int side, float l) {
    const auto& p = net.pointPos[path];
    const int step = reverse ? -1 : 1;
    const int first = reverse ? net.pointCount[path] - 1 : 0;
    const int last = reverse ? 0 : net.pointCount[path] - 1;
    const int b = a + step;
    const eng::Vec3 d = street_math::unit(p[b] - p[a]);
    KRX_WalkResult w{p[a] + d * l, eng::Vec3(0), p[a], p[b], eng::Vec3(0)};
    if (a == first) {
        const auto behind = net.findPathBasedInput(path, !reverse, side);
        w[1] = behind[0] != -1 ? entryWaypoint(net, behind) : p[a] - d * (2 * l);
    } else {
        w[1] = p[a - step];
    }
    if (b == last) {
        const auto ahead = net.findPathBasedInput(path, reverse, side);
        w[4] = ahead[0] != -1 ? entryWaypoint(net, ahead) : p[b] + d * (2 * l);
    } else {
        w[4] = p[b + step];
    }
    return w;
}

// Shared body of the two movers' walks; they differ only in whether a point exactly at a segment's end is
// taken at the start of the next one (passAtEnd) or at that end.
KRX_WalkResult walkNetwork(KRX_PathInfo& net, int path, int start, float distance, bool reverse, int sideCode,
                           bool passAtEnd) {
    using street_math::unit;
    const int side = wantedSide(sideCode);
    float sum = 0;
    while (true) {
        const auto& p = net.pointPos[path];
        const int step = reverse ? -1 : 1;
        const int last = reverse ? 0 : net.pointCount[path] - 1;
        for (int a = start; reverse ? a > last : a < last; a += step) {
            const int b = a + step;
            const float l = distance - sum;
            sum += street_math::distance(p[a], p[b]);
            if (passes(distance, sum, passAtEnd)) continue;
            return segmentWindow(net, path, a, reverse, side, l);
        }

        // The street ends first: over the gap to the neighbour, or on along the last segment.
        const eng::Vec3 e = p[last];
        const eng::Vec3 f = p[last - step];
        const float l = distance - sum;
        const auto next = net.findPathBasedInput(path, reverse, side);
        if (next[0] == -1) {
            const eng::Vec3 d = unit(e - f);
            const float segment = street_math::distance(f, e);
            return {e + d * l, f, e, e + d * segment, e + d * (2 * segment)};
        }
        const int entry = next[1] == 0 ? 0 : net.pointCount[next[0]] - 1;
        const eng::Vec3 r = net.pointPos[next[0]][entry];
        sum += street_math::distance(e, r);
        if (!passes(distance, sum, passAtEnd)) {
            const eng::Vec3 d = unit(r - e);
            return {e + d * l, f, e, r, net.pointPos[next[0]][next[2]]};
        }
        path = next[0];
        start = entry;
        reverse = entry != 0;
    }
}

}  // namespace

KRX_WalkResult KRX_PathInfo::PositionBasedGivenDistBw2Points(int curPathID, int StartingPosID, float GivenDistance,
                                                             bool TraverseReverse, int side) {
    return walkNetwork(*this, curPathID, StartingPosID, GivenDistance, TraverseReverse, side, true);
}

KRX_WalkResult KRX_PathInfo::TarPosFindngfrKickThrowObjBasedDist(int curPathID, int StartingPosID, float GivenDistance,
                                                                 bool TraverseReverse, int side) {
    return walkNetwork(*this, curPathID, StartingPosID, GivenDistance, TraverseReverse, side, false);
}

// The camera's look-ahead walk. The start is in cursor form (in reverse one more than the segment's start
// index); within a street the substitutes come from the straight neighbours, and a point in the gap between
// two streets is reported through bMovingBtwPaths.
KRX_WalkResult KRX_PathInfo::findPos_FrmGivenDatas(int given_PathID, int given_StartPointID,
                                                   float given_DistFrmStartPoint, bool given_TraverseReverse,
                                                   bool& bMovingBtwPaths, int given_direction) {
    using street_math::unit;
    const int side = wantedSide(given_direction);
    const float g = std::abs(given_DistFrmStartPoint);
    float v = 0;
    int path = given_PathID;
    bool reverse = given_TraverseReverse;
    int a = reverse ? given_StartPointID - 1 : given_StartPointID;
    while (true) {
        const auto& p = pointPos[path];
        const int count = pointCount[path];
        const int last = reverse ? 0 : count - 1;
        for (; reverse ? a > last : a < last; a += reverse ? -1 : 1) {
            const int b = reverse ? a - 1 : a + 1;
            const eng::Vec3 d = unit(p[b] - p[a]);
            const float length = street_math::distance(p[a], p[b]);
            KRX_WalkResult w{eng::Vec3(0), eng::Vec3(0), p[a], p[b], eng::Vec3(0)};
            cameraSegmentNeighbours(*this, path, a, b, reverse, d, length, w);
            if (g >= v + length) {
                v += length;
                continue;
            }
            w[0] = p[a] + d * (g - v);
            bMovingBtwPaths = false;
            return w;
        }

        // The gap after the street: to the neighbour on the asked side, or on along the last segment.
        const eng::Vec3 end = p[last];
        const eng::Vec3 f = p[reverse ? 1 : count - 2];
        const auto next = findPathBasedInput(path, reverse, side);
        eng::Vec3 b;
        eng::Vec3 after;
        if (next[0] != -1) {
            b = entryWaypoint(*this, next);
            after = pointPos[next[0]][next[1] == 0 ? 1 : pointCount[next[0]] - 2];
        } else {
            const float length = street_math::distance(f, end);
            const eng::Vec3 d = unit(end - f);
            b = end + d * length;
            after = end + d * (2 * length);
        }
        const float gap = street_math::distance(end, b);
        if (next[0] != -1 && g >= v + gap) {
            v += gap;
            path = next[0];
            reverse = next[1] != 0;
            a = reverse ? pointCount[path] - 1 : 0;
            continue;
        }
        bMovingBtwPaths = true;
        return {end + unit(b - end) * (g - v), f, end, b, after};
    }
}
