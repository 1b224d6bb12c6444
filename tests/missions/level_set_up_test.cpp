// The level set-up on the shipped game scene: a chase start, every mission pair and level range, the
// tutorials, the robber's place, and what a run must not carry into the next one.

#include <cmath>

#include "content/obj_placing.h"
#include "core/constants.h"
#include "core/preference.h"
#include "economy/save_me.h"
#include "missions/map_api.h"
#include "missions/missions.h"
#include "missions_fixture.h"
#include "robbers/ai_player.h"
#include "streets/anim_states_cntrler.h"
#include "streets/path_info.h"

namespace {

class LevelSetUp : public missionstest::GameScene {
protected:
    KRX_PathInfo& mover() { return *h->PlayerObj; }
    const KRX_Missions& record() { return *h->pMissionData; }

    // As the mission button does for a level from 3 on: the run starts at once.
    void startMission(int level, bool daily = false) {
        KRX_GameView::bDailyChallenge = daily;
        h->nGameMode = 1;
        KRX_Hero::bRobbingSceneFinished = KRX_Hero::bAIplayerStart = true;
        KRX_Hero::bMissionIntro = false;
        h->setLevelData(level);
    }
    bool robberInScene() {
        return h->nAIPlayerIndex >= 0 &&
               eng::Object::findWithTag(KRX_Constants::AIPlayerString + std::to_string(h->nAIPlayerIndex));
    }
    // Where the mission kinds put the robber: four waypoints ahead of the hero on his start street.
    void expectRobberAhead() {
        ASSERT_TRUE(robberInScene());
        ASSERT_TRUE(KRX_AIPlayer::AI_PlayerObj);
        EXPECT_EQ(KRX_AIPlayer::AI_PlayerObj->nGameStrtPath, mover().nGameStrtPath);
        EXPECT_EQ(KRX_AIPlayer::AI_PlayerObj->nGameStrtPoint, mover().nGameStrtPoint + (record().bTravRev ? -4 : 4));
    }
    // The hero's distance along his street, counted from the end he entered by, summed over the waypoints.
    float walkedToStandPoint() {
        KRX_PathInfo& m = mover();
        const int street = m.currentPathIndex;
        const int stand = m.bTraverseReverse ? m.currentPoint - 1 : m.currentPoint;
        float sum = 0;
        if (m.bTraverseReverse) {
            for (int k = m.pointCount[street] - 1; k > stand; --k)
                sum += glm::length(m.pointPos[street][k] - m.pointPos[street][k - 1]);
        } else {
            for (int k = 0; k < stand; ++k) sum += glm::length(m.pointPos[street][k + 1] - m.pointPos[street][k]);
        }
        return sum;
    }
};

}  // namespace

TEST_F(LevelSetUp, AChaseStartsOnStreetTwentyFiveForwardWithItsRobberAndBag) {
    h->nGameMode = 0;
    h->ChasingMode_AIPlayerInfoSel(0, 25, 0);
    h->fTimeOffsetChange = 0.3f;  // a run that ended in the middle of a lane change
    const int attempts = h->pKRX_CaughtDet[0].nAttempts;
    h->setLevelData(-1);

    EXPECT_EQ(mover().currentPathIndex, 25);
    EXPECT_EQ(mover().currentPoint, 1);
    EXPECT_FALSE(mover().bTraverseReverse);
    EXPECT_EQ(h->nLastLoadedLevel, 0);
    EXPECT_EQ(h->nStar_Current, -1);
    EXPECT_TRUE(h->isAIplayerAvailable);
    EXPECT_EQ(h->pKRX_CaughtDet[0].nAttempts, attempts + 1);
    EXPECT_EQ(KRX_Constants::Interval_Coin, 60.0f);
    EXPECT_EQ(h->fTimeOffsetChange, 0.0f);
    EXPECT_EQ(h->nHeroAdjPath, (std::vector<int>{mover().getAdjPathID(25, false, 0), mover().getAdjPathID(25, false, 1),
                                                 mover().getAdjPathID(25, false, 2)}));
    EXPECT_FALSE(h->bRestart);
    if (KRX_AIPlayer::AI_Wrist) {
        EXPECT_TRUE(h->Endless_Bag);
    }
}

TEST_F(LevelSetUp, ARunThatEndedFrozenStartsTheNextWithMovingAnimatorsAndAVideoOffer) {
    startMission(6);  // a catching level: the robber stays for the next start
    ASSERT_TRUE(KRX_AnimStatesCntrler::HeroAnimator);
    ASSERT_TRUE(KRX_AIPlayer::pAIPlayerAnimController && KRX_AIPlayer::pAIPlayerAnimController->AIHeroAnimator);
    KRX_GameView::freezeGame(true);  // quit from the pause popup
    SaveMeScript::canShowWatchVideoOnce = false;
    ASSERT_FALSE(KRX_AnimStatesCntrler::HeroAnimator->enabled);

    startMission(6);
    EXPECT_TRUE(KRX_AnimStatesCntrler::HeroAnimator->enabled);
    EXPECT_TRUE(KRX_AIPlayer::pAIPlayerAnimController->AIHeroAnimator->enabled);
    EXPECT_TRUE(SaveMeScript::canShowWatchVideoOnce);
}

TEST_F(LevelSetUp, EveryPairSetsUpWithItsKindsStart) {
    // Levels 5 to 34 hold each of the 30 pairs once.
    for (int level = 5; level < 35; ++level) {
        SCOPED_TRACE(level);
        startMission(level);
        const KRX_Missions& m = record();
        ASSERT_GE(m.nMissionType, 0);
        EXPECT_EQ(h->nMissionID, level);
        EXPECT_EQ(h->nLastLoadedLevel, level + 1);
        EXPECT_EQ(mover().currentPathIndex, m.nStartPathID);
        EXPECT_TRUE(std::isfinite(KRX_Constants::fRandValFrObjPlacing));
        EXPECT_GE(m.HeroStartEnergy, 25);
        EXPECT_NEAR(mover().fDistFrmStrtPnt, walkedToStandPoint(), 1e-3f);

        const bool robber = m.nMissionType == MT_Catching || (m.nMissionType == MT_Challenges && m.bIsAiPlayerNeed &&
                                                              m.nChallengesInnerItemType <= CT_Throw);
        EXPECT_EQ(robberInScene(), robber);
        if (robber) expectRobberAhead();

        const float energy = (m.nMissionType >= MT_Challenges && m.nMissionType <= MT_BringBackHere)
                                 ? static_cast<float>(m.HeroStartEnergy) / 100.0f
                                 : 1.0f;
        EXPECT_FLOAT_EQ(mover().nEnergyMeter, energy);
        switch (m.nMissionType) {
            case MT_Collection:
                EXPECT_FLOAT_EQ(mover().speed, (m.nCollectionInnerItemType == 0 ? 3.75f : 3.25f) * 0.85f);
                break;
            case MT_WordFinding:
                EXPECT_EQ(h->pCharArray.size(), m.WordTobeFind.size());
                EXPECT_EQ(h->nTimeLeft_in_WordFindingMode,
                          m.WordTobeFind.size() <= 4 ? 90 : 120 + 30 * (m.WordTobeFind.size() == 7));
                break;
            case MT_BringBackHere:
                EXPECT_TRUE(h->BB_CollectionItem);
                EXPECT_EQ(h->nTimeLeft_in_BringBackMode, 180);
                if (level == 13) {
                    EXPECT_EQ(mover().currentPathIndex, 22);
                }
                break;
            case MT_MultipleCollection:
                EXPECT_FLOAT_EQ(mover().speed, 3.25f * 0.85f);
                break;
            default:
                break;
        }
    }
}

TEST_F(LevelSetUp, GeneratedAndFormulaLevelsSetUp) {
    for (int level : {35, 200, 201, 2034, 2035}) {
        SCOPED_TRACE(level);
        startMission(level);
        const int code = level < 2035 ? h->GeneratedLevelDatas[level - 35] : -1;
        const int mode = code >= 0 ? code / 5 : (level / 5) % 6;
        const int base = code >= 0 ? code % 5 : level % 5;
        EXPECT_EQ(record().nMissionType, mode);
        EXPECT_EQ(record().nBaseLevelIdx, base);
        EXPECT_EQ(h->nLastLoadedLevel, level + 1);
        EXPECT_EQ(mover().currentPathIndex, record().nStartPathID);
    }
}

TEST_F(LevelSetUp, TheTutorialsSetUpTheirFixedStarts) {
    const int streets[] = {25, 25, 25, 29, 15};
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE(level);
        if (level < 3) {
            // The mission button spawns the tutorial's robber and plays the robbery scene first.
            h->nGameMode = 1;
            KRX_GameView::bDailyChallenge = false;
            h->Chase_RobbScene_DataSel();
            h->ChasingMode_AIPlayerInfoSel(h->nTutorialAIindex[level], 25, 0);
            h->setLevelData(level);
            EXPECT_TRUE(h->Heroine);
            EXPECT_TRUE(h->missionEndWall);
        } else {
            startMission(level);
        }
        EXPECT_EQ(mover().currentPathIndex, streets[level]);
        EXPECT_EQ(record().nMissionType, level == 4 ? MT_Collection : -1);
        EXPECT_EQ(robberInScene(), level < 4);
    }
    // Level 4 eases to 3.25 from the collection's 3.75 x 0.8; the start speed keeps the first.
    EXPECT_FLOAT_EQ(mover().speed, 3.25f);
    EXPECT_FLOAT_EQ(h->fTempMissionSpdStrtUpAdj, 3.0f);
}

// However often the robbery scene is set up, one heroine and one bag stand ready, the bag at her wrist;
// heroes 1, 3, 4 and 6 run with hero 0 and a suitcase, the others with the girl and her bag.
TEST_F(LevelSetUp, TheRobberySceneReplacesItsHeroineAndBagAndSuitsThemToTheHero) {
    auto meshOf = [](eng::Object* o) -> const void* {
        if (!o) return nullptr;
        if (auto* skin = o->getInChildren<eng::SkinnedMeshRenderer>(true)) return skin->mesh;
        auto* mesh = o->getInChildren<eng::MeshRenderer>(true);
        return mesh ? mesh->mesh : nullptr;
    };
    auto standing = [](const char* name) {
        int n = 0;
        for (eng::Object* o : eng::Object::roots()) n += o->name == name && !o->isPendingDestroy();
        return n;
    };
    const struct {
        int hero;
        const char* companion;
        eng::Object* bag;
    } cases[] = {{0, "HeroMaterials/Girl", KRX_ObjPlacing::Bag.get()},
                 {4, "HeroMaterials/Hero_0", KRX_ObjPlacing::Suitcase.get()}};
    ASSERT_NE(meshOf(cases[0].bag), meshOf(cases[1].bag));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        h->nHeroIndex = c.hero;
        h->Chase_RobbScene_DataSel();
        h->Chase_RobbScene_DataSel();
        ASSERT_TRUE(h->Heroine);
        ASSERT_TRUE(h->Heroine_Wrist);
        ASSERT_TRUE(h->Endless_Bag);
        EXPECT_EQ(h->Endless_Bag->transform().position(), h->Heroine_Wrist->transform().position());
        ASSERT_NE(meshOf(h->Heroine.get()), nullptr);
        EXPECT_EQ(meshOf(h->Heroine.get()), meshOf(eng::Resources::templateObject(c.companion)));
        ASSERT_NE(meshOf(h->Endless_Bag.get()), nullptr);
        EXPECT_EQ(meshOf(h->Endless_Bag.get()), meshOf(c.bag));
        frames(1);
        EXPECT_EQ(standing(KRX_Constants::Heroine_String), 1);
        EXPECT_EQ(eng::Object::findAllWithTag(KRX_Constants::Tag_Bag).size(), 1u);
    }
}

TEST_F(LevelSetUp, ARetryStartsTheRobberAheadOfTheHerosNewStart) {
    startMission(6);  // a catching level
    ASSERT_EQ(record().nMissionType, MT_Catching);
    for (int retry = 0; retry < 4; ++retry) {
        h->bRestart = true;
        startMission(6);
        expectRobberAhead();
    }
}

TEST_F(LevelSetUp, ARetryOfAGeneratedLevelIsAsHardAsTheTryBefore) {
    startMission(35);  // the pair's first level
    startMission(35);  // a new start raises it one step
    const int target = record().nTargetCount;
    const std::string flags = record().incrementData;
    for (int retry = 0; retry < 3; ++retry) {
        h->bRestart = true;
        startMission(35);
        EXPECT_EQ(record().nTargetCount, target);
        EXPECT_EQ(record().incrementData, flags);
    }
    startMission(35);
    EXPECT_GT(record().nTargetCount, target);
}

TEST_F(LevelSetUp, TheCatchingTutorialSpawnsARobberRemovedSinceItsLastStart) {
    startMission(3);
    ASSERT_TRUE(robberInScene());
    // A change of model quality removes the robber object and keeps his number.
    const int number = h->nAIPlayerIndex;
    KRX_Hero::DestroyAllObjectsUsingTAG(KRX_Constants::AIPlayerString + std::to_string(number));
    ASSERT_FALSE(robberInScene());
    h->nAIPlayerIndex = number;
    startMission(3);
    EXPECT_TRUE(robberInScene());
    EXPECT_EQ(KRX_AIPlayer::AI_PlayerObj->nGameStrtPoint, record().nStartPointID + 2);
}

TEST_F(LevelSetUp, ADailyChallengeIsNoTutorialAndNoMapLevel) {
    // Challenge 0 (bottles, with a robber), then challenge 1 (a word): the first robber must not run on.
    h->pMissionData->nMissionType = 0;
    KRX_Preference::getInstance()->_Set(MapAPI::kUNLOCKLEVELPOINT, 20);
    h->nDailyChallenge_PrefillLevSel = 1;
    ASSERT_TRUE(h->bCanPlayDailyChallenges());
    h->select_DailyChallengeData(1, 2);
    startMission(0, true);
    ASSERT_EQ(record().nMissionType, MT_Challenges);
    EXPECT_TRUE(robberInScene());
    EXPECT_EQ(h->nLastLoadedLevel, 0);

    startMission(1, true);
    ASSERT_EQ(record().nMissionType, MT_WordFinding);
    EXPECT_FALSE(robberInScene());
    EXPECT_EQ(h->nLastLoadedLevel, 0);
}

TEST_F(LevelSetUp, RobberSpawnClampsTheNumberAndRunsAtTheHerosSpeeds) {
    h->AIPlayerSelection(12, 25, 0);
    EXPECT_EQ(h->nAIPlayerIndex, 9);
    EXPECT_TRUE(robberInScene());
    EXPECT_EQ(KRX_AIPlayer::AI_PlayerObj->BaseSpeed, h->pHeroData[h->nHeroIndex].BaseSpeed);
    EXPECT_EQ(KRX_Constants::ChasingTime, h->pAIPlayerData[9].fChasingTime);
    h->AIPlayerSelection(-3, 25, 0);
    EXPECT_EQ(h->nAIPlayerIndex, 0);
    h->DestroyAllAIPlayersUsingTags();
    EXPECT_EQ(h->nAIPlayerIndex, -1);
    EXPECT_FALSE(eng::Object::findWithTag(KRX_Constants::AIPlayerString + std::string("0")));
}
