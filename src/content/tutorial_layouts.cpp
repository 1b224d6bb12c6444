// The fixed layouts of the tutorial missions and of the bring-back demo mission, which the staged
// placement leaves alone.

#include "content/content_run.h"
#include "content/obj_catalogue.h"
#include "content/obj_placing.h"
#include "content/placed_record.h"
#include "robbers/ai_player.h"
#include "streets/path_info.h"

namespace {

// Centre, Right and Left index the lanes array in layout, so their order must match it: 0, plus
// the deviation, minus the deviation. AllThree lies past its end and is tested before any
// indexing.
enum Lane { Centre, Right, Left, AllThree };
constexpr float kEnd = -1;        // the street's length: its last waypoint
constexpr int kStartStreet = -1;  // the mission's start street

struct Spot {
    // A street number, or kStartStreet, which layout replaces with the street its caller passes.
    int street;
    float dist;  // kEnd, or a share of the street's length when `share`
    bool share;
    Lane lane;
    int row;
};

// Row numbers of the object section: 42 a full-width jump, 48 a full-width slide, 54 a ball, 57 the
// bottle, 58 and 59 one-lane blocks.
constexpr Spot kMission0[] = {
    {kStartStreet, 10, false, Centre, 59},
    {kStartStreet, 16, false, Centre, 42},
    {kStartStreet, 22, false, Left, 58},
    {kStartStreet, 25, false, Right, 59},
    {kStartStreet, 30, false, Centre, 48},
    {10, 5, false, Centre, 57},
    {10, 18, false, Left, 57},
    {11, 5, false, Centre, 57},
    {11, 12, false, Right, 57},
    {11, 18, false, Left, 57},
    {17, 5, false, Centre, 57},
    {17, 12, false, Right, 57},
    {12, 0.1f, false, AllThree, 59},
    {9, 0.1f, false, AllThree, 59},
    {8, kEnd, false, AllThree, 59},
};
constexpr Spot kMission1[] = {
    {kStartStreet, 0.25f, true, Centre, 57}, {kStartStreet, 0.5f, true, Right, 57},
    {kStartStreet, 0.75f, true, Left, 57},   {12, 0.1f, false, AllThree, 59},
    {9, 0.1f, false, AllThree, 59},          {8, kEnd, false, AllThree, 59},
};
constexpr Spot kMission2[] = {
    {kStartStreet, 4.5f, false, Centre, 54}, {kStartStreet, 0.75f, true, Left, 54}, {12, 0.1f, false, AllThree, 59},
    {9, 0.1f, false, AllThree, 59},          {8, kEnd, false, AllThree, 59},
};
constexpr Spot kMission13[] = {
    {22, 0.1f, false, AllThree, 59},
    {6, 0.1f, false, AllThree, 59},
    {1, kEnd, false, AllThree, 59},
};
// The row each mission lays on exit streets, the same one its own table uses on the start street.
constexpr int kExitRowMission1 = 57, kExitRowMission2 = 54;

}  // namespace

namespace {

// Works out one object's position and turn and appends its record to the mover's list. It spawns
// nothing itself: the callers hand the finished list to objPlaceAtRuntime.
void layOne(KRX_PathInfo& mover, int street, float dist, float lane, int rowNo) {
    const auto& row = KRX_ObjCatalogue::shared().row(rowNo);
    const eng::Vec3 pos = mover.findPos(street, dist, lane);
    // These two positions are read after findPos, a call on the same mover that may change them,
    // so keep the order.
    const eng::Vec3 rot = KRX_PathInfo::findRotation(mover.posFrFndngRot, mover.prevPosFrFndngRot);
    mover.pObj->objFrDraw.push_back(
        krxPlacedRecord(row, street, dist, lane, pos, rot, static_cast<float>(eng::Time::timeSinceLevelLoad())));
}

template <size_t N>
void layout(KRX_PathInfo& mover, const Spot (&spots)[N], int startStreet) {
    const float lanes[] = {0, mover.fTotalOffsetDeviation, -mover.fTotalOffsetDeviation};
    for (const Spot& s : spots) {
        const int street = s.street == kStartStreet ? startStreet : s.street;
        const float L = mover.pathLength[street];
        // kEnd is tested first, so such a spot ignores `share`. On a street 80 long, 0.25 with
        // `share` gives 20, while 10 without it stays 10.
        const float d = s.dist == kEnd ? L : (s.share ? L * s.dist : s.dist);
        // Three records at one distance, so a one-lane row fills every lane.
        if (s.lane == AllThree)
            for (float lane : lanes) layOne(mover, street, d, lane, s.row);
        else
            layOne(mover, street, d, lanes[s.lane], s.row);
    }
}

}  // namespace

// Starts from an empty list, so nothing laid earlier survives. A mission without a table still
// runs the destruction and placing steps, with no records.
void KRX_PathInfo::tutorial_ObjPlacing_atStarting(int pathID, int missionID) {
    pObj->objFrDraw.clear();
    KRX_ObjPlacing::objDestruction();
    switch (missionID) {
        case 0:
            layout(*this, kMission0, pathID);
            break;
        case 1:
            layout(*this, kMission1, pathID);
            break;
        case 2:
            layout(*this, kMission2, pathID);
            break;
        case 13:
            layout(*this, kMission13, pathID);
            break;
        default:
            break;
    }
    KRX_ObjPlacing::objPlaceAtRuntime(pObj->objFrDraw);
    pObj->nPathID = currentPathIndex;
    refreshRunnerStreetLists(pathID);
}

// Does not clear the list, so the records for the exits join those already there. Missions other
// than 1 and 2 add none, yet the objects are still destroyed and placed again from the list.
void KRX_PathInfo::tutorial_ObjPlacing_AdjPath(int missionID, int curPid, bool travRev) {
    if (missionID == 1 || missionID == 2) {
        const int rowNo = missionID == 1 ? kExitRowMission1 : kExitRowMission2;
        for (int exit : findAdjPathFrObjPlacing(curPid, travRev)) {
            const float L = pathLength[exit];
            // On an exit 40 long the three land at 10 in the centre, 20 on the left and 30 on the
            // right.
            layOne(*this, exit, L * 0.25f, 0, rowNo);
            layOne(*this, exit, L * 0.5f, -fTotalOffsetDeviation, rowNo);
            layOne(*this, exit, L * 0.75f, fTotalOffsetDeviation, rowNo);
        }
    }
    KRX_ObjPlacing::objDestruction();
    KRX_ObjPlacing::objPlaceAtRuntime(pObj->objFrDraw);
    pObj->nPathID = currentPathIndex;
    refreshRunnerStreetLists(pObj->nPathID);
}
