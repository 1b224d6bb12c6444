#pragma once
// The mission record of one level: its kind and targets, the robber, the start street, the placement
// chances handed to the course content, the word to find, the multi-collection table, retries, stars and
// best score, the speed factor and the start energies. A plain record; the generator fills it.

#include <string>
#include <vector>

class KRX_Missions {
public:
    int nMissionType = 0;  // MissionTypes 0..5; -1 a tutorial level
    int nCollectionInnerItemType = 0;
    int nTargetCount = 0;
    int nHeroIdx = 0;
    bool bIsAiPlayerNeed = false;
    int nAIplayerIdx = 0;
    int nStaticObjEnablingInPathVal = 0;
    int StaticObjPlacingDifficulty = 0;
    int nDynamicObjPlacingProb = 0;
    float fMinDistBtwCollectionObj = 0;
    int nCollectionItemPlacingProb = 0;
    int fBringBackitem_AbsDistfrmStrt = 0;  // an integer distance
    int nCatchingInnerItemType = 0;
    int nChallengesInnerItemType = 0;
    int nChallengeItem_BaseProb = 0;
    int nChallengeItem_DiffProb = 0;
    std::string WordTobeFind;
    int nWF_OringinalCharPlacingProb = 0;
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
    // One row per item kind in use, columns by MultipleCollectionDetails.
    std::vector<std::vector<int>> nMultipleCollectionDatas = std::vector<std::vector<int>>(3, std::vector<int>(5, 0));
    std::string pMultipleCollectionDatasString;
    int nRetryCount = 0;
    int nLevelStarCount = 0;
    int nLevelScore = 0;
    float fCollectionItem_MissingProb = 0;
    float fChallengeCrossedProb = 0;
    float spdFactor = 0;
    int HeroStartEnergy = 0;
    int EnemyStartEnergy = 0;
    int AIEndIdx = 0;
    std::string incrementData;
    int nBaseLevelIdx = 0;
    int nBringBackItemInnerType = 0;
};
