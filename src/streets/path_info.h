#pragma once
// One per runner (hero, robber, surprise runner, intro mover): a copy of the street network, the runner's
// path cursor, speed and energy meter, and on the hero's only, the course-content placement state.
// Fields come from state structs in the folders that own them; methods are declared per folder.

#include <array>
#include <string>
#include <vector>

#include "content/path_placement_state.h"
#include "engine/engine.h"
#include "streets/runner_cursor_state.h"
#include "streets/runner_speed_state.h"
#include "streets/street_network_state.h"

// Five points of a walk along the network: [0] the point reached (no lane offset), [1] the waypoint before
// the segment, [2] the segment's start, [3] its end, [4] the waypoint after it.
using KRX_WalkResult = std::array<eng::Vec3, 5>;

class KRX_PathInfo : public StreetNetworkState,
                     public RunnerCursorState,
                     public RunnerSpeedState,
                     public PathPlacementState {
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

    // Catalogue and weights (obj_catalogue_build.cpp, weight_tables.cpp, weighted_choices.cpp).
    void SelectStaticObjectsDetailsFromFile();
    void CumulativeProbCalc();
    int DynObjSeletion(int PathID);
    int specialPowerObjIndexSeletion(int PathID);
    int specialPowerObjIndexSeletion_Chase();
    static int getRandomNumber(int maxRange);
    static int getRandomNumber();
    std::string getDynamicObjDatasBasedonObjIndex(int index);
    int catalogueRowOfObjId(int index);

    // The staged pipeline (placement_steps.cpp, static_sites.cpp, dynamic_walk.cpp, expiry.cpp).
    void objplaceInfo(int Index);
    std::vector<int> findAdjPathFrObjPlacing(int pid, bool bTravRevers);
    void DestroyAllTypesofObjects(bool bDestroyOnlyObjstacles);
    void placingObjAtStartPah(int pathID);
    int findNxtObjIdBasedDistinFrwdPath(float givenDist);
    int findNxtObjIdBasedDistinRevPath(float givenDist);
    std::vector<KRX_ObjInfo> StaticObjDetailsInGivenPath(int pid);
    bool isStaticObjAlreadyPlaced(int objId);

    // Patterns (patterns.cpp).
    int patternIDselectionMethod(int difficulty, int pathid);
    bool isSelectedPatternCanPlace(int pathId, int patternID);
    bool isSelectedPatternColllidedWithAlreadyPlacedObjects(int pathID, float strtDist, float endDist);
    bool isSelectedObjColllidedWithAlreadyPlacedPattern(int pathID, float ObjDistFrmStart, float ObjWid, float minDist);
    void patternBasedDynamicObjPlacement();
    float patternBasedOffsetSel(int Objtyp, float objLen, int pId, int offsetPatternID);
    void patternBased_TrapItems_Placement(int pid, int objTypId);
    const KRX_PatternDataLoading& patterns();

    // Coins (coin_trails.cpp).
    void Coin_PlacingInfoSel(const std::vector<int>& PIDx, bool bCoinMission);
    void coinPlacing_In_GivenPath(int PId, bool bcoinMissionMode);
    bool isCoinAlreadyPlaced(std::vector<KRX_ObjInfo>& datas, int pid, eng::Vec3 pos);

    // Mission items (collectibles.cpp, letters.cpp, bring_back_spot.cpp, pickup_lanes.cpp).
    void removingTimeExceeded_missionItemDatas();
    void CollectionObjPlacementInObjstacles(const std::vector<int>& PIDx);
    void WF_CharPlacementSel(const std::vector<int>& PIDx, int originalcharProb, int charPer20m);
    int findLetterIdx(const std::string& givenWord, bool isSelectOriginalChar);
    static int getIndexBasedonGivenValueinArray(const std::vector<int>& arr, int val);
    eng::Vec3 findPos_Based_AbsoluteDist(int strtPID, int strtPointID, bool travRev, float absDist);
    eng::Vec3 bringBackHere_DataSel(int curPathID);
    float offset_Adjustment_fr_Splpowers(float oldOffset, int curPid, float distFrmStrt);

    // Special powers (street_powers.cpp).
    void removingTimeExceeded_SplPowersDatas();
    void splPowersInfoSelection(const std::vector<int>& PIDx);
    void splPowersInfoSelection_Chase(int givenPathId);

    // Tutorial layouts (tutorial_layouts.cpp).
    void tutorial_ObjPlacing_atStarting(int pathID, int missionID);
    void tutorial_ObjPlacing_AdjPath(int missionID, int curPid, bool travRev);

    // Snapshots of one street's placed objects (snapshots.cpp).
    std::vector<KRX_ObjInfo> objDetInGivenPath(int pid);
    void objDetInCurPath(int pid);

private:
    void buildNetwork(const std::vector<StreetPath>& streets);
    void store_AdjPaths_Det();

    // content/: the pipeline's own steps.
    void objDiffcultySelection();
    void RemoveTimeExceeded_StaticObj();
    void StaticObjPlacingInfoselection(const std::vector<int>& PIDx);
    bool isSelectedStaticObjCollidedWithAlreadyPlacedObjects(const KRX_ObjInfo& candidate);
    void Enable_PlacedStaticObjects();
    void RemoveTimeExceeded_DynamiObj(std::vector<KRX_ObjInfo>& datas);
    void DynamicObjInfoSelection(const std::vector<int>& PIDx);
    float fndRandOffset(int Objtyp, float objLen, int pId);
    void AdjustThrowObjOffset();
    // The hero's and the robber's street lists, after their streets' objects were shown again.
    void refreshRunnerStreetLists(int heroStreet);
};
