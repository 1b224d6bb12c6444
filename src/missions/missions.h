#pragma once
// The mission record of one level: its kind and targets, the robber, the start street, how densely the
// streets are filled, and the player's standing on it. Level set-up fills it; the run, the HUD and the
// course content read it. Stored as a JSON object whose keys are the field names in this order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum MissionTypes {
    MT_Collection = 0,
    MT_Challenges = 1,
    MT_Catching = 2,
    MT_WordFinding = 3,
    MT_BringBackHere = 4,
    MT_MultipleCollection = 5,
};

// Columns of a row of KRX_Missions::nMultipleCollectionDatas.
enum MultipleCollectionDetails {
    MCD_ObjType = 0,
    MCD_ObjProb = 1,
    MCD_Target = 2,
    MCD_MinDist = 3,
    MCD_PlacingProb = 4,
    MCD_Count
};

// CT_Jump_Slide is a table value only: a generator turns it into CT_Jump or CT_Slide when it fills a record.
enum ChallengesTypes {
    CT_Kick = 0,
    CT_Throw = 1,
    CT_Jump = 2,
    CT_Slide = 3,
    CT_Jump_Slide = 4,
    // Earlier spellings, still used by the course content.
    CH_Kick = CT_Kick,
    CH_Throw = CT_Throw,
    CH_Jump = CT_Jump,
    CH_Slide = CT_Slide,
    CH_JumpAndSlide = CT_Jump_Slide,
};

enum CatchingModeTypes { CT_Time = 0, CT_Dist = 1, CT_Energy = 2 };

// The item of a bring-back mission; the names double as the translation keys of the items' names.
enum BringBackItems { Hat = 0, Cooler = 1, Ring = 2, Pendant = 3, Carcanet = 4, Torc = 5, Necklace = 6 };

// The generator's parameters: the third index of its base, increment and ceiling tables.
enum MissionParams {
    MP_ZoneIDx = 0,
    MP_HeroIDx = 1,
    MP_isAiAvail = 2,
    MP_AI_StartIndex = 3,
    MP_AI_EndIndex = 4,
    MP_Catch_HeroStartEnergy = 5,
    MP_Catch_EnemyStartEnergy = 6,
    MP_StaticObjEnabVal = 7,
    MP_StaticObj_PlacingProb = 8,
    MP_DynamicObj_PlacingProb = 9,
    MP_Kick_Throw_AdjFactor = 10,
    MP_Vehicle_SelProb = 11,
    MP_SurprisePlayer_SelProb = 12,
    MP_SplPowers_PlacingProb = 13,
    MP_SplPow_Pos_AdjFact = 14,
    MP_SplPow_Neg_AdjFact = 15,
    MP_Coin_PlacingProb = 16,
    MP_BB_AbsDist = 17,
    MP_WF_WordLength = 18,
    MP_WF_OringinalCharPlacingProb = 19,
    MP_WF_NoOfCharPer_20Mtr = 20,
    MP_ChallengeInnerType = 21,
    MP_Challenge_BaseProb = 22,
    MP_Challenge_DiffProb = 23,
    MP_CatchingInnerType = 24,
    MP_Target = 25,
    MP_CollInnerType_Interval = 26,
    MP_CollObjMinDist = 27,
    MP_CollObjPlacingProb = 28,
    MP_MultiColl_NoOfitems = 29,
    MP_MultiColl_ObjTyp_1 = 30,
    MP_MultiColl_ObjSelProb_1 = 31,
    MP_MultiColl_Target_1 = 32,
    MP_MultiColl_MinDist_1 = 33,
    MP_MultiColl_placingProb_1 = 34,
    MP_MultiColl_ObjTyp_2 = 35,
    MP_MultiColl_ObjSelProb_2 = 36,
    MP_MultiColl_Target_2 = 37,
    MP_MultiColl_MinDist_2 = 38,
    MP_MultiColl_placingProb_2 = 39,
    MP_MultiColl_ObjTyp_3 = 40,
    MP_MultiColl_ObjSelProb_3 = 41,
    MP_MultiColl_Target_3 = 42,
    MP_MultiColl_MinDist_3 = 43,
    MP_MultiColl_placingProb_3 = 44,
    MP_CollectionItems_MissingProb = 45,
    MP_Challenge_CrossedProb = 46,
    MP_Count
};

class KRX_Missions {
public:
    static constexpr int kMultipleCollectionRows = 3;

    int nMissionType = 0;              // MissionTypes; -1 marks a tutorial level
    int nCollectionInnerItemType = 0;  // CollectionItemTypes; 0 coins
    int nTargetCount = 0;
    int nHeroIdx = 0;
    bool bIsAiPlayerNeed = false;
    int nAIplayerIdx = 0;
    int nStaticObjEnablingInPathVal = 0;
    int StaticObjPlacingDifficulty = 0;  // per cent
    int nDynamicObjPlacingProb = 0;      // per cent
    float fMinDistBtwCollectionObj = 0;
    int nCollectionItemPlacingProb = 0;     // per cent
    int fBringBackitem_AbsDistfrmStrt = 0;  // an integer distance, the name notwithstanding
    int nCatchingInnerItemType = 0;         // CatchingModeTypes
    int nChallengesInnerItemType = 0;       // ChallengesTypes
    int nChallengeItem_BaseProb = 0;
    int nChallengeItem_DiffProb = 0;
    std::string WordTobeFind;
    int nWF_OringinalCharPlacingProb = 0;  // per cent
    int nWF_NoOfCharPer_20Meters = 0;
    int nSurpriseplayerProb = 0;
    int nSplPowersProb = 0;
    int nVehicleProb = 0;
    float nKickThrowAdjVal = 0;
    int nSpl_Pos_AdjVal = 0;
    int nSpl_Neg_AdjVal = 0;
    int nCoinPlacingProb = 0;
    int nZoneID = 0;
    int nStartPathID = 0;
    int nStartPointID = 0;
    bool bTravRev = false;
    int nNumOfMultipleCollection = 0;
    std::vector<std::vector<int>> nMultipleCollectionDatas =
        std::vector<std::vector<int>>(kMultipleCollectionRows, std::vector<int>(MCD_Count, 0));
    std::string pMultipleCollectionDatasString;
    int nRetryCount = 0;
    int nLevelStarCount = 0;  // -1 never cleared
    int nLevelScore = 0;
    float fCollectionItem_MissingProb = 0;
    float fChallengeCrossedProb = 0;
    float spdFactor = 0;
    int HeroStartEnergy = 0;   // per cent
    int EnemyStartEnergy = 0;  // per cent
    int AIEndIdx = 0;
    std::string incrementData;
    int nBaseLevelIdx = 0;
    int nBringBackItemInnerType = 0;

    // The stored JSON object. The multi-collection table is not a member: refresh
    // pMultipleCollectionDatasString first (KRX_LevelGenerator::ConvertArrayToString).
    std::string toJson() const;
    // A fresh record taking the members of a stored object. A member that is missing or of the wrong kind keeps
    // its start value; text that is not a JSON object gives nothing, so the caller can make a new record.
    static std::optional<KRX_Missions> fromJson(std::string_view text);

    // A float field as the whole number the generator's tables hold for it: the spare shares x 100, the kick and
    // throw factor x 10. Rounded, not truncated: 0.12f x 100 lies just below 12 and must still give 12.
    static int tableValue(float field, int scale);
};
