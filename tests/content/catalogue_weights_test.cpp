#include <gtest/gtest.h>

#include <set>

#include "content/collision_based_anim_type.h"
#include "content/weights.h"
#include "content_fixtures.h"

using namespace content_fixtures;

namespace {

struct CatalogueTest : ::testing::Test {
    KRX_PathInfo mover{junctionStreets()};
    void SetUp() override {
        eng::throwOnFail();
        eng::Random::seed(7);
        prepare(mover);
    }
};

int rowType(int row) {
    return KRX_ObjCatalogue::shared().row(row).objType;
}

}  // namespace

TEST_F(CatalogueTest, ShippedRowsKeepTheBlocksTheTutorialsAndTablesName) {
    const auto& cat = KRX_ObjCatalogue::shared();
    EXPECT_EQ(cat.nStaticRows, 41);
    struct Named {
        int row, type;
    };
    for (auto [row, type] :
         {Named{42, Collision_Type_Jump}, Named{48, Collision_Type_Slide}, Named{54, Collision_Type_Kick},
          Named{57, Collision_Type_Throw}, Named{58, Collision_Type_Blocked}, Named{59, Collision_Type_Blocked}})
        EXPECT_EQ(rowType(row), type) << "row " << row;
    EXPECT_EQ(cat.row(62).objType, Collision_Type_Coins);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(cat.row(67 + i).objId, 900 + i);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rowType(63 + i), Collision_Type_Vehicle);
    // Every district offers each kind the missions may ask for.
    for (int loc = 0; loc < 4; ++loc)
        for (int type : {Collision_Type_Jump, Collision_Type_Slide, Collision_Type_Kick, Collision_Type_Throw,
                         Collision_Type_Blocked}) {
            bool offered = false;
            for (int r = cat.nStaticRows; r < 61; ++r)
                offered = offered || (cat.row(r).objType == type && cat.row(r).locations[loc] &&
                                      cat.row(r).baseWeight * cat.row(r).diffWeight >= 10);
            EXPECT_TRUE(offered) << "type " << type << " at location " << loc;
        }
}

TEST_F(CatalogueTest, AMalformedRowStopsTheStartUpNamingIt) {
    auto rows = shippedObjectRows();
    rows[45] = "1~200~1~3_laneSlide_R~wide~0.2~0.6~0.3~3~5~4~3~1111";
    try {
        KRX_ObjCatalogue().load(rows);
        FAIL() << "a bad number was accepted";
    } catch (const eng::EngineError& e) {
        EXPECT_NE(e.message.find("row 45"), std::string::npos) << e.message;
    }
    rows = shippedObjectRows();
    rows.pop_back();
    EXPECT_THROW(KRX_ObjCatalogue().load(rows), eng::EngineError);
    rows = shippedObjectRows();
    rows[50] = rows[3];  // a static row inside the dynamic block
    EXPECT_THROW(KRX_ObjCatalogue().load(rows), eng::EngineError);
}

TEST_F(CatalogueTest, DynamicTableRunsOneRowPastItsBlockAndTheCoinTableHoldsRowSixtyTwo) {
    EXPECT_EQ(KRX_Constants::nNoOfDynamicObj, 62 - 41);
    EXPECT_EQ(mover.pObj->DynamicObjIndexBasedProbability[20][0], 61);
    EXPECT_EQ(mover.pObj->DynamicObjIndexBasedProbability[20][3], 0);
    EXPECT_EQ(mover.pObj->CoinObjIndexBasedProbability[0][0], 62);
    EXPECT_EQ(KRX_Constants::nSumOfProb_CoinObj, mover.pObj->CoinObjIndexBasedProbability[0][3]);
}

TEST(PlacementWeights, BallAndBottleScalingStaysInSinglePrecision) {
    EXPECT_EQ(krxBallBottleWeight(10, 1.0f, 1.5f), 15);
    EXPECT_EQ(krxMissionBallBottleWeight(15, 0.8f), 18);  // 18.75 cut toward zero
    EXPECT_EQ(krxBallBottleWeight(10, 1.0f, 1.9f), 19);   // 18 if it were done in doubles
    EXPECT_EQ(krxMissionBallBottleWeight(15, 1.3f), 15);  // the factor counts only below 1
}

TEST(PlacementWeights, RouletteTakesTheFirstRowWhoseRunningSumReachesTheDraw) {
    KRX_WeightTable t{{5, 0, 0, 0}, {6, 0, 0, 4}, {7, 0, 0, 6}};
    EXPECT_EQ(krxRouletteWalk(t, 3, 0), 5);  // weight 0, still taken at a draw of 0
    EXPECT_EQ(krxRouletteWalk(t, 3, 1), 6);
    EXPECT_EQ(krxRouletteWalk(t, 3, 4), 6);
    EXPECT_EQ(krxRouletteWalk(t, 3, 5), 7);
    EXPECT_EQ(krxRouletteWalk(t, 3, 11), -1);
    EXPECT_EQ(krxRouletteWalk(t, 99, 10), 7);  // never reads past the table
}

TEST_F(CatalogueTest, ChallengesAndCollectionsRefuseTheObjectsTheyCannotUse) {
    struct Case {
        int missionType, inner;
        bool ball, bottle;
    };
    const Case cases[] = {
        {MT_Challenges, CH_Kick, true, false},
        {MT_Challenges, CH_Throw, false, true},
        {MT_Challenges, CH_Jump, false, false},
        {MT_Challenges, CH_Slide, false, false},
        {MT_Challenges, CH_JumpAndSlide, true, true},
        {MT_Collection, 1, false, false},
        {MT_WordFinding, 0, false, false},
    };
    for (const auto& c : cases) {
        enterMission(c.missionType, c.inner);
        mover.CumulativeProbCalc();
        bool sawBall = false, sawBottle = false;
        for (int i = 0; i < 3000; ++i) {
            const int row = mover.DynObjSeletion(1);
            ASSERT_GE(row, 41);
            sawBall = sawBall || rowType(row) == Collision_Type_Kick;
            sawBottle = sawBottle || rowType(row) == Collision_Type_Throw;
        }
        EXPECT_EQ(sawBall, c.ball) << "mission " << c.missionType << "/" << c.inner;
        EXPECT_EQ(sawBottle, c.bottle) << "mission " << c.missionType << "/" << c.inner;
    }
}

TEST_F(CatalogueTest, AChaseKeepsTheLastMissionsRecordButNoneOfItsRules) {
    enterMission(MT_Challenges, CH_Jump);
    KRX_ContentRun::standInRun.nGameMode = GMT_EndlessRun;
    mover.CumulativeProbCalc();
    bool sawBall = false;
    for (int i = 0; i < 3000 && !sawBall; ++i) sawBall = rowType(mover.DynObjSeletion(1)) == Collision_Type_Kick;
    EXPECT_TRUE(sawBall);
}

TEST_F(CatalogueTest, RowsOnlyStandInTheDistrictsTheyAllow) {
    // Street 2 is a market street: row 44 (id 103) is flagged for city, market and bridge, row 46 (201)
    // not for market.
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) seen.insert(mover.DynObjSeletion(2));
    EXPECT_TRUE(seen.count(44));
    EXPECT_FALSE(seen.count(46));
    EXPECT_FALSE(seen.count(61));  // weight 0 and no draw lands on it
}

TEST_F(CatalogueTest, PowerChoiceKeepsTheChaseGroupsOutOfTheStreetDraw) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(mover.specialPowerObjIndexSeletion(1));
    for (int row : {67, 70, 71, 74, 75}) EXPECT_FALSE(seen.count(row)) << row;
    EXPECT_TRUE(seen.count(72));
    enterMission(MT_Challenges, CH_Slide);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(mover.specialPowerObjIndexSeletion(1), 72);
}

TEST_F(CatalogueTest, APowerDrawThatOnlyFindsRefusedRowsGivesUpInsteadOfSpinning) {
    // In a chase, only refused rows weighted: the draw must end, and place nothing.
    for (int i = 0; i < 10; ++i) mover.pObj->specialPowersIndexBasedProbability[i][3] = 0;
    mover.pObj->specialPowersIndexBasedProbability[0][3] = 5;  // the magnet
    KRX_Constants::nSumOfProb_SplPowersObj = 5;
    eng::Random::seed(9);
    EXPECT_EQ(mover.specialPowerObjIndexSeletion(1), -1);
    // Fifty of the game's random numbers in all, then it gives up.
    const uint64_t next = eng::Random::nextSeed();
    eng::Random::seed(9);
    for (int draw = 0; draw < 50; ++draw) KRX_PathInfo::getRandomNumber(5);
    EXPECT_EQ(eng::Random::nextSeed(), next);
}

TEST_F(CatalogueTest, GameRandomNumberStaysInRangeAndNeverDividesByZero) {
    for (int i = 0; i < 2000; ++i) {
        const int r = KRX_PathInfo::getRandomNumber(100);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 100);
    }
    EXPECT_GE(KRX_PathInfo::getRandomNumber(0), 0);
    // One long-lived generator: streets asked one after the other do not all get the same draw.
    std::set<int> draws;
    for (int i = 0; i < 20; ++i) draws.insert(KRX_PathInfo::getRandomNumber(100));
    EXPECT_GT(draws.size(), 5u);
}

TEST_F(CatalogueTest, ChaseGroupsComeRoundOnceEachAndThenStartANewCycle) {
    auto& groups = KRX_Constants::splPowers_Chase_placedObj;
    // Engine time is near 0: no group's interval has passed since time 0.
    EXPECT_EQ(mover.specialPowerObjIndexSeletion_Chase(), -1);
    // All three placed long ago (negative times): the cycle restarts and every group is due again.
    for (int g = 0; g < 3; ++g) groups[g] = {1, -1000, 0, 0};
    std::set<int> rows;
    for (int i = 0; i < 200; ++i) {
        for (int g = 0; g < 3; ++g) groups[g][0] = 1;
        rows.insert(mover.specialPowerObjIndexSeletion_Chase());
    }
    EXPECT_EQ(rows, (std::set<int>{67, 70, 71, 74}));
    // The magnet placed in this cycle, the others not due: nothing.
    groups[0] = {1, -1000, 0, 0};
    groups[1] = {0, 0, 0, 0};
    groups[2] = {0, 0, 0, 0};
    EXPECT_EQ(mover.specialPowerObjIndexSeletion_Chase(), -1);
}

TEST_F(CatalogueTest, TheCoinGroupGivesTripleCoinsAboutOneTimeInThreeAndDoubleCoinsOtherwise) {
    auto& groups = KRX_Constants::splPowers_Chase_placedObj;
    eng::Random::seed(1);
    int triple = 0, twice = 0;
    constexpr int kDraws = 600;
    for (int i = 0; i < kDraws; ++i) {
        // Magnet and shield placed in this cycle; only the coin group is due.
        groups[0] = {1, -1000, 0, 0};
        groups[1] = {0, -1000, 0, 0};
        groups[2] = {1, -1000, 0, 0};
        const int row = mover.specialPowerObjIndexSeletion_Chase();
        triple += row == 71;
        twice += row == 70;
    }
    EXPECT_EQ(triple + twice, kDraws);
    // 34 in 100 draws from 0 to 99 are above 65.
    EXPECT_GT(triple, kDraws * 27 / 100);
    EXPECT_LT(triple, kDraws * 41 / 100);
}
