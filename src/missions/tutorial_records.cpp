// The five tutorial levels are not generated: their start changes the current mission record in place with
// fixed values (chase, throw a bottle, kick a ball, catch a robber, collect coins). Fields not named here
// keep what the record already held.

#include "content/content_kinds.h"
#include "core/constants.h"
#include "core/hero.h"
#include "core/tutorial_levels.h"
#include "missions/missions.h"
#include "ui/game_view.h"

namespace {

constexpr int kTutorialTarget = 2;  // bottles or balls
constexpr int kCoinTarget = 75;

// The first real chase: a filled street, with the robber to catch.
void catchRobberLesson(KRX_Missions& m) {
    m.nStartPointID = 0;
    m.nDynamicObjPlacingProb = 15;
    m.nSurpriseplayerProb = 20;
    m.nSplPowersProb = 10;
    m.nVehicleProb = 0;
    m.nKickThrowAdjVal = 1.25f;
    m.nSpl_Pos_AdjVal = 5;
    m.nSpl_Neg_AdjVal = 5;
    m.nCoinPlacingProb = 30;
}

// The first collection mission: coins and no robber, a little slower.
void collectCoinsLesson(KRX_Missions& m) {
    m.nStartPointID = 0;
    m.bIsAiPlayerNeed = false;
    m.nMissionType = MT_Collection;
    m.nTargetCount = kCoinTarget;
    m.nCollectionInnerItemType = Coins;
    m.fMinDistBtwCollectionObj = 1.0f;
    m.nCollectionItemPlacingProb = 100;
    m.nDynamicObjPlacingProb = 30;
    m.nSurpriseplayerProb = 20;
    m.nSplPowersProb = 10;
    m.nVehicleProb = 0;
    m.nKickThrowAdjVal = 0;
    m.nSpl_Pos_AdjVal = 2;
    m.nSpl_Neg_AdjVal = 5;
    m.nCoinPlacingProb = 0;
    m.fCollectionItem_MissingProb = 0.1f;
    m.spdFactor = 0.8f;
}

}  // namespace

void KRX_Hero::tutorialRecord(int level) {
    KRX_Missions& m = *pMissionData;
    m.nMissionType = -1;
    m.nHeroIdx = 0;
    m.bIsAiPlayerNeed = true;
    m.nAIplayerIdx = nTutorialAIindex[level];
    m.nStaticObjEnablingInPathVal = m.StaticObjPlacingDifficulty = 0;
    m.nDynamicObjPlacingProb = m.nSurpriseplayerProb = m.nSplPowersProb = m.nVehicleProb = 0;

    pKrxZoneData = KRX_ZoneData(nTutorialStartPath[level], false);
    m.nStartPathID = pKrxZoneData.nPathID;
    m.bTravRev = false;

    switch (level) {
        case TL_LearnToChase:
            m.nStartPointID = 1;
            KRX_GameView::MissionInfo = KRX_Constants::LearnChase;
            break;
        case TL_ThrowBottle:
            m.nStartPointID = 1;
            m.nTargetCount = kTutorialTarget;
            KRX_GameView::MissionInfo = KRX_Constants::ThrowBottle;
            KRX_GameView::pMissionInfo_TextureName = KRX_Constants::Bottle;
            break;
        case TL_KickBall:
            m.nStartPointID = 1;
            m.nTargetCount = kTutorialTarget;
            KRX_GameView::MissionInfo = KRX_Constants::KickBall;
            KRX_GameView::pMissionInfo_TextureName = KRX_Constants::Ball;
            break;
        case TL_CatchRobber:
            catchRobberLesson(m);
            KRX_GameView::MissionInfo = KRX_Constants::CatchRobber;
            break;
        case TL_CollectCoins:
            collectCoinsLesson(m);
            break;
        default:
            break;
    }
    showTutorialHud(level);
}
