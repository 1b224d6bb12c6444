/*
 * Follows obstacle patterns from text to placed records: the shipped file's contents, the parser's
 * errors, the rows and lanes that placement works out, and the choice of a pattern for a street. A
 * KRX_PatternDataLoading holds the parsed patterns, and a KRX_PathInfo reads them through a shared
 * pointer that tests can swap for a small text of their own. prepare sets that pointer to the
 * shipped patterns, so the swap has to come after it.
 */
#include <gtest/gtest.h>

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content_fixtures.h"

using namespace content_fixtures;

TEST(ObstaclePatterns, ShippedPatternsAreWellFormedAndLeaveALaneInEveryRow) {
    KRX_ObjCatalogue::shared().load(shippedObjectRows());
    KRX_PathInfo mover{junctionStreets()};
    const KRX_PatternDataLoading p(shippedPatterns());
    ASSERT_GE(p.nTotalPatternCount, 11);
    bool collectSpot = false, powerSpot = false;
    for (int i = 0; i < p.nTotalPatternCount; ++i) {
        const auto& header = p.nPatternParams[i];
        const int rows = header[PD_NumOfRows], length = header[PD_MaxDist];
        // Rows are spread over rows - 1 gaps, so a single row has none to check and would divide
        // by zero. Four rows over 12 give gaps of 4.
        if (rows > 1) {
            EXPECT_EQ(length % (rows - 1), 0) << "pattern " << i;
            EXPECT_GE(length / (rows - 1), 3) << "pattern " << i << ": rows too close to change lanes";
        }
        for (const auto& row : p.nPatternDatas[i]) {
            ASSERT_EQ(row.size(), 3u) << "pattern " << i;
            int open = 0;
            for (int cell : row) {
                collectSpot = collectSpot || cell == PTI_Collection;
                powerSpot = powerSpot || cell == PTI_Special;
                if (cell < 100) {
                    ++open;
                    continue;
                }
                const int r = mover.catalogueRowOfObjId(cell);
                // The lookup gives a row index, so the id is compared back to catch a cell that
                // resolves to some other object.
                ASSERT_EQ(KRX_ObjCatalogue::shared().row(r).objId, cell) << "pattern " << i << " names " << cell;
                const int type = KRX_ObjCatalogue::shared().row(r).objType;
                if (type != Collision_Type_Blocked && type != Collision_Type_Vehicle) ++open;
            }
            EXPECT_GT(open, 0) << "pattern " << i << " closes the road";
        }
    }
    EXPECT_TRUE(collectSpot);
    EXPECT_TRUE(powerSpot);
    for (int easy : {0, 1, 3, 6, 10}) EXPECT_FALSE(p.hasVehicle[easy]) << "retried missions use pattern " << easy;
}

TEST(ObstaclePatterns, MalformedPatternFilesStopWithOneLineNamingTheLine) {
    eng::throwOnFail();
    struct Case {
        const char* text;
        const char* says;
    };
    // A file gives the pattern count, then for each pattern a header of five numbers split by ~,
    // beginning with the row count, and that many rows of TAB-split cells. The messages number
    // lines from 1 but patterns and rows from 0.
    const Case cases[] = {
        {"two\n", "line 1"},
        {"1\n2~0~0~3\n", "line 2"},  // a short header
        {"1\n// note\n2~6~3~3~3\n-1\t100\t-1\n", "ends before row 1"},
        {"1\n1~6~3~3~3\n-1 100 -1\n", "line 3"},  // blanks instead of TABs
        {"2\n1~6~3~3~3\n-1\t100\t-1\n", "pattern 1 is missing"},
    };
    for (const auto& c : cases) {
        try {
            KRX_PatternDataLoading p(c.text, "Info/Patterns");
            FAIL() << "accepted: " << c.text;
        } catch (const eng::EngineError& e) {
            EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message;
            EXPECT_EQ(e.message.find('\n'), std::string::npos);
        }
    }
}

TEST(ObstaclePatterns, RecordedPatternsBecomeRowsAtIntegerSpacingAndWideCellsPlaceOnce) {
    KRX_PathInfo mover{junctionStreets()};
    prepare(mover);
    mover.pKRX_PatternDataLoading = std::make_shared<const KRX_PatternDataLoading>(
        "2\n"
        "4~10~3~10~3\n"
        "102\t-1\t-1\n-1\t102\t-1\n-1\t-1\t102\n-1\t20\t-1\n"
        "1~3~3~0~3\n"
        "201\t201\t-1\n");
    // Pattern 0 goes on street 2 from 12, which puts its four rows at 12, 15, 18 and 21.
    mover.nPatternPlacementDetails = {{2, 0, 10, 12, 22}, {2, 1, 0, 30, 30}};
    mover.nPatternPlacedCount = 2;
    mover.patternBasedDynamicObjPlacement();
    const auto& placed = mover.pObj->objFrDraw;
    // Three 102 cells and one 201 make four: the two adjacent 201 cells are one slide, and cell 20
    // goes to the trap list instead.
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[0].fDistFrmStrtPnt, 12);
    EXPECT_EQ(placed[1].fDistFrmStrtPnt, 15);  // 10 / 3 = 3 rows apart
    EXPECT_EQ(placed[2].fDistFrmStrtPnt, 18);
    EXPECT_EQ(placed[1].fOffset, 0);
    EXPECT_EQ(placed[3].objID, 201);
    // Lane 0 of a wide slide is pulled in until it stays on the road: a = 2.0 x 0.35 = 0.7.
    EXPECT_FLOAT_EQ(placed[3].fOffset, 1.4f / 2 - 0.7f);
    ASSERT_EQ(mover.pObj->patternBasedTrapItemsDetails.size(), 1u);
    EXPECT_EQ(mover.pObj->patternBasedTrapItemsDetails[0].objPlaceType, PTI_Special);
    EXPECT_EQ(mover.pObj->patternBasedTrapItemsDetails[0].fDistFrmStrtPnt, 21);
}

TEST(ObstaclePatterns, PatternLanesKeepBallsAndBottlesOnTheRoad) {
    KRX_PathInfo mover{junctionStreets()};
    struct Case {
        int type;
        float length;
        int lane;
        float offset;
    };
    // For balls and bottles the outer lanes depend on size: a ball of 0.3 has its centre at 0.55 -
    // 0.15 = 0.4 and a bottle of 0.1 at 0.5 - 0.05 = 0.45, so their outer edges stay at 0.55 and
    // 0.5.
    const Case cases[] = {
        {Collision_Type_Kick, 0.3f, 2, 0.55f - 0.15f},  {Collision_Type_Throw, 0.1f, 2, 0.5f - 0.05f},
        {Collision_Type_Throw, 0.1f, 0, -0.5f + 0.05f}, {Collision_Type_Jump, 0.6f, 1, 0},
        {Collision_Type_SpcialObj, 0.3f, 0, -0.4f},     {-1, 0.25f, 2, 0.4f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(mover.patternBasedOffsetSel(c.type, c.length, 1, c.lane), c.offset) << c.type;
}

TEST(ObstaclePatterns, APatternWithAVehicleStandsOnlyOnAStraightStreet) {
    KRX_PathInfo mover{junctionStreets()};
    prepare(mover);
    mover.pKRX_PatternDataLoading =
        std::make_shared<const KRX_PatternDataLoading>("2\n1~3~3~0~3\n400\t-1\t-1\n1~3~3~0~3\n-1\t102\t-1\n");
    EXPECT_TRUE(mover.isSelectedPatternCanPlace(1, 0));
    EXPECT_FALSE(mover.isSelectedPatternCanPlace(2, 0));  // curved
    EXPECT_TRUE(mover.isSelectedPatternCanPlace(2, 1));
    int vehicleOnCurve = 0;
    // With two equally likely patterns, eleven picks of pattern 0 in a row have a chance of 1 in
    // 2048, about 0.24 expected in 500 tries, so a bound of 5 leaves ample room.
    for (int i = 0; i < 500; ++i) vehicleOnCurve += mover.patternIDselectionMethod(0, 2) == 0;
    EXPECT_LT(vehicleOnCurve, 5);  // only when every one of eleven draws picks it
    // Where no pattern fits, the choice gives up after a first draw and ten more, keeping the last.
    mover.pKRX_PatternDataLoading =
        std::make_shared<const KRX_PatternDataLoading>("2\n1~3~3~0~3\n400\t-1\t-1\n1~3~3~0~3\n-1\t401\t-1\n");
    eng::Random::seed(9);
    mover.patternIDselectionMethod(0, 2);
    const uint64_t next = eng::Random::nextSeed();
    // Seeding again and drawing eleven times by hand must leave the generator at the same point,
    // which confirms the number of draws.
    eng::Random::seed(9);
    for (int draw = 0; draw < 11; ++draw) eng::Random::range(0, 2);
    EXPECT_EQ(eng::Random::nextSeed(), next);
}
