/*
 * Checks the lists of objects that KRX_PathInfo gathers for one street from its separate stores.
 * objDetInGivenPath returns a list of its own, while objDetInCurPath fills the shared obj list and
 * nTotObjinCurPath, which the two nearest-object searches then depend on. krxCarryPassedFlags
 * copies the passed and disabled marks from an old list to a newer one.
 */
#include <gtest/gtest.h>

#include "content_fixtures.h"

using namespace content_fixtures;

namespace {

KRX_ObjInfo at(int street, float dist, int id) {
    return KRX_ObjInfo(1, street, dist, 0, eng::Vec3(0), eng::Vec3(0), id, 0, "x", 0.6f, 0.2f, 0.2f, 0, false, 0, 5, 3,
                       false);
}

}  // namespace

TEST(StreetSnapshots, ListSitesFirstThenObstaclesItemsAndPowersButNeverCoinsOrTrapCells) {
    KRX_PathInfo mover{junctionStreets()};
    auto& s = *mover.pObj;
    s.splPowersObj_PlacedDetails = {at(1, 5, 905)};
    s.missionObj_PlacedDetails = {at(1, 6, 3), at(2, 6, 4)};
    s.objFrDraw = {at(1, 7, 102), at(1, 2, 700)};
    s.staticObj_PlacedDetails = {at(1, 30, 300)};
    s.pCoinDatas = {at(1, 8, 801)};
    s.patternBasedTrapItemsDetails = {KRX_ObjInfo(10, 1, 9, 1)};
    const auto list = mover.objDetInGivenPath(1);
    std::vector<int> ids;
    for (const auto& r : list) ids.push_back(r.objID);
    // Order follows the stores and then insertion, not distance: 102 at 7 comes before 700 at 2.
    // Id 4 is left out because it is on street 2.
    EXPECT_EQ(ids, (std::vector<int>{300, 102, 700, 3, 905}));

    mover.objDetInCurPath(1);
    EXPECT_EQ(s.nTotObjinCurPath, 5);
    // Both searches return an index into obj, or -1 when nothing qualifies, and pick the nearest:
    // id 3 at 6 is next ahead of 5, and 905 at 5 is next behind 6.
    EXPECT_EQ(s.obj[mover.findNxtObjIdBasedDistinFrwdPath(5)].objID, 3);   // strictly ahead of 5
    EXPECT_EQ(s.obj[mover.findNxtObjIdBasedDistinRevPath(6)].objID, 905);  // strictly behind 6
    EXPECT_EQ(mover.findNxtObjIdBasedDistinFrwdPath(30), -1);
    mover.objDetInCurPath(3);
    EXPECT_EQ(s.nTotObjinCurPath, 0);
    EXPECT_EQ(mover.findNxtObjIdBasedDistinRevPath(100), -1);
}

TEST(StreetSnapshots, AreCopiesSoFlagsSetOnThemNeverReachTheStore) {
    KRX_PathInfo mover{junctionStreets()};
    mover.pObj->objFrDraw = {at(1, 7, 102)};
    auto list = mover.objDetInGivenPath(1);
    list[0].bplyrCrsd = true;
    EXPECT_FALSE(mover.pObj->objFrDraw[0].bplyrCrsd);
    mover.pObj->objFrDraw.push_back(at(1, 9, 103));
    EXPECT_EQ(list.size(), 1u);  // a frozen picture
}

TEST(StreetSnapshots, TheScratchSnapshotStopsAtItsTwoHundredFiftyEntries) {
    KRX_PathInfo mover{junctionStreets()};
    for (int i = 0; i < 300; ++i) mover.pObj->objFrDraw.push_back(at(1, static_cast<float>(i), 102));
    mover.objDetInCurPath(1);
    EXPECT_EQ(mover.pObj->nTotObjinCurPath, 250);
    EXPECT_EQ(mover.pObj->obj.size(), 250u);
    // The limit belongs to the shared list; the returned one keeps all 300.
    EXPECT_EQ(mover.objDetInGivenPath(1).size(), 300u);
}

TEST(StreetSnapshots, AFreshPictureOfTheSameStreetKeepsWhatWasPassedAndCounted) {
    KRX_ObjInfo hurdle = at(1, 7, 102), item = at(1, 9, 3), other = at(2, 7, 102);
    std::vector<KRX_ObjInfo> old{hurdle, item};
    old[0].bplyrCrsd = true;
    old[1].bDisabled = true;
    std::vector<KRX_ObjInfo> fresh{hurdle, item, at(1, 12, 103), other};
    // A record is matched by street, id and distance together, so the new hurdle at 12 stays
    // unmarked.
    krxCarryPassedFlags(old, fresh);
    EXPECT_TRUE(fresh[0].bplyrCrsd);
    EXPECT_TRUE(fresh[1].bDisabled);
    EXPECT_FALSE(fresh[2].bplyrCrsd);
    EXPECT_FALSE(fresh[3].bplyrCrsd);  // same id and distance on another street
}
