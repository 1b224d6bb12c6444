#pragma once
// The mission generator, made once by the hero controller's start-up. Every mission level from 5 on and
// every daily challenge is one of 30 (mode, base) pairs; each pair has one row of parameters in each of
// four tables. Generated levels keep a slot per pair in the preference store and grow harder each time.

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "missions/missions.h"

inline constexpr int kGeneratorModes = 6;
inline constexpr int kGeneratorBases = 5;
using GeneratorRow = std::array<int, MP_Count>;
using GeneratorTable = std::array<std::array<GeneratorRow, kGeneratorBases>, kGeneratorModes>;

// The built-in tables (generator_tables.cpp) and word lists (word_lists.cpp).
extern const GeneratorTable kStartTable;
extern const GeneratorTable kBaseTable;
extern const GeneratorTable kIncrementTable;
extern const GeneratorTable kCeilingTable;
const std::vector<std::string>& generatorWordList(int length);  // lengths 3 to 9, else empty

class KRX_LevelGenerator {
public:
    // The parameters raised together; INC_Target is raised at every generation, one of the others with it.
    enum INCREMENT_DATAS {
        INC_Target = 0,
        INC_obstacleGroup1 = 1,
        INC_obstacleGroup2 = 2,
        INC_playerIncGroup = 3,
        INC_missionBased = 4,
        INC_Count
    };
    static constexpr int kGroupPlaces = 4;
    static constexpr int kLevelCodeCount = 30;  // mode x 5 + base

    GeneratorTable StartProb = kStartTable;
    GeneratorTable BaseProb = kBaseTable;  // the working rows: generation writes into them
    GeneratorTable IncProb = kIncrementTable;
    GeneratorTable MaxProb = kCeilingTable;
    std::string incBaseString = "0/0/0/0";
    std::string incFinishdString = "1/1/1/1";
    std::array<std::array<int, kGroupPlaces>, INC_Count> Inc_Group{{
        {MP_Target, MP_MultiColl_Target_1, MP_MultiColl_Target_2, MP_MultiColl_Target_3},
        {MP_StaticObjEnabVal, MP_StaticObj_PlacingProb, MP_SurprisePlayer_SelProb, MP_Kick_Throw_AdjFactor},
        {MP_DynamicObj_PlacingProb, MP_SplPowers_PlacingProb, MP_Vehicle_SelProb, -1},
        {MP_AI_StartIndex, MP_Catch_HeroStartEnergy, MP_Catch_EnemyStartEnergy, -1},
        {MP_Challenge_CrossedProb, MP_CollectionItems_MissingProb, MP_WF_OringinalCharPlacingProb, MP_BB_AbsDist},
    }};
    std::array<int, INC_Count> nInc_GroupTotCount{4, 4, 3, 3, 4};

    KRX_LevelGenerator() = default;

    // A starter level, straight from the start table. A mode of -1 stands for (level / 5) mod 6, a base of
    // -1 for level mod 5.
    KRX_Missions StarterLevelDatas(int selectedLevel, int givenMode, int givenBaseLevel);
    // A generated level from its pair's slot, raised one step and stored back. With raise false (a retry of
    // the same level) the slot is played as it stands: nothing is raised and the slot keeps its values.
    KRX_Missions LevelGenerationDatas(int selectedLevel, int givenMode, int givenBaseLevel, bool raise = true);
    // A daily challenge's level from the daily slots: two passes, so two raises per challenge. The unlocked
    // map level only matters for a mode of -1.
    KRX_Missions LevelGenerationDatas_DailyChallenge(int selectedLevel, int givenMode, int givenBaseLevel,
                                                     int unlockedLevel = 1);
    std::string selectWordsBasedGivenLength(int wordLen);

    // A level code 0..29 drawn by the weights of the pairs (the easy kinds more often than the rare ones).
    static int weightedLevelCode();
    static int weightedLevelCode(int fallback, uint32_t b, uint32_t c, uint32_t d);
    static const std::array<int, kLevelCodeCount>& levelCodeWeights();

    // The multi-collection table's storable form: the first nNumOfMultipleCollection rows, every cell followed
    // by "-". Writing replaces pMultipleCollectionDatasString; reading refills those rows and leaves the rest.
    void ConvertArrayToString(KRX_Missions& m);
    void GetArrayFromString(KRX_Missions& m);

    // The record's fields from one row of a table; flatten also writes the table's storable form.
    void fillFromRow(KRX_Missions& m, int mode, int base, const GeneratorRow& row, bool flatten);
    // One generation pass on a slot: read (or start) the record, raise its row, fill it and store it.
    KRX_Missions generateOnSlot(int mode, int base, const std::string& slotKey, const std::string& fallbackKey,
                                bool raise);
    static std::string slotKey(const char* prefix, int mode, int base);

private:
    void writeBackIntoRow(const KRX_Missions& s, GeneratorRow& row) const;
    void fillWord(KRX_Missions& m, const GeneratorRow& row);
    void raiseRow(KRX_Missions& s, int mode, int base);
};
