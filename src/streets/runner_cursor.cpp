// Putting a runner on a street at a waypoint reference. An entry in the first half of the street runs it
// forward, an entry in the second half (the last waypoint written as the waypoint count) in reverse.

#include "streets/path_info.h"

void KRX_PathInfo::PathInit(int pathID, int curPoint) {
    pathContainer = registryPaths[pathID];
    waypoints = registryWaypoints[pathID];
    fDistFrmStrtPnt = 0;
    currentPoint = nStartPoint = curPoint;
    currentPathIndex = std::stoi(getCurPathIdx_Width(pathNames[pathID], 1));
    bTargetReached = bTotalTarReached = false;
    fMinAngle = 9999;
    if (curPoint < pointCount[pathID] / 2) {
        bTraverseReverse = false;
        noOfTargetReached = curPoint + 1;
    } else {
        bTraverseReverse = true;
        noOfTargetReached = pointCount[pathID] - curPoint + 1;
    }
}
