// The mission generator: its tables, the starter levels, generated levels growing through their slots,
// the weighted level codes and the built-in code table.

#include <map>
#include <set>

#include "../core/core_fixture.h"
#include "core/constants.h"
#include "core/preference.h"
#include "missions/level_generator.h"
#include "missions/missions.h"

namespace {

// Shared ground for the tests that need saved state. The generator keeps each pair's record as
// JSON in the preferences, so a test can store a hand-made record with storeSlot and have the next
// LevelGenerationDatas call carry on from it, or look with readSlot at what a call left behind.
class Generator : public coretest::CoreTest {
protected:
    void SetUp() override { start(); }
    KRX_LevelGenerator gen;
    KRX_Preference& pref() { return *KRX_Preference::getInstance(); }
    std::string slot(int mode, int base) {
        return KRX_LevelGenerator::slotKey(KRX_Constants::playerPref_LevelGeneration, mode, base);
    }
    void storeSlot(int mode, int base, const KRX_Missions& m) { pref()._Set(slot(mode, base), m.toJson()); }
    // An absent slot is read as the text "Null". If no record comes out, the expectation fails but
    // the test runs on with a default record, so the empty optional is not dereferenced.
    KRX_Missions readSlot(int mode, int base) {
        auto m = KRX_Missions::fromJson(pref()._Get(slot(mode, base), std::string("Null")));
        EXPECT_TRUE(m);
        return m.value_or(KRX_Missions{});
    }
};

// Counts the raises done in the current cycle: "1/1/0/0" gives 2, as the slashes and zeros add
// nothing.
int setFlags(const std::string& flags) {
    int n = 0;
    for (char c : flags) n += c == '1';
    return n;
}

// What every record of a pair must hold, however it was made.
void expectPlayable(const KRX_Missions& m, int mode, int base) {
    SCOPED_TRACE(testing::Message() << "mode " << mode << " base " << base);
    EXPECT_EQ(m.nMissionType, mode);
    EXPECT_EQ(m.nBaseLevelIdx, base);
    EXPECT_GE(m.nZoneID, 0);
    EXPECT_LE(m.nZoneID, 4);
    EXPECT_GT(m.nDynamicObjPlacingProb, 0);
    EXPECT_GE(m.nBringBackItemInnerType, Hat);
    EXPECT_LE(m.nBringBackItemInnerType, Necklace);
    // Catching needs a robber on every base, challenges on bases 0 to 3 only; base 4 is the one
    // with jumps and slides.
    EXPECT_EQ(m.bIsAiPlayerNeed, mode == MT_Catching || (mode == MT_Challenges && base != 4));
    if (mode == MT_Challenges || mode == MT_Catching) {
        EXPECT_GT(m.nKickThrowAdjVal, 0);
    }
    if (mode == MT_Challenges) {
        EXPECT_GE(m.nChallengesInnerItemType, CT_Kick);
        EXPECT_LE(m.nChallengesInnerItemType, CT_Slide);
        EXPECT_GT(m.fChallengeCrossedProb, 0);
        EXPECT_GT(m.fCollectionItem_MissingProb, 0);
        EXPECT_GT(m.nTargetCount, 0);
    }
    if (mode == MT_WordFinding) {
        // The word grows with the base, from 3 letters on base 0 to 7 on base 4.
        EXPECT_EQ(m.WordTobeFind.size(), size_t(3 + base));
    } else {
        EXPECT_EQ(m.WordTobeFind, "Null");
    }
    if (mode == MT_Collection) {
        EXPECT_GT(m.nTargetCount, 0);
        // Comparing the two conditions checks both directions: bases 0 and 1 must have item type
        // 0, and the later bases must not.
        EXPECT_EQ(m.nCollectionInnerItemType == 0, base < 2);
        EXPECT_LE(m.nCollectionInnerItemType, 8);
    }
    if (mode == MT_MultipleCollection) {
        // These two assert rather than expect because the count is the bound for indexing the rows
        // below; a wrong one ends the check here.
        ASSERT_GE(m.nNumOfMultipleCollection, 2);
        ASSERT_LE(m.nNumOfMultipleCollection, 3);
        std::set<int> kinds;
        int chances = 0;
        for (int i = 0; i < m.nNumOfMultipleCollection; ++i) {
            const auto& row = m.nMultipleCollectionDatas[i];
            EXPECT_GE(row[MCD_ObjType], 1);
            EXPECT_LE(row[MCD_ObjType], 8);
            EXPECT_GT(row[MCD_Target], 0);
            kinds.insert(row[MCD_ObjType]);
            chances += row[MCD_ObjProb];
        }
        // The set drops duplicates, so its size matches the count only when no kind is asked for
        // twice.
        EXPECT_EQ(int(kinds.size()), m.nNumOfMultipleCollection);
        EXPECT_EQ(chances, 100);
    }
    if (mode == MT_BringBackHere) {
        EXPECT_GT(m.fBringBackitem_AbsDistfrmStrt, 0);
    }
}

}  // namespace

TEST(GeneratorTables, UnusedParametersNeverRiseAndNoCeilingLiesBelowItsRow) {
    for (int mode = 0; mode < kGeneratorModes; ++mode)
        for (int base = 0; base < kGeneratorBases; ++base)
            for (int p = 0; p < MP_Count; ++p) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " base " << base << " parameter " << p);
                const int value = kBaseTable[mode][base][p];
                // A base value of -1 marks a parameter the pair doesn't use. Its step must be 0,
                // or repeated raises would turn the marker into a real value.
                if (value == -1) {
                    EXPECT_EQ(kIncrementTable[mode][base][p], 0);
                }
                EXPECT_GE(kCeilingTable[mode][base][p], value);
                EXPECT_GE(kCeilingTable[mode][base][p], -1);
                // Steps may be negative, since the spare shares shrink as a pair gets harder.
                EXPECT_GE(kIncrementTable[mode][base][p], -5);
                EXPECT_LE(kIncrementTable[mode][base][p], 100);
            }
}

TEST_F(Generator, EveryPairSetsUpFromTheStartTheBaseAndAFewRaises) {
    for (int mode = 0; mode < kGeneratorModes; ++mode)
        for (int base = 0; base < kGeneratorBases; ++base) {
            expectPlayable(gen.StarterLevelDatas(0, mode, base), mode, base);
            // The first pass creates the slot from the base row, the next four set the four flags,
            // and the sixth begins a new cycle, so each stage of a slot's life is checked.
            for (int pass = 0; pass < 6; ++pass) expectPlayable(gen.LevelGenerationDatas(0, mode, base), mode, base);
        }
}

TEST_F(Generator, StarterLevelsFollowTheirRows) {
    // Level 12: two kinds from 1..4 and 5..8 with targets 3 and 2, the table string not written.
    for (int i = 0; i < 20; ++i) {
        KRX_Missions m = gen.StarterLevelDatas(12, 5, 0);
        EXPECT_LE(m.nMultipleCollectionDatas[0][MCD_ObjType], 4);
        EXPECT_GE(m.nMultipleCollectionDatas[1][MCD_ObjType], 5);
        EXPECT_EQ(m.nMultipleCollectionDatas[0][MCD_Target], 3);
        EXPECT_EQ(m.nMultipleCollectionDatas[1][MCD_Target], 2);
        EXPECT_TRUE(m.pMultipleCollectionDatasString.empty());
    }
    // Level 9 asks for jumps or slides, about half each, never the table's "both" value.
    std::map<int, int> kinds;
    // With an even pick, each kind comes about 100 times in 200 draws, with a spread of about 7,
    // so the bound of 60 leaves ample room for chance.
    for (int i = 0; i < 200; ++i) ++kinds[gen.StarterLevelDatas(9, 1, 4).nChallengesInnerItemType];
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_GT(kinds[CT_Jump], 60);
    EXPECT_GT(kinds[CT_Slide], 60);
    EXPECT_EQ(gen.StarterLevelDatas(15, 0, 0).nTargetCount, 100);
    EXPECT_EQ(gen.StarterLevelDatas(15, 0, 0).nCollectionInnerItemType, 0);
    // A mode of -1 comes from the level: level 10 is (2, 0).
    EXPECT_EQ(gen.StarterLevelDatas(10, -1, -1).nMissionType, MT_Catching);
}

TEST_F(Generator, WordsHaveTheAskedLengthAndOtherLengthsGetTheDefault) {
    // 2 and 10 lie just outside the supported lengths of 3 to 9.
    EXPECT_EQ(gen.selectWordsBasedGivenLength(2), "VEXO");
    EXPECT_EQ(gen.selectWordsBasedGivenLength(10), "VEXO");
    EXPECT_EQ(generatorWordList(3).size(), 94u);
    for (int n = 4; n <= 9; ++n) EXPECT_EQ(generatorWordList(n).size(), 140u);
    // The default word has four letters, so falling back to it at any other length would fail
    // here.
    for (int n = 3; n <= 9; ++n) EXPECT_EQ(gen.selectWordsBasedGivenLength(n).size(), size_t(n));
}

TEST_F(Generator, AGeneratedPairGrowsOneStepPerStartAndItsCycleStartsOver) {
    // The first start plays the base row unraised and saves it at once; without that save the
    // second start would have nothing to raise.
    KRX_Missions first = gen.LevelGenerationDatas(35, 0, 0);
    EXPECT_EQ(first.nTargetCount, 110);
    EXPECT_EQ(first.incrementData, "0/0/0/0");
    EXPECT_EQ(readSlot(0, 0).nTargetCount, 110);

    KRX_Missions second = gen.LevelGenerationDatas(35, 0, 0);
    EXPECT_EQ(second.nTargetCount, 120);
    EXPECT_EQ(setFlags(second.incrementData), 1);

    // The second start set one flag, and starts three to five set the other three.
    for (int start = 3; start <= 5; ++start) gen.LevelGenerationDatas(35, 0, 0);
    EXPECT_EQ(readSlot(0, 0).incrementData, "1/1/1/1");
    KRX_Missions sixth = gen.LevelGenerationDatas(35, 0, 0);
    EXPECT_EQ(setFlags(sixth.incrementData), 1);
    // The target rises by 10 at every raise, whichever flag is set, and keeps its gains when the
    // flags start over: 110 + 5 x 10 = 160.
    EXPECT_EQ(sixth.nTargetCount, 160);
}

TEST_F(Generator, ARetryPlaysTheSlotAsItStandsWithoutRaisingIt) {
    gen.LevelGenerationDatas(35, 0, 0);
    const KRX_Missions raised = gen.LevelGenerationDatas(35, 0, 0);
    for (int retry = 0; retry < 3; ++retry) {
        // The last argument, false, asks for the slot without a raise. Repeating the call shows
        // that retries don't add up either.
        KRX_Missions again = gen.LevelGenerationDatas(35, 0, 0, false);
        EXPECT_EQ(again.nTargetCount, raised.nTargetCount);
        EXPECT_EQ(again.incrementData, raised.incrementData);
        EXPECT_EQ(again.nDynamicObjPlacingProb, raised.nDynamicObjPlacingProb);
    }
    EXPECT_EQ(readSlot(0, 0).nTargetCount, raised.nTargetCount);
}

TEST_F(Generator, TargetsStopAtTheirCeiling) {
    // A real first start supplies a record valid for this pair, so only the target has to be
    // changed before it is stored again.
    KRX_Missions capped = gen.LevelGenerationDatas(0, 2, 1);
    capped.nTargetCount = 2500;
    storeSlot(2, 1, capped);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gen.LevelGenerationDatas(0, 2, 1).nTargetCount, 2500);
}

TEST_F(Generator, SpareSharesStopAtZeroAndUnusedMarkersStay) {
    // Only the group of the spare shares is left in the cycle, so this raise applies it.
    KRX_Missions m = gen.LevelGenerationDatas(0, 0, 0);
    // Shares are held as fractions, so the table's -1 marker becomes -0.01 here. A used share that
    // fell one point below zero would look the same as an unused one.
    m.fCollectionItem_MissingProb = 0.0f;
    m.incrementData = "1/1/1/0";
    storeSlot(0, 0, m);
    KRX_Missions raised = gen.LevelGenerationDatas(0, 0, 0);
    // The fourth flag proves the raise took place, so the zero below was held at its limit and not
    // merely left alone.
    EXPECT_EQ(raised.incrementData, "1/1/1/1");
    EXPECT_EQ(raised.fCollectionItem_MissingProb, 0.0f);

    KRX_Missions word = gen.LevelGenerationDatas(0, 3, 0);
    word.nWF_OringinalCharPlacingProb = 0;
    word.incrementData = "1/1/1/0";
    storeSlot(3, 0, word);
    raised = gen.LevelGenerationDatas(0, 3, 0);
    EXPECT_EQ(raised.nWF_OringinalCharPlacingProb, 0);
    EXPECT_EQ(raised.fCollectionItem_MissingProb, -0.01f);  // unused in word missions: the marker stays
}

TEST_F(Generator, ASpareShareGoesBackIntoTheRowWithoutLosingAStep) {
    KRX_Missions m = gen.LevelGenerationDatas(0, 0, 0);
    m.fCollectionItem_MissingProb = 0.12f;
    storeSlot(0, 0, m);
    // 0.12f is slightly less than 0.12, so turning it into whole hundredths by cutting instead of
    // rounding could give 11 and return 0.11. No raise is asked for, so any difference comes from
    // the conversion.
    EXPECT_EQ(gen.LevelGenerationDatas(0, 0, 0, false).fCollectionItem_MissingProb, 0.12f);
}

TEST_F(Generator, AnUnreadableSlotStartsThePairAgain) {
    // Text that can't be parsed counts as no slot: the pair restarts from its base row, unraised
    // and with all flags clear.
    pref()._Set(slot(1, 2), std::string("not a record"));
    KRX_Missions m = gen.LevelGenerationDatas(0, 1, 2);
    EXPECT_EQ(m.incrementData, "0/0/0/0");
    EXPECT_EQ(m.nTargetCount, kBaseTable[1][2][MP_Target]);
}

TEST_F(Generator, ADailyChallengeTakesTwoStepsOnItsOwnSlotAndLeavesTheMissionSlot) {
    KRX_Missions mission = gen.LevelGenerationDatas(0, 0, 0);  // the mission slot: 110
    KRX_Missions daily = gen.LevelGenerationDatas_DailyChallenge(0, 0, 0);
    // Even the first daily start is raised, by two steps: 110 + 2 x 10 = 130, with a flag for each
    // step.
    EXPECT_EQ(daily.nTargetCount, 130);
    EXPECT_EQ(setFlags(daily.incrementData), 2);
    EXPECT_EQ(readSlot(0, 0).nTargetCount, mission.nTargetCount);
    // 150 is two more steps on 130, so the daily slot keeps its own progress between starts.
    EXPECT_EQ(gen.LevelGenerationDatas_DailyChallenge(0, 0, 0).nTargetCount, 150);
}

TEST(LevelCodes, TheThresholdWalksTheWeights) {
    // t = (c mod 991 + b mod 89 + d mod 9967) mod 3975.
    EXPECT_EQ(KRX_LevelGenerator::weightedLevelCode(7, 0, 0, 0), 0);
    // Here t equals the third argument. Code 0 still holds at 100, and 101 is the first threshold
    // of code 1.
    EXPECT_EQ(KRX_LevelGenerator::weightedLevelCode(7, 0, 100, 0), 0);
    EXPECT_EQ(KRX_LevelGenerator::weightedLevelCode(7, 0, 101, 0), 1);
    // 3974 is the largest remainder of 3975, so the walk must end on the last code, 29, and not
    // run past it.
    EXPECT_EQ(KRX_LevelGenerator::weightedLevelCode(7, 0, 0, 3974), 29);
    const auto& w = KRX_LevelGenerator::levelCodeWeights();
    int challenges = 0, multiple = 0;
    // Weights are indexed by mode x 5 + base, so challenges (mode 1) fill 5 to 9 and multiple
    // collections (mode 5) fill 25 to 29.
    for (int b = 0; b < 5; ++b) challenges += w[5 + b], multiple += w[25 + b];
    EXPECT_EQ(challenges, 1025);
    EXPECT_EQ(multiple, 300);
}

TEST(LevelCodes, TheBuiltInTableKeepsItsRules) {
    const std::vector<int> codes = generatedLevelCodes();
    // This must stop the test on failure, since the comparison below takes an iterator 40 places
    // in.
    ASSERT_EQ(codes.size(), 2000u);
    // Pins the opening order. A code splits into mode and base by 5: the first, 9, is mode 1, base
    // 4.
    const std::vector<int> first = {9,  12, 20, 10, 13, 7,  4, 23, 18, 5,  16, 17, 25, 24, 8,  9,  0,  19, 6,  18,
                                    11, 23, 2,  28, 5,  16, 9, 22, 12, 24, 18, 14, 23, 10, 17, 27, 11, 19, 13, 21};
    EXPECT_EQ(std::vector<int>(codes.begin(), codes.begin() + 40), first);
    for (size_t i = 0; i < codes.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(codes[i], 0);
        ASSERT_LT(codes[i], 30);
        // No code may return within the next ten places; the second condition keeps the look back
        // inside the table for the first entries.
        for (size_t back = 1; back <= 10 && back <= i; ++back) ASSERT_NE(codes[i], codes[i - back]);
        if (i >= 4) {
            // Two neighbours may share a mode, but not three in a row. In the opening, 10 and 13
            // are both mode 2, and the 7 after them is mode 1.
            ASSERT_FALSE(codes[i] / 5 == codes[i - 1] / 5 && codes[i] / 5 == codes[i - 2] / 5);
        }
    }
}
