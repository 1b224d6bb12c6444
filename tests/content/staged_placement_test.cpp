/*
 * Runs the placing steps of KRX_PathInfo on small fixture streets and checks the records that land
 * in the lists behind its pObj. A test calls PathInit to choose a street and the end it is entered
 * at, runs one step or all of them through objplaceInfo, and reads the lists. Where the layout is
 * random the generator is seeded first, so a seed printed by a failed check brings the same layout
 * back. The picked-bottle state, the placing probability and the hero pointer are static, so they
 * outlast the mover and a test has to set or clear what its steps depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/collision_based_anim_type.h"
#include "content/content_kinds.h"
#include "content/obj_placing.h"
#include "content_fixtures.h"
#include "core/hero.h"
#include "robbers/surprise_ai_player.h"
#include "run/hero_run_flags.h"
#include "ui/game_view.h"

using namespace content_fixtures;

namespace {

constexpr float kHalfRoad = 1.0f;  // the fixture streets are 2 wide

struct StagedPlacement : EngineSession {
    std::unique_ptr<KRX_PathInfo> mover;
    void SetUp() override {
        EngineSession::SetUp();
        mover = std::make_unique<KRX_PathInfo>(junctionStreets());
        prepare(*mover);
        mover->SelectStaticObjectsDetailsFromFile();
        // The picked flag, position and id are static. Values left by an earlier test could make a
        // step spare a record as the held bottle, so each test here starts with nothing held.
        HeroRunFlags::bThrwObjPicked = false;
        KRX_Objects::ThrowObj_Placed_Pos = eng::Vec3(0);
        KRX_Objects::PickedObj_InstanceID = -1;
    }
    // Entering at the last point makes the far end the start, which decides the exits that lie
    // ahead. The steps run in rising order because later ones use what earlier ones leave, such as
    // the exits in nAdjPIDs.
    void runAllSteps(int street, bool reversed) {
        mover->PathInit(street, reversed ? mover->pointCount[street] : 0);
        for (int step = 0; step < OPT_Count; ++step) mover->objplaceInfo(step);
    }
    // Joins the five record lists into one copy, so the same checks cover obstacles, sites, coins,
    // mission objects and powers.
    std::vector<KRX_ObjInfo> everything() const {
        const auto& s = *mover->pObj;
        std::vector<KRX_ObjInfo> all = s.staticObj_PlacedDetails;
        for (const auto* list :
             {&s.objFrDraw, &s.pCoinDatas, &s.missionObj_PlacedDetails, &s.splPowersObj_PlacedDetails})
            all.insert(all.end(), list->begin(), list->end());
        return all;
    }
};

bool blocksItsLanes(const KRX_ObjInfo& r) {
    return r.objType == Collision_Type_Blocked || r.objType == Collision_Type_Vehicle;
}

// Along every street, somewhere across the road is open at each point: blocks and vehicles never close
// all three lanes at once (hurdles are jumped or slid under).
void expectAWayThrough(const std::vector<KRX_ObjInfo>& all, int street, float length) {
    const float lanes[] = {-0.4f, 0, 0.4f};
    for (float x = 0; x <= length; x += 0.05f) {
        // Closed lanes are gathered afresh at each sampled distance, so separate blocks close the
        // road only where their stretches overlap.
        bool closed[3] = {};
        for (const auto& r : all) {
            if (r.nPathId != street || !blocksItsLanes(r)) continue;
            // fWidth runs along the street and fLength across it. A record of length 0.6 at offset
            // 0.4 spans 0.1 to 0.7 and closes that lane alone; one of length 1.4 at offset 0 spans
            // -0.7 to 0.7 and closes all three.
            if (std::abs(r.fDistFrmStrtPnt - x) > r.fWidth / 2) continue;
            for (int l = 0; l < 3; ++l) closed[l] = closed[l] || std::abs(lanes[l] - r.fOffset) < r.fLength / 2;
        }
        ASSERT_FALSE(closed[0] && closed[1] && closed[2]) << "street " << street << " closed at " << x;
    }
}

}  // namespace

TEST_F(StagedPlacement, OverManySeedsNothingStandsOffTheRoadAndTheRoadNeverCloses) {
    // Totals over all seeds. They keep the test from passing merely because nothing was placed.
    size_t obstacles = 0, sites = 0, coins = 0, powers = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        eng::Random::seed(seed);
        // Without this the records of the seed before would stay in the lists and be counted
        // again.
        mover->DestroyAllTypesofObjects(false);
        for (int street = 0; street < mover->pathCount(); ++street)
            for (bool reversed : {false, true}) runAllSteps(street, reversed);
        const auto all = everything();
        obstacles += mover->pObj->objFrDraw.size();
        sites += mover->pObj->staticObj_PlacedDetails.size();
        coins += mover->pObj->pCoinDatas.size();
        powers += mover->pObj->splPowersObj_PlacedDetails.size();
        for (const auto& r : all) {
            ASSERT_GE(r.nPathId, 0);
            ASSERT_LT(r.nPathId, mover->pathCount());
            const float L = mover->pathLength[r.nPathId];
            EXPECT_GE(r.fDistFrmStrtPnt, 0) << "id " << r.objID << " seed " << seed;
            EXPECT_LE(r.fDistFrmStrtPnt, L) << "id " << r.objID << " seed " << seed;
            // The outer edge counts, not the centre: length 1.2 at offset 0.4 reaches exactly 1.0,
            // which the small tolerance lets through.
            EXPECT_LE(std::abs(r.fOffset) + r.fLength / 2, kHalfRoad + 1e-5f) << "id " << r.objID;
            // Dynamic records other than coins also keep the two ends of a street free. On a
            // street 40 long they may stand from 4 up to, but not at, 37. Negative types are
            // exempt.
            if (r.objPlaceType == OPT_Dynamic && r.objType >= 0 && r.objType != Collision_Type_Coins) {
                EXPECT_GE(r.fDistFrmStrtPnt, 4) << "id " << r.objID << " seed " << seed;
                EXPECT_LT(r.fDistFrmStrtPnt, L - 3) << "id " << r.objID << " seed " << seed;
            }
            EXPECT_NE(r.objID, 600);
            EXPECT_NE(r.objID, 601);
        }
        for (int street = 0; street < mover->pathCount(); ++street)
            expectAWayThrough(all, street, mover->pathLength[street]);
        // An ASSERT inside expectAWayThrough leaves only that helper, so the loop is stopped here
        // at the first bad seed.
        if (HasFailure()) return;
    }
    // The streets did fill: every kind turned up.
    EXPECT_GT(obstacles, 60u);
    EXPECT_GT(sites, 0u);
    EXPECT_GT(coins, 60u);
    EXPECT_GT(powers, 0u);
}

// A street is filled again each time it lies ahead of the hero. What a later fill sets down keeps clear of
// what stood there before: no hurdle or block comes so soon after another that the hero, having jumped,
// slid or changed lanes for the first, cannot do so again for the next (cells of one pattern row stand
// at one distance and are met together).
TEST_F(StagedPlacement, AStreetFilledAgainKeepsItsObstaclesFarEnoughApartToTakeOneAfterAnother) {
    constexpr float kRecoverAtLeast = 2.0f;
    auto mustBeTaken = [](const KRX_ObjInfo& r) {
        return r.objType == Collision_Type_Jump || r.objType == Collision_Type_Slide ||
               r.objType == Collision_Type_Blocked || r.objType == Collision_Type_Vehicle;
    };
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        eng::Random::seed(seed);
        mover->DestroyAllTypesofObjects(false);
        // Nothing is cleared between the rounds, so the second one fills streets that still hold
        // the records of the first.
        for (int round = 0; round < 2; ++round)
            for (int street = 0; street < mover->pathCount(); ++street)
                for (bool reversed : {false, true}) runAllSteps(street, reversed);
        for (int street = 0; street < mover->pathCount(); ++street) {
            std::vector<float> at;
            for (const auto& r : mover->pObj->objFrDraw)
                if (r.nPathId == street && mustBeTaken(r)) at.push_back(r.fDistFrmStrtPnt);
            std::sort(at.begin(), at.end());
            for (size_t i = 1; i < at.size(); ++i) {
                // Equal distances mean one row, met as a single obstacle, so only the step to the
                // next distinct distance is measured.
                if (at[i] == at[i - 1]) continue;
                ASSERT_GE(at[i] - at[i - 1], kRecoverAtLeast)
                    << "street " << street << " at " << at[i - 1] << " and " << at[i] << ", seed " << seed;
            }
        }
    }
}

TEST_F(StagedPlacement, TheExitsOfAStreetFillAndAStreetLeftBehindIsDropped) {
    eng::Random::seed(3);
    runAllSteps(0, false);
    EXPECT_EQ(mover->nAdjPIDs, (std::vector<int>{1, 3, 2}));  // straight, left, right
    // The steps ran for street 0 but fill the streets ahead of it, so a record with another street
    // id is the proof.
    bool onExits = false;
    for (const auto& r : mover->pObj->objFrDraw) onExits = onExits || r.nPathId != 0;
    EXPECT_TRUE(onExits);
    EXPECT_FALSE(mover->pObj->pCoinDatas.empty());
    // A street without exits: the choice steps add nothing there.
    mover->DestroyAllTypesofObjects(false);
    runAllSteps(0, true);
    EXPECT_TRUE(mover->nAdjPIDs.empty());
    EXPECT_TRUE(mover->pObj->objFrDraw.empty());
}

TEST_F(StagedPlacement, ABallOrBottleNeverFollowsAnotherInOneStreetsWalk) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        eng::Random::seed(seed);
        mover->DestroyAllTypesofObjects(false);
        mover->PathInit(0, 0);
        // This step has to come first: it finds the exits that the dynamic step fills and the loop
        // below goes through.
        mover->objplaceInfo(OPT_ObjDiffculty_AdjPathInfoSelection);
        mover->nPatternPlacedCount = 0;
        KRX_Constants::nDynamicObj_PlacingProb = 100;
        // Patterns off: one chance in a hundred is above 99 at most.
        mover->pKRX_PatternDataLoading = std::make_shared<const KRX_PatternDataLoading>("1\n1~0~0~0~0\n-1\t-1\t-1\n");
        mover->objplaceInfo(OPT_DynamicObj_InfoSel);
        for (int street : mover->nAdjPIDs) {
            std::vector<KRX_ObjInfo> walk;
            for (const auto& r : mover->pObj->objFrDraw)
                if (r.nPathId == street && r.objID >= 100) walk.push_back(r);
            std::sort(walk.begin(), walk.end(),
                      [](const auto& a, const auto& b) { return a.fDistFrmStrtPnt < b.fDistFrmStrtPnt; });
            for (size_t i = 1; i < walk.size(); ++i) {
                // Balls and bottles count as one kind here, so a ball followed by a bottle fails
                // just as two balls would.
                auto pickUp = [](int t) { return t == Collision_Type_Kick || t == Collision_Type_Throw; };
                EXPECT_FALSE(pickUp(walk[i - 1].objType) && pickUp(walk[i].objType)) << "seed " << seed;
            }
        }
    }
}

TEST_F(StagedPlacement, TheLastStepTakesAwayASurpriseRunnerLeftOnAnotherStreet) {
    eng::Object* player = eng::Object::create("Player");
    KRX_Hero& hero = *player->add<KRX_Hero>();
    hero.PlayerObj = std::make_shared<KRX_PathInfo>(junctionStreets());
    KRX_GameView::pHero = &hero;
    hero.isSurpriseAiAvailable = true;
    // The runner stands on street 1. The step compares that with the street last given to
    // PathInit: 1 matches and the runner stays, 2 does not and the flag drops.
    KRX_SurpriseAIplayer::nCurPathID = 1;
    hero.PlayerObj->PathInit(1, 0);
    hero.PlayerObj->objplaceInfo(OPT_SurpriseAIplayerSelection);
    EXPECT_TRUE(hero.isSurpriseAiAvailable);  // on the hero's street it stays
    hero.PlayerObj->PathInit(2, 0);
    hero.PlayerObj->objplaceInfo(OPT_SurpriseAIplayerSelection);
    EXPECT_FALSE(hero.isSurpriseAiAvailable);
    // The pointer is static and would otherwise still point at this test's hero after the session
    // has ended.
    KRX_GameView::pHero = nullptr;
}

TEST_F(StagedPlacement, TheHeldBottleKeepsItsRecordWhenItsStreetTurnsOutToBeEnteredBackwards) {
    // Street 3 is an exit of street 0 entered at its far end, so its bottles change sides.
    mover->PathInit(0, 0);
    mover->objplaceInfo(OPT_ObjDiffculty_AdjPathInfoSelection);
    auto bottle = [&](float d, float offset) {
        return KRX_ObjInfo(1, 3, d, offset, mover->findPos(3, d, offset), eng::Vec3(0), 700, Collision_Type_Throw,
                           "Throw_Bottle", 0.1f, 0.1f, 0.2f, 0, false, 0, 5, 3, false);
    };
    mover->pObj->objFrDraw = {bottle(10, 0.5f), bottle(20, -0.35f)};
    const eng::Vec3 held = mover->pObj->objFrDraw[0].ObjPos;
    // Both bottles share the id 700 and the type, so the position is what marks the first one as
    // held.
    KRX_Objects::ThrowObj_Placed_Pos = held;
    HeroRunFlags::bThrwObjPicked = true;
    KRX_Constants::nDynamicObj_PlacingProb = 0;  // nothing new
    mover->objplaceInfo(OPT_DynamicObj_InfoSel);
    const auto& after = mover->pObj->objFrDraw;
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].fOffset, 0.5f);
    EXPECT_EQ(after[0].ObjPos, held);
    // The free bottle is the control. Its offset has to change, from -0.35 to -0.5, which shows
    // that the step did reach these records and passed over the held one alone.
    EXPECT_EQ(after[1].fOffset, -0.5f);
}

TEST_F(StagedPlacement, AHeldBottleSurvivesTheExpiryOfItsStreet) {
    mover->PathInit(0, 0);
    // With no exits and street 0 as the current one, street 2 counts as left behind and its
    // records are due for removal.
    mover->nAdjPIDs = {};
    KRX_ObjInfo held(1, 2, 10, 0.5f, {5, 0, 5}, eng::Vec3(0), 700, Collision_Type_Throw, "Throw_Bottle", 0.1f, 0.1f,
                     0.2f, 0, false, -100, 5, 3, false);
    KRX_ObjInfo old = held;
    // The second record differs from the held one in position only, so it shows that an equal id
    // and type do not save a record.
    old.ObjPos = {7, 0, 7};
    mover->pObj->objFrDraw = {held, old};
    KRX_Objects::ThrowObj_Placed_Pos = held.ObjPos;
    HeroRunFlags::bThrwObjPicked = true;
    mover->objplaceInfo(OPT_DynamicObj_RemovingOldObjInfo);
    ASSERT_EQ(mover->pObj->objFrDraw.size(), 1u);
    EXPECT_EQ(mover->pObj->objFrDraw[0].ObjPos, held.ObjPos);
}

TEST_F(StagedPlacement, FreeCoinTrailsNeverLieOverOneAnother) {
    // A long exit with a hurdle early on: the gap step once jumped the cursor back behind trails already
    // laid, and the next trail was laid over them.
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        eng::Random::seed(seed);
        mover->DestroyAllTypesofObjects(false);
        mover->pObj->objFrDraw = {KRX_ObjInfo(1, 2, 9, 0, eng::Vec3(0), eng::Vec3(0), 100, Collision_Type_Jump, "x",
                                              1.4f, 0.2f, 0.2f, 0, false, 0, 5, 3, false)};
        mover->Coin_PlacingInfoSel({2}, false);
        auto coins = mover->pObj->pCoinDatas;
        std::sort(coins.begin(), coins.end(),
                  [](const auto& a, const auto& b) { return a.fDistFrmStrtPnt < b.fDistFrmStrtPnt; });
        // Neighbours are compared by distance alone, so two coins side by side in different lanes
        // would fail as well.
        for (size_t i = 1; i < coins.size(); ++i)
            ASSERT_GT(coins[i].fDistFrmStrtPnt - coins[i - 1].fDistFrmStrtPnt, 0.1f)
                << "seed " << seed << " at " << coins[i].fDistFrmStrtPnt;
        ASSERT_LE(coins.size(), 150u);
    }
}

TEST_F(StagedPlacement, AFreeTrailSwervesRoundACarInThreeBlendedCoinsThenRunsInTheNewLane) {
    // A car in the centre lane of the long exit; the hero's dodge takes trails round it. The glide lays
    // its coins at 0, 1/3 and 2/3 of the way across, and the coins after it lie in the new lane.
    eng::Object* player = eng::Object::create("Player");
    KRX_Hero& hero = *player->add<KRX_Hero>();
    hero.PlayerObj = std::make_shared<KRX_PathInfo>(junctionStreets());
    KRX_GameView::pHero = &hero;
    const float lane = mover->fTotalOffsetDeviation;
    auto inLane = [&](float offset) { return std::abs(offset) < 1e-5f || std::abs(std::abs(offset) - lane) < 1e-5f; };
    int swerves = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        eng::Random::seed(seed);
        mover->DestroyAllTypesofObjects(false);
        mover->pObj->objFrDraw = {KRX_ObjInfo(1, 2, 30, 0, eng::Vec3(0), eng::Vec3(0), 400, Collision_Type_Vehicle, "x",
                                              0.6f, 1.2f, 0.6f, 0, false, 0, 5, 1, false)};
        mover->Coin_PlacingInfoSel({2}, false);
        const auto& coins = mover->pObj->pCoinDatas;  // in the order they were laid
        // The bound is written i + 2 < size because size - 2 would wrap round for a list of fewer
        // than two coins.
        for (size_t i = 1; i + 2 < coins.size(); ++i) {
            // Finds the first blended coin: it lies between lanes while the coin before it is
            // still in one. That earlier coin is the glide's 0, this one its 1/3, the next its
            // 2/3, and coin i + 2 is in the new lane.
            if (inLane(coins[i].fOffset) || !inLane(coins[i - 1].fOffset)) continue;
            // Only a glide with two more coins of its own trail after it (trails lie a coin step apart).
            const float step = coins[i].fDistFrmStrtPnt - coins[i - 1].fDistFrmStrtPnt;
            auto sameTrail = [&](size_t k) {
                return std::abs(coins[k].fDistFrmStrtPnt - coins[k - 1].fDistFrmStrtPnt - step) < 1e-3f;
            };
            if (!sameTrail(i + 1) || !sameTrail(i + 2)) continue;
            const float from = coins[i - 1].fOffset;
            ASSERT_FALSE(inLane(coins[i + 1].fOffset)) << "seed " << seed << ": one blended coin";
            const float to = coins[i + 2].fOffset;
            ASSERT_TRUE(inLane(to)) << "seed " << seed;
            // Dividing by the signed change makes the check work both ways. From 0 to 0.4 the coin
            // lies at 0.133, from 0.4 to 0 at 0.267, and both give 1/3.
            EXPECT_NEAR((coins[i].fOffset - from) / (to - from), 1.0f / 3, 1e-4f) << "seed " << seed;
            EXPECT_NEAR((coins[i + 1].fOffset - from) / (to - from), 2.0f / 3, 1e-4f) << "seed " << seed;
            ++swerves;
            // Together with the loop's own step this goes on at i + 3, past the glide just
            // checked.
            i += 2;
        }
    }
    // Most coins are skipped by the filters above, so this makes sure that enough glides were
    // really measured.
    EXPECT_GT(swerves, 3);
    KRX_GameView::pHero = nullptr;
}

TEST_F(StagedPlacement, AnArcOfCoinsPeaksOverItsHurdleAndItsEighthCoinIsOnTheGround) {
    eng::Random::seed(5);
    mover->pObj->objFrDraw = {KRX_ObjInfo(1, 2, 20, 0.4f, eng::Vec3(0), eng::Vec3(0), 102, Collision_Type_Jump, "x",
                                          0.6f, 0.2f, 0.2f, 0, false, 0, 5, 3, false)};
    mover->Coin_PlacingInfoSel({2}, false);
    std::vector<KRX_ObjInfo> arc;
    // Keeps the coins in the hurdle's lane from 2 before it to 1.2 after it, in the order they
    // were laid, which the indices below rely on.
    for (const auto& c : mover->pObj->pCoinDatas)
        if (c.fOffset == 0.4f && c.fDistFrmStrtPnt > 18 && c.fDistFrmStrtPnt < 21.2f) arc.push_back(c);
    ASSERT_GE(arc.size(), 8u);
    // Heights are measured from the street surface at the hurdle, as the street need not lie at
    // height 0.
    const float street = mover->findPos(2, 20, 0.4f).y;
    EXPECT_NEAR(arc[4].fDistFrmStrtPnt, 20, 1e-4f);
    EXPECT_NEAR(arc[4].ObjPos.y - street, 0.295f, 1e-4f);
    EXPECT_NEAR(arc[7].ObjPos.y - street, 0, 1e-4f);
}

TEST_F(StagedPlacement, ARefreshOnTheSameStreetKeepsWhatTheHeroHasPassed) {
    mover->PathInit(0, 0);
    mover->pObj->nPathID = 0;
    mover->pObj->objFrDraw = {KRX_ObjInfo(1, 0, 9, 0, eng::Vec3(0), eng::Vec3(0), 500, Collision_Type_Kick, "x", 0.3f,
                                          0.2f, 0.15f, 0, false, 0, 5, 3, false)};
    mover->pObj->ObjListInCurPathOfHero = mover->objDetInGivenPath(0);
    // The mark is set on the hero's own list only; the record in objFrDraw stays unmarked. A
    // refresh that merely copied objFrDraw again would lose it.
    mover->pObj->ObjListInCurPathOfHero[0].bplyrCrsd = true;
    mover->objplaceInfo(OPT_DynamicObj_DestructionOfOldObj_Draw);
    ASSERT_EQ(mover->pObj->ObjListInCurPathOfHero.size(), 1u);
    EXPECT_TRUE(mover->pObj->ObjListInCurPathOfHero[0].bplyrCrsd);
}

TEST_F(StagedPlacement, TutorialLayoutsStandWhereTheirMissionsSay) {
    // The layout reaches streets up to 12, so a larger set replaces the mover from SetUp and has
    // to be prepared again.
    mover = std::make_unique<KRX_PathInfo>(junctionStreetsAndFarOnes(14));
    prepare(*mover);
    mover->PathInit(0, 0);
    mover->tutorial_ObjPlacing_atStarting(0, 2);
    const auto& placed = mover->pObj->objFrDraw;
    ASSERT_EQ(placed.size(), 2u + 9u);  // and three across each of streets 12, 9 and 8
    EXPECT_EQ(placed[0].fDistFrmStrtPnt, 4.5f);
    EXPECT_EQ(placed[0].objType, Collision_Type_Kick);
    EXPECT_FLOAT_EQ(placed[1].fDistFrmStrtPnt, 40 * 0.75f);
    EXPECT_EQ(placed[1].fOffset, -0.4f);
    EXPECT_EQ(placed.back().nPathId, 8);
    EXPECT_EQ(placed.back().fDistFrmStrtPnt, mover->pathLength[8]);
    mover->tutorial_ObjPlacing_atStarting(0, 3);
    // Mission 3 starts with an empty list, so the records of mission 2 must be gone and the nine
    // counted next come from the exits alone.
    EXPECT_TRUE(mover->pObj->objFrDraw.empty());
    mover->tutorial_ObjPlacing_AdjPath(1, 0, false);
    EXPECT_EQ(mover->pObj->objFrDraw.size(), 9u);  // three on each of the three exits
    EXPECT_EQ(mover->pObj->objFrDraw[1].fOffset, -0.4f);
}
