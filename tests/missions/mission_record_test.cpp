// The mission record's stored form and its multi-collection table.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "missions/level_generator.h"
#include "missions/missions.h"

namespace {

// Every field set to a value that differs from its start value and from its neighbours.
KRX_Missions fullRecord() {
    KRX_Missions m;
    m.nMissionType = MT_MultipleCollection;
    m.nCollectionInnerItemType = 4;
    m.nTargetCount = 27;
    m.nHeroIdx = 2;
    m.bIsAiPlayerNeed = true;
    m.nAIplayerIdx = 6;
    m.nStaticObjEnablingInPathVal = 3;
    m.StaticObjPlacingDifficulty = 41;
    m.nDynamicObjPlacingProb = 17;
    m.fMinDistBtwCollectionObj = 4.75f;
    m.nCollectionItemPlacingProb = 63;
    m.fBringBackitem_AbsDistfrmStrt = 120;
    m.nCatchingInnerItemType = CT_Dist;
    m.nChallengesInnerItemType = CT_Slide;
    m.nChallengeItem_BaseProb = 11;
    m.nChallengeItem_DiffProb = -3;
    m.WordTobeFind = "ROOK";
    m.nWF_OringinalCharPlacingProb = 55;
    m.nWF_NoOfCharPer_20Meters = 2;
    m.nSurpriseplayerProb = 9;
    m.nSplPowersProb = 13;
    m.nVehicleProb = 21;
    m.nKickThrowAdjVal = 0.3f;
    m.nSpl_Pos_AdjVal = 70;
    m.nSpl_Neg_AdjVal = 30;
    m.nCoinPlacingProb = 88;
    m.nZoneID = 4;
    m.nStartPathID = 57;
    m.nStartPointID = 12;
    m.bTravRev = true;
    // The table conversions go by this count, not by what the rows hold, so it has to match the
    // two rows filled below. The string form of the table stays unset here; a test that needs it
    // calls ConvertArrayToString first.
    m.nNumOfMultipleCollection = 2;
    m.nMultipleCollectionDatas[0] = {3, 50, 4, 4, 70};
    m.nMultipleCollectionDatas[1] = {5, 50, 3, 3, 65};
    m.nRetryCount = 5;
    m.nLevelStarCount = -1;
    m.nLevelScore = 123456;
    m.fCollectionItem_MissingProb = 0.12f;
    m.fChallengeCrossedProb = 0.29f;
    m.spdFactor = 0.85f;
    m.HeroStartEnergy = 75;
    m.EnemyStartEnergy = 60;
    m.AIEndIdx = 8;
    m.incrementData = "1/0/1/0";
    m.nBaseLevelIdx = 3;
    m.nBringBackItemInnerType = Torc;
    return m;
}

// Uses EXPECT rather than ASSERT, so one run reports every field that differs. A field added to
// the record needs a line here, a value in fullRecord and a name in the list of stored keys, or
// its loss goes unnoticed.
void expectSameRecord(const KRX_Missions& a, const KRX_Missions& b) {
    EXPECT_EQ(a.nMissionType, b.nMissionType);
    EXPECT_EQ(a.nCollectionInnerItemType, b.nCollectionInnerItemType);
    EXPECT_EQ(a.nTargetCount, b.nTargetCount);
    EXPECT_EQ(a.nHeroIdx, b.nHeroIdx);
    EXPECT_EQ(a.bIsAiPlayerNeed, b.bIsAiPlayerNeed);
    EXPECT_EQ(a.nAIplayerIdx, b.nAIplayerIdx);
    EXPECT_EQ(a.nStaticObjEnablingInPathVal, b.nStaticObjEnablingInPathVal);
    EXPECT_EQ(a.StaticObjPlacingDifficulty, b.StaticObjPlacingDifficulty);
    EXPECT_EQ(a.nDynamicObjPlacingProb, b.nDynamicObjPlacingProb);
    // Floats are compared exactly, here and below: the stored text has to give back the very same
    // float, not one close to it.
    EXPECT_EQ(a.fMinDistBtwCollectionObj, b.fMinDistBtwCollectionObj);
    EXPECT_EQ(a.nCollectionItemPlacingProb, b.nCollectionItemPlacingProb);
    EXPECT_EQ(a.fBringBackitem_AbsDistfrmStrt, b.fBringBackitem_AbsDistfrmStrt);
    EXPECT_EQ(a.nCatchingInnerItemType, b.nCatchingInnerItemType);
    EXPECT_EQ(a.nChallengesInnerItemType, b.nChallengesInnerItemType);
    EXPECT_EQ(a.nChallengeItem_BaseProb, b.nChallengeItem_BaseProb);
    EXPECT_EQ(a.nChallengeItem_DiffProb, b.nChallengeItem_DiffProb);
    EXPECT_EQ(a.WordTobeFind, b.WordTobeFind);
    EXPECT_EQ(a.nWF_OringinalCharPlacingProb, b.nWF_OringinalCharPlacingProb);
    EXPECT_EQ(a.nWF_NoOfCharPer_20Meters, b.nWF_NoOfCharPer_20Meters);
    EXPECT_EQ(a.nSurpriseplayerProb, b.nSurpriseplayerProb);
    EXPECT_EQ(a.nSplPowersProb, b.nSplPowersProb);
    EXPECT_EQ(a.nVehicleProb, b.nVehicleProb);
    EXPECT_EQ(a.nKickThrowAdjVal, b.nKickThrowAdjVal);
    EXPECT_EQ(a.nSpl_Pos_AdjVal, b.nSpl_Pos_AdjVal);
    EXPECT_EQ(a.nSpl_Neg_AdjVal, b.nSpl_Neg_AdjVal);
    EXPECT_EQ(a.nCoinPlacingProb, b.nCoinPlacingProb);
    EXPECT_EQ(a.nZoneID, b.nZoneID);
    EXPECT_EQ(a.nStartPathID, b.nStartPathID);
    EXPECT_EQ(a.nStartPointID, b.nStartPointID);
    EXPECT_EQ(a.bTravRev, b.bTravRev);
    EXPECT_EQ(a.nNumOfMultipleCollection, b.nNumOfMultipleCollection);
    // Compares the whole table, rows beyond the count in use included, while the next line
    // compares its string form.
    EXPECT_EQ(a.nMultipleCollectionDatas, b.nMultipleCollectionDatas);
    EXPECT_EQ(a.pMultipleCollectionDatasString, b.pMultipleCollectionDatasString);
    EXPECT_EQ(a.nRetryCount, b.nRetryCount);
    EXPECT_EQ(a.nLevelStarCount, b.nLevelStarCount);
    EXPECT_EQ(a.nLevelScore, b.nLevelScore);
    EXPECT_EQ(a.fCollectionItem_MissingProb, b.fCollectionItem_MissingProb);
    EXPECT_EQ(a.fChallengeCrossedProb, b.fChallengeCrossedProb);
    EXPECT_EQ(a.spdFactor, b.spdFactor);
    EXPECT_EQ(a.HeroStartEnergy, b.HeroStartEnergy);
    EXPECT_EQ(a.EnemyStartEnergy, b.EnemyStartEnergy);
    EXPECT_EQ(a.AIEndIdx, b.AIEndIdx);
    EXPECT_EQ(a.incrementData, b.incrementData);
    EXPECT_EQ(a.nBaseLevelIdx, b.nBaseLevelIdx);
    EXPECT_EQ(a.nBringBackItemInnerType, b.nBringBackItemInnerType);
}

}  // namespace

// The table travels in three steps: ConvertArrayToString writes it into the record's string,
// toJson and fromJson carry that string, and GetArrayFromString fills the table of the record read
// back.
TEST(MissionRecord, AStoredRecordComesBackEqualInEveryFieldAndItsTable) {
    KRX_LevelGenerator generator;
    KRX_Missions original = fullRecord();
    // Has to come before toJson, because the stored object carries the rows only through this
    // string. It changes the original itself, so the string can be compared at the end as well.
    generator.ConvertArrayToString(original);

    auto stored = KRX_Missions::fromJson(original.toJson());
    // ASSERT ends the test here when nothing was read, since the lines below dereference the
    // optional.
    ASSERT_TRUE(stored.has_value());
    // Until this call the record read back has the count and the string but not the rows.
    generator.GetArrayFromString(*stored);
    expectSameRecord(original, *stored);
}

TEST(MissionRecord, TheStoredObjectNamesEveryFieldInOrderAndLeavesTheTableOut) {
    // The list follows the stored order, not the alphabet. The table's string form is in it,
    // between the row count and the retry count, while nMultipleCollectionDatas itself must not
    // appear.
    const std::vector<std::string> expected = {"nMissionType",
                                               "nCollectionInnerItemType",
                                               "nTargetCount",
                                               "nHeroIdx",
                                               "bIsAiPlayerNeed",
                                               "nAIplayerIdx",
                                               "nStaticObjEnablingInPathVal",
                                               "StaticObjPlacingDifficulty",
                                               "nDynamicObjPlacingProb",
                                               "fMinDistBtwCollectionObj",
                                               "nCollectionItemPlacingProb",
                                               "fBringBackitem_AbsDistfrmStrt",
                                               "nCatchingInnerItemType",
                                               "nChallengesInnerItemType",
                                               "nChallengeItem_BaseProb",
                                               "nChallengeItem_DiffProb",
                                               "WordTobeFind",
                                               "nWF_OringinalCharPlacingProb",
                                               "nWF_NoOfCharPer_20Meters",
                                               "nSurpriseplayerProb",
                                               "nSplPowersProb",
                                               "nVehicleProb",
                                               "nKickThrowAdjVal",
                                               "nSpl_Pos_AdjVal",
                                               "nSpl_Neg_AdjVal",
                                               "nCoinPlacingProb",
                                               "nZoneID",
                                               "nStartPathID",
                                               "nStartPointID",
                                               "bTravRev",
                                               "nNumOfMultipleCollection",
                                               "pMultipleCollectionDatasString",
                                               "nRetryCount",
                                               "nLevelStarCount",
                                               "nLevelScore",
                                               "fCollectionItem_MissingProb",
                                               "fChallengeCrossedProb",
                                               "spdFactor",
                                               "HeroStartEnergy",
                                               "EnemyStartEnergy",
                                               "AIEndIdx",
                                               "incrementData",
                                               "nBaseLevelIdx",
                                               "nBringBackItemInnerType"};

    // ordered_json keeps the keys as they stand in the text; plain nlohmann::json would sort them
    // by name and the order could not be checked.
    auto json = nlohmann::ordered_json::parse(fullRecord().toJson());
    std::vector<std::string> keys;
    for (auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, expected);

    // Floats are stored as written, booleans as booleans, so other readers of a slot see plain values.
    EXPECT_EQ(json["fCollectionItem_MissingProb"].dump(), "0.12");
    EXPECT_EQ(json["bTravRev"].dump(), "true");
}

TEST(MissionRecord, DamagedMembersKeepTheirStartValuesAndSpareTheOthers) {
    struct Case {
        const char* member;
        // JSON text, parsed before it is put into the record: "7" becomes a number and
        // "\"twelve\"" a string.
        const char* badValue;
    };
    // Covers a wrong type for whole numbers, booleans, texts and floats, and also numbers of the
    // right kind with an unusable value: 3.5 is not whole, 4294967296 is 2 to the power of 32 and
    // needs more than 32 bits, and row counts of 7 and -1 are refused although both are plain
    // integers.
    const Case cases[] = {
        {"nTargetCount", "\"twelve\""},
        {"nZoneID", "3.5"},
        {"nLevelScore", "4294967296"},
        {"bTravRev", "1"},
        {"WordTobeFind", "7"},
        {"spdFactor", "null"},
        {"nNumOfMultipleCollection", "7"},
        {"incrementData", "[0,1]"},
        {"nNumOfMultipleCollection", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.badValue);
        // Each case starts from a fresh record, so exactly one member is damaged at a time.
        auto json = nlohmann::ordered_json::parse(fullRecord().toJson());
        // Replaces the value under an existing key; the other members stay as they were written.
        json[c.member] = nlohmann::ordered_json::parse(c.badValue);

        // One bad member must not cost the whole record: fromJson still has to return a value.
        auto read = KRX_Missions::fromJson(json.dump());
        ASSERT_TRUE(read.has_value());
        // The damaged member is back at its start value, every other one as stored.
        nlohmann::ordered_json start = nlohmann::ordered_json::parse(KRX_Missions{}.toJson());
        // Writing the record out again lets the loop compare all stored members by name, without a
        // list of fields. With nZoneID damaged, for example, nZoneID is checked against the
        // default record and every other key against the stored text.
        auto back = nlohmann::ordered_json::parse(read->toJson());
        for (auto& [key, value] : back.items()) {
            EXPECT_EQ(value, key == c.member ? start[key] : json[key]) << key;
        }
    }
}

TEST(MissionRecord, APartialObjectFillsOnlyItsMembers) {
    // The unknown member must be passed over without making the read fail.
    auto read = KRX_Missions::fromJson(R"({"nMissionType":3,"WordTobeFind":"VEXO","unknownMember":5})");
    ASSERT_TRUE(read.has_value());
    // A default record supplies the expected start values, so the members absent from the text are
    // checked too.
    KRX_Missions expected;
    expected.nMissionType = 3;
    expected.WordTobeFind = "VEXO";
    expectSameRecord(expected, *read);
}

TEST(MissionRecord, TextThatIsNoObjectGivesNoRecord) {
    // The first three texts are not valid JSON: an empty one, a misspelt null and an object
    // without its closing brace. The last three parse well but are not objects. The result has to
    // be an empty optional in each case; an exception would end the test at that text.
    for (const char* text : {"", "Null", "{\"nMissionType\":3", "[1,2]", "null", "12"}) {
        EXPECT_FALSE(KRX_Missions::fromJson(text).has_value()) << text;
    }
}

TEST(MultipleCollectionTable, WritesTheRowsInUseEachCellFollowedByADash) {
    KRX_LevelGenerator generator;
    KRX_Missions m = fullRecord();
    // This third row is filled but lies beyond the count of 2, so none of its cells may show up in
    // the string.
    m.nMultipleCollectionDatas[2] = {7, 9, 9, 9, 9};
    generator.ConvertArrayToString(m);
    // Two rows of five cells give ten numbers and ten dashes, the last dash standing at the very
    // end. The reader needs that one too.
    EXPECT_EQ(m.pMultipleCollectionDatasString, "3-50-4-4-70-5-50-3-3-65-");

    KRX_Missions fresh;
    // The reader takes the number of rows from the record, so the count has to be set before
    // GetArrayFromString.
    fresh.nNumOfMultipleCollection = 2;
    fresh.pMultipleCollectionDatasString = m.pMultipleCollectionDatasString;
    generator.GetArrayFromString(fresh);
    EXPECT_EQ(fresh.nMultipleCollectionDatas[0], (std::vector<int>{3, 50, 4, 4, 70}));
    EXPECT_EQ(fresh.nMultipleCollectionDatas[1], (std::vector<int>{5, 50, 3, 3, 65}));
    EXPECT_EQ(fresh.nMultipleCollectionDatas[2], (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(MultipleCollectionTable, NoRowsInUseWriteNothingAndReadingTouchesNoCell) {
    KRX_LevelGenerator generator;
    KRX_Missions m = fullRecord();
    // Only the count is cleared. The rows keep their numbers, which lets the test see that neither
    // call uses or wipes them.
    m.nNumOfMultipleCollection = 0;
    generator.ConvertArrayToString(m);
    EXPECT_EQ(m.pMultipleCollectionDatasString, "");

    auto before = m.nMultipleCollectionDatas;
    generator.GetArrayFromString(m);
    EXPECT_EQ(m.nMultipleCollectionDatas, before);
}

// The dash is both separator and minus sign: this row is written as "-1-50--1-4-70-". A dash where
// a cell begins belongs to the number, and the one after the digits ends the cell; splitting at
// every dash would break the row apart.
TEST(MultipleCollectionTable, ANegativeCellReadsBackWhole) {
    KRX_LevelGenerator generator;
    KRX_Missions m;
    m.nNumOfMultipleCollection = 1;
    m.nMultipleCollectionDatas[0] = {-1, 50, -1, 4, 70};
    generator.ConvertArrayToString(m);
    KRX_Missions back;
    back.nNumOfMultipleCollection = 1;
    back.pMultipleCollectionDatasString = m.pMultipleCollectionDatasString;
    generator.GetArrayFromString(back);
    EXPECT_EQ(back.nMultipleCollectionDatas[0], m.nMultipleCollectionDatas[0]);
}

TEST(MultipleCollectionTable, AShortOrGarbledTextZeroesTheCellsItCannotFill) {
    struct Case {
        const char* text;
        std::vector<int> row1;
    };
    // The first text stops after seven cells, so the last three become 0. In the second, reading
    // ends at the x, and the 3, 3 and 65 behind it are not used either. In the third, the final 65
    // lacks its closing dash and does not count, which leaves 0.
    const Case cases[] = {
        {"3-50-4-4-70-5-50-", {5, 50, 0, 0, 0}},
        {"3-50-4-4-70-5-x-3-3-65-", {5, 0, 0, 0, 0}},
        {"3-50-4-4-70-5-50-3-3-65", {5, 50, 3, 3, 0}},
    };
    KRX_LevelGenerator generator;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KRX_Missions m;
        m.nNumOfMultipleCollection = 2;
        // Filled with nines so that a cell left alone can be told from one set to 0.
        m.nMultipleCollectionDatas[1] = {9, 9, 9, 9, 9};
        // Lies beyond the count of 2 and must keep its eights, even when the text runs short.
        m.nMultipleCollectionDatas[2] = {8, 8, 8, 8, 8};
        m.pMultipleCollectionDatasString = c.text;
        generator.GetArrayFromString(m);
        EXPECT_EQ(m.nMultipleCollectionDatas[0], (std::vector<int>{3, 50, 4, 4, 70}));
        EXPECT_EQ(m.nMultipleCollectionDatas[1], c.row1);
        EXPECT_EQ(m.nMultipleCollectionDatas[2], (std::vector<int>{8, 8, 8, 8, 8}));
    }
}

TEST(MissionRecord, FloatFieldsGoBackToTheTablesWithoutLosingAStep) {
    struct Case {
        float field;
        int scale;
        int whole;
    };
    // A float often lies just beside its decimal: 0.29f is about 0.28999999, so its exact product
    // with 100 is just under 29, and cutting off the fraction would give 28. The negative case
    // needs rounding that works below zero as well: adding a half to -5 and cutting off would give
    // -4.
    const Case cases[] = {{0.12f, 100, 12},  {0.29f, 100, 29}, {0.07f, 100, 7},
                          {-0.05f, 100, -5}, {0.3f, 10, 3},    {0.0f, 100, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(KRX_Missions::tableValue(c.field, c.scale), c.whole) << c.field << " x " << c.scale;
    }
}
