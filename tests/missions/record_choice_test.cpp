// The record a level number gets, its start street and speed factor, and the map's look of each level.

#include <algorithm>

#include "core/constants.h"
#include "missions/level_generator.h"
#include "missions/missions.h"
#include "missions_fixture.h"
#include "streets/path_info.h"

namespace {

using missionstest::GameScene;

struct LevelCase {
    int level;
    int mode;
    int base;
};

}  // namespace

TEST_F(GameScene, EachLevelRangeTakesItsRecordStartStreetAndSpeed) {
    // Level 5 is the first starter level; 35 reads code 0 of the table (9) and 2034 its last; from 2035 on
    // the level number itself gives the pair.
    const int last = h->GeneratedLevelDatas.back();
    const LevelCase cases[] = {
        {5, 1, 0},
        {34, 5, 4},
        {35, 1, 4},
        {200, h->GeneratedLevelDatas[165] / 5, h->GeneratedLevelDatas[165] % 5},
        {201, h->GeneratedLevelDatas[166] / 5, h->GeneratedLevelDatas[166] % 5},
        {2034, last / 5, last % 5},
        {2035, 5, 0},
        {2036, 5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        h->nMissionID = c.level;
        h->chooseMissionRecord();
        const KRX_Missions& m = *h->pMissionData;
        EXPECT_EQ(m.nMissionType, c.mode);
        EXPECT_EQ(m.nBaseLevelIdx, c.base);
        EXPECT_EQ(m.nRetryCount, 0);
        EXPECT_EQ(m.nLevelStarCount, -1);
        EXPECT_FLOAT_EQ(m.spdFactor, 0.85f);

        // The start street comes from the record's zone and the start point from its direction.
        const auto& zone = h->ZoneData[m.nZoneID];
        EXPECT_TRUE(std::any_of(zone.begin(), zone.end(), [&](const KRX_ZoneData& z) {
            return z.nPathID == m.nStartPathID && z.bIsReverse == m.bTravRev;
        }));
        const int count = h->PlayerObj->pointCount[m.nStartPathID];
        const bool bringBack = m.nMissionType == MT_BringBackHere;
        EXPECT_EQ(m.nStartPointID, m.bTravRev ? count - (bringBack ? 7 : 3) : (bringBack ? 7 : 2));
    }
}

TEST_F(GameScene, FailedTriesAddUpOverRetriesOfTheSameLevel) {
    // Map level 9 failed and retried: the count goes on from the record replayed, for the tutorial
    // levels too; a new start from the map counts afresh.
    for (const int level : {8, 2}) {
        SCOPED_TRACE(level);
        h->nMissionID = level;
        h->bRestart = false;
        h->chooseMissionRecord();
        for (int failed = 1; failed <= 4; ++failed) {
            h->countFailedTry();
            h->bRestart = true;
            h->chooseMissionRecord();
            EXPECT_EQ(h->pMissionData->nRetryCount, failed);
        }
        h->bRestart = false;
        h->chooseMissionRecord();
        EXPECT_EQ(h->pMissionData->nRetryCount, 0);
    }
}

TEST_F(GameScene, TheTutorialRecordIsChangedInPlace) {
    h->pMissionData->nLevelScore = 77;
    h->pMissionData->nTargetCount = 11;
    h->nMissionID = 3;
    h->chooseMissionRecord();
    EXPECT_EQ(h->pMissionData->nMissionType, -1);
    EXPECT_EQ(h->pMissionData->nStartPathID, 29);
    EXPECT_EQ(h->pMissionData->nTargetCount, 11);  // kept from the record before
    EXPECT_EQ(h->pMissionData->nLevelScore, 0);
    EXPECT_EQ(h->pMissionData->nLevelStarCount, -1);

    h->nMissionID = 4;
    h->chooseMissionRecord();
    EXPECT_EQ(h->pMissionData->nMissionType, MT_Collection);
    EXPECT_EQ(h->pMissionData->nTargetCount, 75);
    EXPECT_FALSE(h->pMissionData->bIsAiPlayerNeed);
    EXPECT_EQ(h->pKrxZoneData.nPathID, 15);
}

TEST_F(GameScene, TheMapShowsEachLevelsKind) {
    const int looks[][2] = {{0, 4}, {1, 6},  {2, 5},  {3, 4},  {4, 0},  {5, 6},     {6, 4},  {7, 5},
                            {9, 7}, {10, 3}, {13, 2}, {12, 0}, {35, 7}, {2035, -1}, {-1, -1}};
    for (const auto& [level, look] : looks) EXPECT_EQ(h->pGetMissionInfo(level), look) << level;
}

TEST(SpeedFactor, RetriesBeyondTheThirdLowerItByAtMostAQuarter) {
    const struct {
        int retries;
        float factor;
        float expected;
    } cases[] = {{2, 1.5f, 1.5f}, {3, 1.5f, 1.2f}, {8, 1.0f, 0.75f}, {20, 1.0f, 0.75f}, {20, 0.7f, 0.6f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(KRX_Hero::Mission_Spd_Adjustments_DecOnRetry(c.retries, c.factor), c.expected) << c.retries;
}
