/*
 * Turns the raw hero and robber rows into records and supplies the fixed tables for start zones,
 * missions and daily challenges. The two row loaders read static lists of KRX_FileReading, so a
 * KRX_FileReading must have been constructed before they run. Each loader parses its rows in file
 * order, then compares the total with the count the game is built for and fails on a mismatch. The
 * remaining loaders copy built-in tables into the controller and need no file.
 */
#include "core/data_tables.h"

#include "core/constants.h"
#include "core/data_row.h"
#include "core/file_reading.h"
#include "core/hero.h"

namespace KRX_DataTables {

// Columns go to the constructor by position, so reordering them in the file or in KRX_HeroData
// means changing this call too.
KRX_HeroData parseHeroRow(const std::string& row, int line) {
    // The minimum of 10 covers the highest index read below, 9; raise it together with any new
    // column.
    KRX_DataRow r(row, '~', KRX_FileReading::kDataFile, line, 10);
    return KRX_HeroData(r.integer(0), r.text(1), r.number(2), r.number(3), r.number(4), r.number(5), r.number(6),
                        r.number(7), r.number(8), r.number(9));
}

// As with the hero rows, position alone decides the field: columns 0 to 22 are read in sequence,
// which is why 23 is the minimum. Columns 1 and 15 stay text, the others must be numbers.
KRX_AIPlayerData parseRobberRow(const std::string& row, int line) {
    KRX_DataRow r(row, '~', KRX_FileReading::kDataFile, line, 23);
    KRX_AIPlayerData d;
    d.nIndex = r.integer(0);
    d.Name = r.text(1);
    d.nIntelligence = r.integer(2);
    d.BaseSpeed = r.number(3);
    d.MinSpeed = r.number(4);
    d.MaxSpeed = r.number(5);
    d.SpdAccelerationFactor = r.number(6);
    d.SpdDeAccelerationFactorPerSecond = r.number(7);
    d.EnergyDecMinValue = r.number(8);
    d.EnergyDecMaxVal = r.number(9);
    d.EnergyIncValWhileNotInVisible = r.number(10);
    d.prevSpdProPortion = r.number(11);
    d.fChasingRadius = r.number(12);
    d.fChasingTime = r.number(13);
    d.nStaticObjEnableDisableinPathVal = r.integer(14);
    d.StaticObjPlacingArrStrting = r.text(15);
    d.DynamicObj_Placing_Prob = r.integer(16);
    d.DynamicObj_Kick_Throw_AdjFactor = r.number(17);
    d.nVehicle_Sel_Prob = r.integer(18);
    d.nSurpriseAi_Sel_Prob = r.integer(19);
    d.nSplpowers_Placing_Prob = r.integer(20);
    d.nSplpowers_Positive_AdjFactor = r.integer(21);
    d.nSplpowers_Negative_AdjFactor = r.integer(22);
    return d;
}

// The outer index is the zone, and the five zones hold 11, 6, 20, 6 and 15 starts. Each number and
// flag pair occurs exactly once in the whole table, but the two flags of one number may sit in
// different zones: 15 is in the first zone with F and in the second with R.
std::vector<std::vector<KRX_ZoneData>> startZones() {
    constexpr bool F = false, R = true;
    return {
        {{29, F}, {29, R}, {2, F}, {2, R}, {3, R}, {13, F}, {13, R}, {14, F}, {14, R}, {15, F}, {22, F}},
        {{15, R}, {19, F}, {19, R}, {4, R}, {17, R}, {16, R}},
        {{23, F}, {10, F}, {10, R}, {11, F}, {11, R}, {12, F}, {12, R}, {6, F},  {6, R},  {7, F},
         {7, R},  {0, F},  {0, R},  {1, R},  {16, F}, {17, F}, {18, F}, {22, R}, {24, F}, {24, R}},
        {{1, F}, {3, F}, {5, F}, {18, R}, {20, F}, {20, R}},
        {{25, F},
         {25, R},
         {26, F},
         {26, R},
         {27, F},
         {27, R},
         {5, R},
         {4, F},
         {8, F},
         {8, R},
         {9, F},
         {9, R},
         {21, F},
         {21, R},
         {23, R}},
    };
}

// The row index is the level number, so the order matters: level 6 holds {2, 3}, mode 2 with base
// level 3. Levels 5 to 34 use each pairing of modes 0 to 5 with base levels 0 to 4 exactly once.
const std::array<std::array<int, 2>, 35> kPredefinedMissionLevels = {{
    {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},  // the tutorial levels
    {1, 0},   {2, 3},   {1, 2},   {0, 2},   {1, 4},    //
    {3, 0},   {3, 1},   {5, 0},   {4, 0},   {4, 1},    //
    {0, 0},   {2, 1},   {3, 2},   {1, 1},   {5, 1},    //
    {4, 2},   {2, 4},   {0, 4},   {3, 3},   {5, 2},    //
    {2, 2},   {0, 1},   {4, 3},   {5, 3},   {2, 0},    //
    {0, 3},   {4, 4},   {1, 3},   {3, 4},   {5, 4},
}};

const std::array<std::array<int, 2>, 5> kPredefinedDailyChallengeLevels = {{{1, 0}, {3, 1}, {1, 4}, {0, 1}, {2, 4}}};

}  // namespace KRX_DataTables

void KRX_Hero::loadPredefinedMissionLevelInfo() {
    nPreDefinedMissionLevelInfo = KRX_DataTables::kPredefinedMissionLevels;
    nPreDefinedLevelInfo_DailyChallenge = KRX_DataTables::kPredefinedDailyChallengeLevels;
}

void KRX_Hero::HeroDataSelection() {
    pHeroData.clear();
    for (int i = 0; i < KRX_FileReading::nHeroTotCount; ++i)
        pHeroData.push_back(KRX_DataTables::parseHeroRow(KRX_FileReading::HeroDatas[i],
                                                         KRX_FileReading::lineOf(KRX_FileReading::Sec_Heroes, i)));
    // Checked after the loop, so a malformed row is reported by its line before a wrong total is.
    if (int(pHeroData.size()) != KRX_DataTables::kHeroCount)
        eng::failf("{}: the hero section holds {} heroes where {} are played", KRX_FileReading::kDataFile,
                   pHeroData.size(), KRX_DataTables::kHeroCount);
    // The selection goes back to hero 0 only once the table is complete.
    nHeroIndex = 0;
    HeroParametersSel();
}

void KRX_Hero::AIPlayerDataSelfrmFile() {
    pAIPlayerData.clear();
    for (int i = 0; i < KRX_FileReading::nAIPlayerCount; ++i)
        pAIPlayerData.push_back(KRX_DataTables::parseRobberRow(
            KRX_FileReading::AIPlayerData[i], KRX_FileReading::lineOf(KRX_FileReading::Sec_Robbers, i)));
    // The hit tables and the catch records hold exactly one entry per robber.
    if (int(pAIPlayerData.size()) != KRX_DataTables::kRobberCount)
        eng::failf("{}: the robber section holds {} robbers where {} are chased", KRX_FileReading::kDataFile,
                   pAIPlayerData.size(), KRX_DataTables::kRobberCount);
    // Assigning replaces the old contents, so a repeated load does not lengthen the lists. The
    // position is the robber's: the first one takes 3 kicks or 2 throws.
    KRX_Constants::Wanted_Kick_Count.assign(KRX_DataTables::kWantedKickCount.begin(),
                                            KRX_DataTables::kWantedKickCount.end());
    KRX_Constants::Wanted_Throw_Count.assign(KRX_DataTables::kWantedThrowCount.begin(),
                                             KRX_DataTables::kWantedThrowCount.end());
}

void KRX_Hero::Load_ZoneDatas() {
    ZoneData = KRX_DataTables::startZones();
}
