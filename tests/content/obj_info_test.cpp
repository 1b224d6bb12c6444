/*
 * Checks the stored form of KRX_ObjInfo by writing records to JSON text, reading them back and
 * comparing. objInfoToJson and objInfoFromJson handle one record, while writeObjInfoList and
 * readObjInfoList handle a whole list with a zero byte ending each record. Reading reports failure
 * through an empty result, so the tests check it before they use the value.
 */
#include <gtest/gtest.h>

#include "content/obj_info.h"

namespace {

// Every field off its default, so a key the writer or reader drops shows.
KRX_ObjInfo everyFieldSet() {
    KRX_ObjInfo r(1, 7, 12.5f, -0.4f, {1.25f, 0.04f, -3.5f}, {0, 90, -45.5f}, 700, 6, "Throw_Bottle", 0.1f, 0.2f, 0.3f,
                  0.05f, true, 11.75f, 5, 3, true);
    r.fVechicleSpeed = 2.5f;
    r.bvehicleMoveEnabled = r.bvehicleReachd = r.bdataInit = r.bTravRev = true;
    r.CurPointID = 3;
    r.NextPointID = 4;
    r.NoOfTarReached = 5;
    r.VehicleDestPos = {9, 8, 7};
    r.VehicleAnimPoint = {-1, -2, -3};
    r.VehicleReachTime = 0.1f;
    r.VehicleDestPathID = 21;
    r.VehicleDestPathCurPointID = 6;
    r.VehicleDestPathNextPntID = 7;
    r.bVehicleDestPathTravRev = r.bVehicleCrossedCurPath = true;
    // A third has no exact binary or short decimal form, so it shows any digits lost on the way
    // through text.
    r.fdistBtw2points = 1.0f / 3.0f;
    return r;
}

void expectSame(const KRX_ObjInfo& a, const KRX_ObjInfo& b) {
    EXPECT_EQ(objInfoToJson(a).dump(), objInfoToJson(b).dump());
    EXPECT_EQ(a.fdistBtw2points, b.fdistBtw2points);  // floats come back bit for bit
    EXPECT_EQ(a.ObjPos, b.ObjPos);
}

}  // namespace

TEST(PlacedObjectRecord, StoredFormKeepsAllThirtyFiveFieldsInDeclarationOrder) {
    auto j = objInfoToJson(everyFieldSet());
    ASSERT_EQ(j.size(), 35u);
    EXPECT_EQ(j.begin().key(), "objPlaceType");
    EXPECT_EQ((--j.end()).key(), "bDisabled");
    EXPECT_EQ(j["ObjPos"]["z"], -3.5f);
    // nlohmann::json sorts keys when it parses, so the reader has to find fields by name and not
    // by position.
    auto back = objInfoFromJson(nlohmann::json::parse(j.dump()));
    ASSERT_TRUE(back);
    expectSame(everyFieldSet(), *back);
}

TEST(PlacedObjectRecord, AStoredListHasOneZeroByteAfterEachRecordAndReadsBack) {
    KRX_ObjInfo plain(0, 3, 9, 0.4f);
    const std::vector<KRX_ObjInfo> list{everyFieldSet(), plain, everyFieldSet()};
    const std::string bytes = writeObjInfoList(list);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\0'), 3);
    EXPECT_EQ(bytes.back(), '\0');
    for (unsigned char c : bytes) EXPECT_LT(c, 128);  // ASCII only
    auto back = readObjInfoList(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    expectSame(list[1], (*back)[1]);
    expectSame(list[2], (*back)[2]);
}

TEST(PlacedObjectRecord, ADamagedStoredListIsRefusedWhole) {
    std::string bytes = writeObjInfoList({everyFieldSet(), everyFieldSet()});
    // Both records have the same length, so half the bytes is exactly the first one with its zero
    // byte. Ten more leave a broken second record, and the good first one must not be returned
    // alone.
    EXPECT_FALSE(readObjInfoList(bytes.substr(0, bytes.size() / 2 + 10)));
    auto missingKey = objInfoToJson(everyFieldSet());
    missingKey.erase("fLifeTime");
    // The zero byte is built with a count because a literal holding just that byte would append
    // nothing.
    EXPECT_FALSE(readObjInfoList(missingKey.dump() + std::string(1, '\0')));
    auto wrongKind = objInfoToJson(everyFieldSet());
    wrongKind["objID"] = "700";
    EXPECT_FALSE(objInfoFromJson(nlohmann::json::parse(wrongKind.dump())));
}

TEST(PlacedObjectRecord, TrapCellRecordHoldsOnlyCodeStreetDistanceAndLane) {
    KRX_ObjInfo trap(20, 5, 14, 2);
    EXPECT_EQ(trap.objPlaceType, 20);
    EXPECT_EQ(trap.fOffset, 2);
    EXPECT_EQ(trap.ObjPos, eng::Vec3(0));
    EXPECT_EQ(trap.fWidth, 0);
    EXPECT_EQ(trap.fLifeTime, 0);
    EXPECT_TRUE(trap.objName.empty());
}
