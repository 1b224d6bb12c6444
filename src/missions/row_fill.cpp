// Filling a mission record from one row of the generator's tables, the word choice and the starter levels.
// The draws come from the engine's random source in the order of the fields below, so a seeded game makes
// the same levels.

#include "content/content_kinds.h"
#include "engine/engine.h"
#include "missions/level_generator.h"

namespace {

constexpr int kCollectibleKinds = 8;  // the collectibles other than coins, 1..8
constexpr const char* kNoWord = "Null";
constexpr const char* kDefaultWord = "VEXO";
constexpr int kSlideAbove = 49;         // a jump-or-slide draw above this asks for slides
constexpr float kTenths = 10.0f;        // the kick and throw factor is held in tenths
constexpr float kPerCent = 100.0f;      // the spare shares are held in per cent
constexpr int kMultiColumnsPerRow = 5;  // parameters per multi-collection item kind

// A uniform draw from lo to hi, both included.
int drawInclusive(int lo, int hi) {
    return eng::Random::range(lo, hi + 1);
}

// The hero, the robber and how densely the streets are filled: straight from the row, no draws.
void fillPeopleAndStreets(KRX_Missions& m, const GeneratorRow& R) {
    m.nZoneID = R[MP_ZoneIDx];
    m.nHeroIdx = R[MP_HeroIDx];
    m.bIsAiPlayerNeed = R[MP_isAiAvail] != 0;
    m.nAIplayerIdx = R[MP_AI_StartIndex];
    m.HeroStartEnergy = R[MP_Catch_HeroStartEnergy];
    m.EnemyStartEnergy = R[MP_Catch_EnemyStartEnergy];

    m.nStaticObjEnablingInPathVal = R[MP_StaticObjEnabVal];
    m.StaticObjPlacingDifficulty = R[MP_StaticObj_PlacingProb];
    m.nDynamicObjPlacingProb = R[MP_DynamicObj_PlacingProb];
    m.nSurpriseplayerProb = R[MP_SurprisePlayer_SelProb];
    m.nSplPowersProb = R[MP_SplPowers_PlacingProb];
    m.nVehicleProb = R[MP_Vehicle_SelProb];
    m.nKickThrowAdjVal = static_cast<float>(R[MP_Kick_Throw_AdjFactor]) / kTenths;
    m.nSpl_Pos_AdjVal = R[MP_SplPow_Pos_AdjFact];
    m.nSpl_Neg_AdjVal = R[MP_SplPow_Neg_AdjFact];
    m.nCoinPlacingProb = R[MP_Coin_PlacingProb];
}

// The bring-back distance, the challenge (a jump-or-slide row draws which), the catch and the target.
void fillTask(KRX_Missions& m, const GeneratorRow& R) {
    m.fBringBackitem_AbsDistfrmStrt = R[MP_BB_AbsDist];

    m.nChallengesInnerItemType = R[MP_ChallengeInnerType];
    if (m.nChallengesInnerItemType == CT_Jump_Slide)
        m.nChallengesInnerItemType = drawInclusive(0, 99) > kSlideAbove ? CT_Slide : CT_Jump;

    m.nChallengeItem_BaseProb = R[MP_Challenge_BaseProb];
    m.nChallengeItem_DiffProb = R[MP_Challenge_DiffProb];
    m.nCatchingInnerItemType = R[MP_CatchingInnerType];
    m.nTargetCount = R[MP_Target];
}

// The collectible (coins, or a drawn one of the others) and the bring-back item, drawn in that order.
void fillCollectibles(KRX_Missions& m, const GeneratorRow& R) {
    m.nCollectionInnerItemType = R[MP_CollInnerType_Interval];
    if (m.nCollectionInnerItemType != Coins) m.nCollectionInnerItemType = drawInclusive(1, kCollectibleKinds);

    m.nBringBackItemInnerType = drawInclusive(Hat, Necklace);

    m.fMinDistBtwCollectionObj = static_cast<float>(R[MP_CollObjMinDist]);
    m.nCollectionItemPlacingProb = R[MP_CollObjPlacingProb];
}

// The item kinds of a multi-collection come from separate bands of the collectibles, so they always
// differ and never include coins.
void fillMultipleCollection(KRX_Missions& m, const GeneratorRow& R) {
    const int kinds = R[MP_MultiColl_NoOfitems];
    m.nNumOfMultipleCollection = kinds;
    if (kinds <= 0) return;
    const int step = kCollectibleKinds / kinds;
    int lower = 1;
    for (int i = 0; i < kinds && i < KRX_Missions::kMultipleCollectionRows; ++i) {
        int type = lower + drawInclusive(0, step - 1);
        if (type > kCollectibleKinds) type = kCollectibleKinds;
        const int first = MP_MultiColl_ObjSelProb_1 + kMultiColumnsPerRow * i;
        m.nMultipleCollectionDatas[i] = {type, R[first], R[first + 1], R[first + 2], R[first + 3]};
        lower += step;
    }
}

}  // namespace

std::string KRX_LevelGenerator::selectWordsBasedGivenLength(int wordLen) {
    const auto& words = generatorWordList(wordLen);
    if (words.empty()) return kDefaultWord;
    return words[eng::Random::range(0, static_cast<int>(words.size()))];
}

void KRX_LevelGenerator::fillFromRow(KRX_Missions& m, int mode, int base, const GeneratorRow& R, bool flatten) {
    m.nMissionType = mode;
    m.nBaseLevelIdx = base;
    fillPeopleAndStreets(m, R);
    fillWord(m, R);
    fillTask(m, R);
    fillCollectibles(m, R);
    fillMultipleCollection(m, R);
    if (flatten) ConvertArrayToString(m);

    m.fCollectionItem_MissingProb = static_cast<float>(R[MP_CollectionItems_MissingProb]) / kPerCent;
    m.fChallengeCrossedProb = static_cast<float>(R[MP_Challenge_CrossedProb]) / kPerCent;
}

// A row asking for no word leaves the word "Null"; otherwise the word of that length is drawn.
void KRX_LevelGenerator::fillWord(KRX_Missions& m, const GeneratorRow& R) {
    const int wordLength = R[MP_WF_WordLength];
    if (wordLength < 1) {
        m.WordTobeFind = kNoWord;
        return;
    }
    m.nWF_OringinalCharPlacingProb = R[MP_WF_OringinalCharPlacingProb];
    m.nWF_NoOfCharPer_20Meters = R[MP_WF_NoOfCharPer_20Mtr];
    m.WordTobeFind = selectWordsBasedGivenLength(wordLength);
}

KRX_Missions KRX_LevelGenerator::StarterLevelDatas(int selectedLevel, int givenMode, int givenBaseLevel) {
    const int mode = givenMode == -1 ? (selectedLevel / kGeneratorBases) % kGeneratorModes : givenMode;
    const int base = givenBaseLevel == -1 ? selectedLevel % kGeneratorBases : givenBaseLevel;
    KRX_Missions m;
    fillFromRow(m, mode, base, StartProb[mode][base], false);
    return m;
}
