#pragma once
// The game data tables the hero controller holds: heroes, robbers, start zones, predefined and generated
// levels, tutorial levels, catch records, the daily-challenge list and the shop's product lists.

#include <array>
#include <vector>

#include "core/caught_details.h"
#include "core/character_counts.h"
#include "core/daily_challenge_datas.h"
#include "core/hero_data.h"
#include "core/shared_records.h"
#include "core/zone_data.h"
#include "robbers/ai_player_data.h"

// The built-in codes of the generated mission levels 35 to 2034: code / 5 (modulo 6) is the mode,
// code modulo 5 the base level.
std::vector<int> generatedLevelCodes();

struct HeroDataTables {
    std::vector<KRX_HeroData> pHeroData;
    int nHeroIndex = 0;  // the playing hero
    std::vector<KRX_AIPlayerData> pAIPlayerData;
    std::vector<std::vector<KRX_ZoneData>> ZoneData = std::vector<std::vector<KRX_ZoneData>>(5);
    KRX_ZoneData pKrxZoneData;                                         // start street of the current mission
    std::array<std::array<int, 2>, 35> nPreDefinedMissionLevelInfo{};  // mode, base level
    std::array<std::array<int, 2>, 5> nPreDefinedLevelInfo_DailyChallenge{};
    std::vector<int> GeneratedLevelDatas = generatedLevelCodes();
    static inline std::array<int, KRX_DataTables::kHeroCount> Character_DisplayOrder{};
    int nTutorialLevelCount = 0;
    std::array<int, 5> nTutorialStartPath{};
    std::array<int, 5> nTutorialAIindex{};
    std::vector<KRX_CaughtDetails> pKRX_CaughtDet;
    std::vector<KRX_DailyChallengeDatas> pKRX_DailyChallenge;
    std::vector<KRX_PurchaseItemsData> pPurchaseItemsData_Store;
    std::vector<KRX_PurchaseItemsData> pPurchaseItemsData_Deals;
    std::vector<KRX_PurchaseItemsData> pPurchaseItemsData_Free;
    std::vector<KRX_PurchaseItemsData> pPurchaseItemsData_Boost;
    std::vector<KRX_FacebookData> FacebookDatas;  // never filled
};
