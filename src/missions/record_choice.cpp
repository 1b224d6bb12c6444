// Which mission record a level number gets, where the hero starts on it and how fast it runs, and the kind
// of mission each map level shows. Levels 0-4 are the tutorials, 5-34 the starter levels, 35-2034 come from
// the built-in level codes and 2035 on from the level number itself.

#include <algorithm>

#include "core/constants.h"
#include "core/hero.h"
#include "core/level_stores.h"
#include "engine/engine.h"
#include "missions/level_generator.h"
#include "missions/map_looks.h"
#include "missions/missions.h"
#include "missions/retry_ladder.h"
#include "streets/path_info.h"
#include "ui/game_view.h"

namespace {

using namespace retry_ladder;

constexpr int kStarterLevelEnd = 35;  // rows of the predefined level table
constexpr float kNoRecordFactor = 0.7f;
constexpr float kSmallestFactor = 0.1f;  // a stored factor below this counts as no factor
constexpr float kTutorialFactor = 0.8f;
constexpr int kBringBackStartInset = 7;  // waypoints between a bring-back start and the street's end
constexpr int kStartInset = 2;
constexpr int kReverseStartInset = 3;

// Map looks of the five tutorial levels.
constexpr MapLook kTutorialLooks[] = {ML_Chase, ML_Bottle, ML_Ball, ML_Chase, ML_Collection};

float stepForRetries(float weightedRetries) {
    for (const Rung& rung : kNewStartRungs)
        if (weightedRetries < rung.below) return rung.step;
    return kManyRetriesStep;
}

int lookOfPair(int mode, int base) {
    switch (mode) {
        case MT_Collection:
        case MT_MultipleCollection:
            return ML_Collection;
        case MT_Challenges:
            // The generator's challenge bases 0-1 throw, 2-3 kick, 4 jump and slide.
            if (base == 0 || base == 1) return ML_Bottle;
            if (base == 2 || base == 3) return ML_Ball;
            return base == 4 ? ML_JumpOrSlide : ML_None;
        case MT_Catching:
            return ML_Chase;
        case MT_WordFinding:
            return ML_WordHunt;
        case MT_BringBackHere:
            return ML_BringBack;
        default:
            return ML_None;
    }
}

}  // namespace

int KRX_Hero::getMissionModeInfo(int index) {
    if (index < nTutorialLevelCount) return index >= 0 ? kTutorialLooks[index] : ML_None;
    if (index < kStarterLevelEnd)
        return lookOfPair(nPreDefinedMissionLevelInfo[index][0], nPreDefinedMissionLevelInfo[index][1]);
    const int generated = index - kStarterLevelEnd;
    if (generated < static_cast<int>(GeneratedLevelDatas.size())) {
        const int code = GeneratedLevelDatas[generated];
        return lookOfPair((code / kGeneratorBases) % kGeneratorModes, code % kGeneratorBases);
    }
    // Beyond the code table only the level's stored record can tell.
    if (auto stored = retrive_Saved_LevelData(index, KRX_LevelRecordStore::kMissionRecord))
        return lookOfPair(stored->nMissionType, stored->nBaseLevelIdx);
    return ML_None;
}

KRX_ZoneData KRX_Hero::selectStartPathInfo(int index_zone) {
    if (index_zone == -1) index_zone = eng::Random::range(0, static_cast<int>(ZoneData.size()));
    const auto& zone = ZoneData[index_zone];
    return zone[eng::Random::range(0, static_cast<int>(zone.size()))];
}

int KRX_Hero::startPointFor(int missionType, int street, bool reverse) const {
    const int count = PlayerObj->pointCount[street];
    if (missionType == MT_BringBackHere) return reverse ? count - kBringBackStartInset : kBringBackStartInset;
    return reverse ? count - kReverseStartInset : kStartInset;
}

float KRX_Hero::Mission_Spd_Adjustments(int curMissionID) {
    if (curMissionID < nTutorialLevelCount && !KRX_GameView::bDailyChallenge) return kTutorialFactor;
    const auto previous = retrive_Saved_LevelData(curMissionID - 1, KRX_LevelRecordStore::kMissionRecord);
    const auto beforeIt = retrive_Saved_LevelData(curMissionID - 2, KRX_LevelRecordStore::kMissionRecord);
    float f = previous ? previous->spdFactor : kNoRecordFactor;
    if (f < kSmallestFactor) f = kNoRecordFactor;
    const float w = kPreviousLevelWeight * static_cast<float>(previous ? previous->nRetryCount : 0) +
                    kLevelBeforeWeight * static_cast<float>(beforeIt ? beforeIt->nRetryCount : 0);
    f += stepForRetries(w);
    return std::clamp(f, KRX_Constants::fDiffSpd_MinVal_Mission, KRX_Constants::fDiffSpd_MaxVal_Mission);
}

float KRX_Hero::Mission_Spd_Adjustments_DecOnRetry(int retryCount, float curFactor) {
    if (retryCount < kFreeRetries) return curFactor;
    const float lowered = std::min(kRetrySlowdown * static_cast<float>(retryCount - kFreeRetries), kMostSlowdown);
    return std::clamp(curFactor - lowered, KRX_Constants::fDiffSpd_MinVal_Mission,
                      KRX_Constants::fDiffSpd_MaxVal_Mission);
}

void KRX_Hero::chooseMissionRecord() {
    const int level = nMissionID;
    if (KRX_GameView::bDailyChallenge) {
        pMissionData = dailyChallengeRecord(level);
        pKrxZoneData = KRX_ZoneData(pMissionData->nStartPathID, pMissionData->bTravRev);
        Endless_Mode_DataSel();
        return;
    }
    // The level stores keep nothing, so a retry of the same level takes its failed tries over from the
    // record it replays: they ease the level and, past three, offer the skip. A new start counts afresh.
    const int triedBefore = bRestart && pMissionData ? pMissionData->nRetryCount : 0;
    if (level < nTutorialLevelCount) {
        tutorialRecord(level);
        if (pMissionData->bIsAiPlayerNeed) placeTutorialRobber(level);
        pMissionData->nLevelStarCount = -1;
        pMissionData->nRetryCount = triedBefore;
        pMissionData->nLevelScore = 0;
        Save_LevelData(level, KRX_LevelRecordStore::kMissionRecord, *pMissionData);
        return;
    }

    KRX_Missions record;
    if (level < kStarterLevelEnd) {
        record = pKRX_LevGenerator->StarterLevelDatas(level, nPreDefinedMissionLevelInfo[level][0],
                                                      nPreDefinedMissionLevelInfo[level][1]);
    } else if (level - kStarterLevelEnd < static_cast<int>(GeneratedLevelDatas.size())) {
        const int code = GeneratedLevelDatas[level - kStarterLevelEnd];
        // A retry plays the level as it stood: only a new start advances the pair's slot.
        record = pKRX_LevGenerator->LevelGenerationDatas(level, (code / kGeneratorBases) % kGeneratorModes,
                                                         code % kGeneratorBases, !bRestart);
    } else {
        record = pKRX_LevGenerator->LevelGenerationDatas(level, -1, -1, !bRestart);
    }
    pMissionData = std::make_shared<KRX_Missions>(record);
    pKrxZoneData = selectStartPathInfo(pMissionData->nZoneID);
    pMissionData->nStartPathID = pKrxZoneData.nPathID;
    pMissionData->bTravRev = pKrxZoneData.bIsReverse;
    pMissionData->nStartPointID =
        startPointFor(pMissionData->nMissionType, pKrxZoneData.nPathID, pKrxZoneData.bIsReverse);
    pMissionData->nRetryCount = triedBefore;
    pMissionData->nLevelStarCount = -1;
    pMissionData->spdFactor = Mission_Spd_Adjustments(level);
    Save_LevelData(level, KRX_LevelRecordStore::kMissionRecord, *pMissionData);
    Endless_Mode_DataSel();
}
