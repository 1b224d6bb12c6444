#pragma once
// A runner's place on the street network: current street and waypoint, direction, distances, the four
// control points around its segment and the street it just left.
// Waypoint references: run in reverse, currentPoint and nStartPoint are one more than the index of the
// segment's start waypoint, and an entry at a street's last waypoint is written as its waypoint count.

#include <array>
#include <vector>

#include "engine/engine.h"

struct RunnerCursorState {
    eng::Ref<eng::WaypointPath> pathContainer;
    std::vector<eng::Ref<eng::Object>> waypoints;
    int currentPathIndex = 0;
    int currentPoint = 0;
    int nStartPoint = 0;
    bool bTraverseReverse = false;
    int noOfTargetReached = 0;  // the entry waypoint included
    bool bTargetReached = false;
    bool bTotalTarReached = false;
    float fDistFrmStrtPnt = 0;   // on the current street, in the direction of travel
    float fTotDistTraveled = 0;  // in the whole run
    float animPointX = 0, animPointY = 0, animPointZ = 0;
    eng::Vec3 _prevPos{0}, _curPos{0}, _nextPos{0}, _nextToTarPos{0};
    bool bMovingFinishdInPath = false;  // on the junction curve towards the next street
    int prevPathIndex = -1;
    bool bTravRevFrPrevPath = false;
    std::array<std::array<int, 2>, 1> prevPathID_LastPointID{};        // [0][0] street, [0][1] waypoint
    std::array<std::array<int, 2>, 1> prevPathID_BeforeLastPointID{};  // [0][0] street, [0][1] waypoint
    std::vector<int> nAdjpathToCurPath;                                // straight, left, right
    int nGameStrtPath = 0, nGameStrtPoint = 0;
    float fGameStrtDist = 0;
    float fMinAngle = 9999;
    float fMinPathIdx = 0, fMinPathCurPntIdx = 0;  // street and entry reference, held as floats
    eng::Vec3 posFrFndngRot{0}, prevPosFrFndngRot{0};
    float fTotalOffsetDeviation = 0.4f;  // outer lanes at -0.4 and +0.4, positive to the right
    float fCenterOffset = 0;
    float fDeviceWidth = 320, fDeviceHeight = 480;  // design size until the hero's start-up sets the screen's
};
