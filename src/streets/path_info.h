#pragma once
// One per runner (hero, robber, surprise runner, intro mover): a copy of the street network, the runner's
// path cursor, speed and energy meter, and on the hero's only, the course-content placement state.
// Fields come from state structs in the folders that own them; methods are declared per folder.

#include <array>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "streets/runner_cursor_state.h"
#include "streets/runner_speed_state.h"
#include "streets/street_network_state.h"

// Five points of a walk along the network: [0] the point reached (no lane offset), [1] the waypoint before
// the segment, [2] the segment's start, [3] its end, [4] the waypoint after it.
using KRX_WalkResult = std::array<eng::Vec3, 5>;

class KRX_PathInfo : public StreetNetworkState, public RunnerCursorState, public RunnerSpeedState {
public:
    // ---- streets/: network, cursor, geometry ----

    // Reads the scene's waypoint-path registry.
    KRX_PathInfo();
    // Builds the network from plain streets, in registry order (no scene models or live waypoints).
    explicit KRX_PathInfo(const std::vector<StreetPath>& streets);

    // Network and neighbours (street_network.cpp, neighbour_search.cpp).
    static std::string getCurPathIdx_Width(const std::string& str, int retIdx);
    static float TotPathDistance(const std::vector<eng::Vec3>& waypoints, int waypntLen);
    std::array<int, 6> findPathBasedInput(int pid, bool travRev, int side);
    int getAdjPathID(int pathIdx, bool travRev, int side);
    bool findNearstPath(int curPathID, eng::Vec3 prevPos, eng::Vec3 endPos, int userIp);
    static bool isTargetReached(eng::Vec3 SrcPoint, eng::Vec3 MovingPoint, eng::Vec3 DestPoint);
    int pathCount() const { return static_cast<int>(pathNames.size()); }

    // Cursor (runner_cursor.cpp).
    void PathInit(int pathID, int curPoint);
    void SetPath(eng::WaypointPath* path);

    // Street and junction models (street_models.cpp).
    void Load_StreetReferences();
    void Disable_Enable_All_Streets(bool flag);
    void CameraStart_StreetSetup();
    void ShowGiven_Streets(int pathid, bool rev, bool bStratightNeeded);
    void Show_AdjStreets(int pathid, bool rev);

    // Geometry (path_geometry.cpp, network_walks.cpp).
    eng::Vec3 findPos(int Pid, float dist, float offset);
    static eng::Vec3 findRotation(eng::Vec3 pos, eng::Vec3 prevpos);
    float objDistFrmStrtPoint(int Pid, int EndPnt, eng::Vec3 objPos);
    static eng::Vec3 ScaleDownObject(eng::Vec3 curSize, eng::Vec3 tarSize, float scaleFactor);
    static eng::Vec3 CurvePoints(eng::Vec3 prevPt, eng::Vec3 firstPt, eng::Vec3 secondPt, eng::Vec3 nextPt, float dist);
    KRX_WalkResult PositionBasedGivenDistBw2Points(int curPathID, int StartingPosID, float GivenDistance,
                                                   bool TraverseReverse, int side);
    KRX_WalkResult TarPosFindngfrKickThrowObjBasedDist(int curPathID, int StartingPosID, float GivenDistance,
                                                       bool TraverseReverse, int side);
    KRX_WalkResult findPos_FrmGivenDatas(int given_PathID, int given_StartPointID, float given_DistFrmStartPoint,
                                         bool given_TraverseReverse, bool& bMovingBtwPaths, int given_direction);

    // ---- content/: staged placement ----

private:
    void buildNetwork(const std::vector<StreetPath>& streets);
    void store_AdjPaths_Det();
};
