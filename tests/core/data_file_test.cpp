/*
 * Checks how the game's text data becomes records, and the fixed tables beside it. KRX_FileReading
 * cuts a text into six counted sections and leaves them in static members, KRX_DataRow splits a
 * row into columns and reads numbers, and KRX_DataTables fills hero and robber records from rows.
 * Errors carry the line, and for a bad number the column, in an EngineError, so tests that expect
 * one call throwOnFail first. No engine is started.
 */
#include <gtest/gtest.h>

#include "core/data_row.h"
#include "core/data_tables.h"
#include "core/file_reading.h"
#include "engine/engine.h"

namespace {

// Six sections; comments, empty lines and carriage returns between rows; a line of blanks is a row.
const char* kFixture =
    "// objects\r\n"
    "2\r\n"
    "0~100~0~Barrel\r\n"
    "// between rows\r\n"
    "\r\n"
    "0~101~0~Crate\r\n"
    "1\n"
    "   \n"
    "0\n"
    "// store\n"
    "1\n"
    "coins_1~~Title~Desc~0.99~coin~0~1\n"
    "0\n"
    "0\n";

// Returns the message the reader stops with, or an empty string if it accepts the text.
std::string failureOf(const std::string& text) {
    eng::throwOnFail();
    try {
        KRX_FileReading reading(text);
    } catch (const eng::EngineError& e) {
        return e.message;
    }
    return {};
}

}  // namespace

TEST(GameDataFile, SplitsSixSectionsSkippingCommentsAndEmptyLines) {
    // The object itself isn't used again: constructing it fills the static members checked below.
    KRX_FileReading reading(kFixture);
    ASSERT_EQ(KRX_FileReading::nobjLen, 2);
    EXPECT_EQ(KRX_FileReading::data[1], "0~101~0~Crate");
    EXPECT_EQ(KRX_FileReading::lineOf(KRX_FileReading::Sec_Objects, 1), 6);
    ASSERT_EQ(KRX_FileReading::nAIPlayerCount, 1);
    EXPECT_EQ(KRX_FileReading::AIPlayerData[0], "   ");
    EXPECT_EQ(KRX_FileReading::nHeroTotCount, 0);
    EXPECT_TRUE(KRX_FileReading::HeroDatas.empty());
    EXPECT_EQ(KRX_FileReading::nPurchaseItemsCount_store, 1);
    EXPECT_EQ(KRX_FileReading::nPurchaseItemsCount_Free, 0);
}

TEST(GameDataFile, ABadCountOrAShortFileStopsWithTheLine) {
    EXPECT_EQ(failureOf("// heading\n2x\n"), "Info/objDetails line 2: \"2x\" is not a row count");
    EXPECT_EQ(failureOf("1\na\n3\nb\n"),
              "Info/objDetails line 3: the section counted 3 rows but the file ends after 1");
    // Five zero counts make five empty sections, so the sixth has no line to point to.
    EXPECT_EQ(failureOf("0\n0\n0\n0\n0\n"), "Info/objDetails: a section is missing at the end of the file");
}

// Unlike the sectioned reader, this one keeps empty lines. A line end at the very end adds no
// extra line.
TEST(TextAssetLines, KeepEmptyLinesAndDropLineEnds) {
    EXPECT_EQ(KRX_File::splitLines("1.5\r\n\r\n2\n3"), (std::vector<std::string>{"1.5", "", "2", "3"}));
    EXPECT_EQ(KRX_File::splitLines("a\n"), (std::vector<std::string>{"a"}));
}

TEST(DataRows, KeepEmptyColumnsAndReadNumbersWithAPoint) {
    // The separator at the end yields a fourth, empty column, so later columns keep their
    // positions when a value is left blank.
    EXPECT_EQ(KRX_DataRow::split("a~~b~", '~'), (std::vector<std::string>{"a", "", "b", ""}));
    float f = 0;
    EXPECT_TRUE(KRX_DataRow::parseFloat("3.45", f));
    EXPECT_FLOAT_EQ(f, 3.45f);
    EXPECT_FALSE(KRX_DataRow::parseFloat("3,45", f));
    int i = 0;
    EXPECT_TRUE(KRX_DataRow::parseInt(" 12 ", i));
    EXPECT_FALSE(KRX_DataRow::parseInt("12.0", i));
}

TEST(DataTables, HeroAndRobberRowsFillTheirRecords) {
    // The last argument is the row's line in the file, used in error messages.
    KRX_HeroData h = KRX_DataTables::parseHeroRow("3~Milo~3.4~2.9~4.6~0.2~0.006~0.12~0.18~0.5", 40);
    EXPECT_EQ(h.nIndex, 3);
    EXPECT_EQ(h.Name, "Milo");
    EXPECT_FLOAT_EQ(h.MaxSpeed, 4.6f);
    EXPECT_FLOAT_EQ(h.EnergyDeAccelerationFactorPerSecond, 0.006f);
    EXPECT_FLOAT_EQ(h.prevSpdProPortion, 0.5f);

    KRX_AIPlayerData r = KRX_DataTables::parseRobberRow(
        "0~Slick~40~3.4~2.9~4.6~0.2~0.02~0.1~0.2~0.001~0.5~4~30~60~50-40-30~30~1~50~90~100~1~1", 20);
    EXPECT_EQ(r.Name, "Slick");
    EXPECT_EQ(r.nIntelligence, 40);
    EXPECT_FLOAT_EQ(r.fChasingRadius, 4.0f);
    EXPECT_EQ(r.StaticObjPlacingArrStrting, "50-40-30");  // parsed only when the robber is chosen
    // None of the row's 23 columns holds this text; it is the record's own default.
    EXPECT_EQ(r.EnergyPickingProbString, "0-0-0-0-0");
    EXPECT_EQ(r.nSplpowers_Negative_AdjFactor, 1);
}

TEST(DataTables, AMalformedRowStopsWithItsLineAndColumn) {
    eng::throwOnFail();
    try {
        KRX_DataTables::parseHeroRow("3~Milo~fast~2.9~4.6~0.2~0.006~0.12~0.18~0.5", 41);
        // Reached only if the bad row was accepted.
        FAIL();
    } catch (const eng::EngineError& e) {
        // Columns count from 0, so "fast", the third value, is column 2.
        EXPECT_EQ(e.message, "Info/objDetails line 41: column 2 is not a number: \"fast\"");
    }
    try {
        KRX_DataTables::parseRobberRow("0~Slick~40", 22);
        FAIL();
    } catch (const eng::EngineError& e) {
        EXPECT_EQ(e.message, "Info/objDetails line 22: 3 columns where 23 are needed");
    }
}

TEST(DataTables, ZonesCoverEveryStreetButTheIntroOnceEachWay) {
    auto zones = KRX_DataTables::startZones();
    ASSERT_EQ(zones.size(), 5u);
    EXPECT_EQ(zones[1].size(), 6u);
    EXPECT_EQ(zones[2].size(), 20u);
    // Counts each street once per direction, with bIsReverse as the second index. A duplicate
    // shows as 2 and a gap as 0.
    int seen[30][2] = {};
    for (auto& zone : zones)
        for (auto& z : zone) ++seen[z.nPathID][z.bIsReverse];
    for (int s = 0; s < 30; ++s)
        for (int dir = 0; dir < 2; ++dir) EXPECT_EQ(seen[s][dir], s == 28 ? 0 : 1) << s << " " << dir;
}

TEST(DataTables, PredefinedLevelsHoldEachModeAndBaseOnce) {
    int seen[6][5] = {};
    // Levels 5 to 34 are 30 entries for 6 modes times 5 bases, so a repeated pair would leave
    // another at 0. Level 4 holds -1 for both and can't be used as an index here.
    for (int level = 5; level < 35; ++level) {
        auto [mode, base] = KRX_DataTables::kPredefinedMissionLevels[level];
        ++seen[mode][base];
    }
    for (auto& row : seen)
        for (int n : row) EXPECT_EQ(n, 1);
    EXPECT_EQ(KRX_DataTables::kPredefinedMissionLevels[4], (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(KRX_DataTables::kWantedThrowCount[8], 15);
    EXPECT_EQ(KRX_DataTables::kWantedThrowCount[9], 12);
}
