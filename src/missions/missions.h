#pragma once
// The mission record of one level: its kind and targets, the robber, the start street, how densely the
// streets are filled, and the player's standing on it. Level set-up fills it; the run, the HUD and the
// course content read it. Stored as a JSON object whose keys are the field names in this order.

#include <string>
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

enum ChallengesTypes { CH_Kick = 0, CH_Throw = 1, CH_Jump = 2, CH_Slide = 3, CH_JumpAndSlide = 4 };

enum CatchingModeTypes { CT_Time = 0, CT_Dist = 1, CT_Energy = 2 };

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
};
