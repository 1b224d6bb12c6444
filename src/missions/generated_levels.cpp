// Generated mission levels: each (mode, base) pair keeps its last record in a slot of the preference store.
// A generation reads the slot back into the pair's working row, raises the targets and one more group of
// parameters (each of the four groups once per cycle of four, in random order), fills a new record from the
// row and stores it in the slot again.

#include <algorithm>
#include <optional>
#include <sstream>

#include "core/constants.h"
#include "core/preference.h"
#include "engine/engine.h"
#include "missions/level_generator.h"

namespace {

constexpr const char* kAbsent = "Null";
constexpr int kGroupRedraws = 50;
constexpr int kTenths = 10;
constexpr int kPerCent = 100;
constexpr int kMultiColumnsPerRow = 5;

// The spare shares and the word-letter chance fall with every raise of their group; below 0 a mission would
// be lost before its target could come by, so they stop at 0. -1 stays: it marks an unused parameter.
bool stopsAtZero(int param) {
    return param == MP_CollectionItems_MissingProb || param == MP_Challenge_CrossedProb ||
           param == MP_WF_OringinalCharPlacingProb;
}

std::vector<char> splitFlags(const std::string& text) {
    std::vector<char> flags(KRX_LevelGenerator::kGroupPlaces, '0');
    std::stringstream in(text);
    std::string piece;
    for (size_t i = 0; i < flags.size() && std::getline(in, piece, '/'); ++i)
        if (!piece.empty()) flags[i] = piece[0];
    return flags;
}

std::string joinFlags(const std::vector<char>& flags) {
    std::string text;
    for (size_t i = 0; i < flags.size(); ++i) {
        if (i) text += '/';
        text += flags[i];
    }
    return text;
}

}  // namespace

std::string KRX_LevelGenerator::slotKey(const char* prefix, int mode, int base) {
    return std::string(prefix) + std::to_string(mode) + std::to_string(base);
}

void KRX_LevelGenerator::writeBackIntoRow(const KRX_Missions& s, GeneratorRow& row) const {
    row[MP_AI_StartIndex] = s.nAIplayerIdx;
    row[MP_StaticObjEnabVal] = s.nStaticObjEnablingInPathVal;
    row[MP_StaticObj_PlacingProb] = s.StaticObjPlacingDifficulty;
    row[MP_DynamicObj_PlacingProb] = s.nDynamicObjPlacingProb;
    row[MP_SurprisePlayer_SelProb] = s.nSurpriseplayerProb;
    row[MP_SplPowers_PlacingProb] = s.nSplPowersProb;
    row[MP_Vehicle_SelProb] = s.nVehicleProb;
    row[MP_Kick_Throw_AdjFactor] = KRX_Missions::tableValue(s.nKickThrowAdjVal, kTenths);
    row[MP_SplPow_Pos_AdjFact] = s.nSpl_Pos_AdjVal;
    row[MP_SplPow_Neg_AdjFact] = s.nSpl_Neg_AdjVal;
    row[MP_Coin_PlacingProb] = s.nCoinPlacingProb;
    row[MP_BB_AbsDist] = s.fBringBackitem_AbsDistfrmStrt;
    row[MP_WF_OringinalCharPlacingProb] = s.nWF_OringinalCharPlacingProb;
    row[MP_WF_NoOfCharPer_20Mtr] = s.nWF_NoOfCharPer_20Meters;
    row[MP_Challenge_BaseProb] = s.nChallengeItem_BaseProb;
    row[MP_Challenge_DiffProb] = s.nChallengeItem_DiffProb;
    row[MP_Target] = s.nTargetCount;
    row[MP_CollObjMinDist] = static_cast<int>(s.fMinDistBtwCollectionObj);
    row[MP_CollObjPlacingProb] = s.nCollectionItemPlacingProb;
    row[MP_CollectionItems_MissingProb] = KRX_Missions::tableValue(s.fCollectionItem_MissingProb, kPerCent);
    row[MP_Challenge_CrossedProb] = KRX_Missions::tableValue(s.fChallengeCrossedProb, kPerCent);
    row[MP_Catch_HeroStartEnergy] = s.HeroStartEnergy;
    row[MP_Catch_EnemyStartEnergy] = s.EnemyStartEnergy;
    const int rows = std::clamp(s.nNumOfMultipleCollection, 0, KRX_Missions::kMultipleCollectionRows);
    for (int i = 0; i < rows; ++i) {
        const int first = MP_MultiColl_Target_1 + kMultiColumnsPerRow * i;
        row[first] = s.nMultipleCollectionDatas[i][MCD_Target];
        row[first + 1] = s.nMultipleCollectionDatas[i][MCD_MinDist];
        row[first + 2] = s.nMultipleCollectionDatas[i][MCD_PlacingProb];
    }
}

void KRX_LevelGenerator::raiseRow(KRX_Missions& s, int mode, int base) {
    std::vector<int> params;
    auto addGroup = [&](int group) {
        for (int i = 0; i < nInc_GroupTotCount[group]; ++i)
            if (Inc_Group[group][i] != -1) params.push_back(Inc_Group[group][i]);
    };
    addGroup(INC_Target);

    if (s.incrementData == incFinishdString) s.incrementData = incBaseString;
    std::vector<char> flags = splitFlags(s.incrementData);
    int group = eng::Random::range(1, kGroupPlaces + 1);
    for (int redraw = 0; flags[group - 1] == '1' && redraw < kGroupRedraws; ++redraw)
        group = eng::Random::range(1, kGroupPlaces + 1);
    addGroup(group);
    flags[group - 1] = '1';
    s.incrementData = joinFlags(flags);

    GeneratorRow& row = BaseProb[mode][base];
    for (int p : params) {
        const int before = row[p];
        row[p] += IncProb[mode][base][p];
        if (row[p] > MaxProb[mode][base][p]) row[p] = MaxProb[mode][base][p];
        if (stopsAtZero(p) && before >= 0 && row[p] < 0) row[p] = 0;
    }
}

KRX_Missions KRX_LevelGenerator::generateOnSlot(int mode, int base, const std::string& key,
                                                const std::string& fallbackKey, bool raise) {
    KRX_Preference& pref = *KRX_Preference::getInstance();
    std::optional<KRX_Missions> stored;
    for (const std::string* k : {&key, &fallbackKey}) {
        if (k->empty() || !pref._isKey_AlreadyPresent(*k)) continue;
        // A slot that cannot be read back counts as no slot: the pair starts again from its row.
        stored = KRX_Missions::fromJson(pref._Get(*k, std::string(kAbsent)));
        break;
    }

    KRX_Missions record;
    if (stored) {
        record = *stored;
        GetArrayFromString(record);
        writeBackIntoRow(record, BaseProb[mode][base]);
        if (raise) raiseRow(record, mode, base);
    } else {
        record.incrementData = incBaseString;
    }
    fillFromRow(record, mode, base, BaseProb[mode][base], true);
    pref._Set(key, record.toJson());
    pref._SaveAll();
    return record;
}

KRX_Missions KRX_LevelGenerator::LevelGenerationDatas(int selectedLevel, int givenMode, int givenBaseLevel,
                                                      bool raise) {
    const int mode = givenMode == -1 ? (selectedLevel / kGeneratorBases) % kGeneratorModes : givenMode;
    const int base = givenBaseLevel == -1 ? selectedLevel % kGeneratorBases : givenBaseLevel;
    return generateOnSlot(mode, base, slotKey(KRX_Constants::playerPref_LevelGeneration, mode, base), "", raise);
}

KRX_Missions KRX_LevelGenerator::LevelGenerationDatas_DailyChallenge(int selectedLevel, int givenMode,
                                                                     int givenBaseLevel, int unlockedLevel) {
    constexpr int kBringBackOpensAt = 14;  // map level from which a daily challenge may be a bring-back
    int mode = givenMode == -1 ? selectedLevel % kGeneratorModes : givenMode;
    if (givenMode == -1 && mode == MT_BringBackHere && unlockedLevel < kBringBackOpensAt) mode = MT_WordFinding;
    const int base = givenBaseLevel == -1 ? selectedLevel % kGeneratorBases : givenBaseLevel;
    const std::string daily = slotKey(KRX_Constants::playerPref_LevelGeneration_DailyChallenge, mode, base);
    const std::string missions = slotKey(KRX_Constants::playerPref_LevelGeneration, mode, base);
    // Two passes: the second finds the daily slot the first wrote and raises it once more.
    generateOnSlot(mode, base, daily, missions, true);
    return generateOnSlot(mode, base, daily, missions, true);
}

const std::array<int, KRX_LevelGenerator::kLevelCodeCount>& KRX_LevelGenerator::levelCodeWeights() {
    static const std::array<int, kLevelCodeCount> kWeights = {
        100, 75,  50,  50,  100,  // collection
        200, 250, 150, 175, 250,  // challenges
        225, 125, 250, 150, 150,  // catching
        100, 125, 150, 200, 200,  // word finding
        75,  100, 125, 150, 150,  // bring back
        25,  50,  50,  100, 75,   // multiple collection
    };
    return kWeights;
}

int KRX_LevelGenerator::weightedLevelCode(int fallback, uint32_t b, uint32_t c, uint32_t d) {
    constexpr uint32_t kTotalWeight = 3975;
    const uint32_t threshold = (c % 991 + b % 89 + d % 9967) % kTotalWeight;
    uint32_t sum = 0;
    for (int code = 0; code < kLevelCodeCount; ++code) {
        sum += static_cast<uint32_t>(levelCodeWeights()[code]);
        if (sum >= threshold) return code;
    }
    return fallback;
}

int KRX_LevelGenerator::weightedLevelCode() {
    const int fallback = eng::Random::range(0, kLevelCodeCount);
    std::mt19937 draw(static_cast<uint32_t>(eng::Random::nextSeed()));
    // Non-negative draws, taken in this order.
    const uint32_t b = draw() >> 1;
    const uint32_t c = draw() >> 1;
    const uint32_t d = draw() >> 1;
    return weightedLevelCode(fallback, b, c, d);
}
