#include <algorithm>

#include "hero_motion_fixture.h"

using fixtures::HeroOnStreets;

using StreetMotion = HeroOnStreets;

TEST_F(StreetMotion, TheHeroRunsTheCentreLineAtHisSpeedBesideItInHisLane) {
    startOn(0, 0);
    hero->fLaneTempOffset = 0.4f;
    for (int i = 0; i < 100; ++i) runFrame();  // two seconds at 3.5
    const KRX_PathInfo& mover = *hero->PlayerObj;
    EXPECT_NEAR(mover.fDistFrmStrtPnt, 7.0f, 0.15f);
    EXPECT_NEAR(hero->PlayerCurPos.z, -13.0f, 0.15f);
    EXPECT_NEAR(hero->PlayerCurPos.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hero->nextExpectedPos.x, 0.4f, 1e-4f);  // right of +z is +x
    EXPECT_NEAR(hero->fCurVelocity, 3.5f, 0.1f);
}

TEST_F(StreetMotion, StraightOnAtTheEndTheHeroCrossesTheJunctionIntoTheNextStreet) {
    startOn(0, 0);
    runUntilStreet(1);
    const KRX_PathInfo& mover = *hero->PlayerObj;
    ASSERT_TRUE(onStreet(1));
    EXPECT_FALSE(mover.bTraverseReverse);
    EXPECT_EQ(mover.prevPathIndex, 0);
    EXPECT_EQ(hero->nHeroAdjPath, (std::vector<int>{-1, -1, -1}));  // street 1 ends in a dead end
    EXPECT_FALSE(hero->bTurning);
    EXPECT_EQ(hero->PartialObjPlacement_curStep, 0);
    EXPECT_FLOAT_EQ(hero->PartialObjPlacement_MinDist, 20 * 0.4f / 15);
    EXPECT_GT(hero->PlayerCurPos.z, 2.0f);
}

TEST_F(StreetMotion, ALeftSwipeInTheTurnWindowTakesTheLeftStreetInReverse) {
    startOn(0, 0);
    hero->nHeroAdjPath = {1, 3, 2};
    while (!hero->bTurning) runFrame();
    KRX_Hero::nUserInput = Swipe_Left;
    runUntilStreet(3);
    const KRX_PathInfo& mover = *hero->PlayerObj;
    ASSERT_TRUE(onStreet(3));
    EXPECT_TRUE(mover.bTraverseReverse);
    EXPECT_EQ(hero->offset_Laneoffset, 0.0f);  // a turn, not a lane change
    EXPECT_LT(hero->PlayerCurPos.x, -2.0f);
}

TEST_F(StreetMotion, TheJunctionCurveOfATurnIsRunFasterThanAStraightCrossing) {
    auto curveFrames = [&](int input) {
        startOn(0, 0);
        hero->PlayerObj->bMovingFinishdInPath = false;
        while (!hero->PlayerObj->bMovingFinishdInPath) {
            if (hero->bTurning) KRX_Hero::nUserInput = input;
            runFrame();
        }
        const float start = hero->fDistBw2Points;
        runFrame();
        return hero->fDistBw2Points - start;
    };
    const float straight = curveFrames(Swipe_Straight);
    const float turn = curveFrames(Swipe_Right);
    EXPECT_NEAR(straight, 3.5f * kFrame, 1e-4f);
    EXPECT_NEAR(turn, 1.5f * 3.5f * kFrame, 1e-4f);
}

TEST_F(StreetMotion, StagedPlacementRunsAStepPerFrameAtItsDistanceThenTheRestTogether) {
    startOn(0, 0);
    hero->nGameMode = 1;
    hero->nMissionID = 5;
    auto stepsPerFrame = [&] {
        std::vector<int> steps;
        while (hero->PartialObjPlacement_curStep < 15 && steps.size() < 500) {
            const int before = hero->PartialObjPlacement_curStep;
            runFrame();
            steps.push_back(hero->PartialObjPlacement_curStep - before);
        }
        return steps;
    };
    // Steps 0.533 apart on a street of 20: one at a time, step 14 at 14 x 0.533 = 7.47.
    hero->PartialObjPlacement_MinDist = 20 * 0.4f / 15;
    const auto spread = stepsPerFrame();
    EXPECT_EQ(spread.front(), 1);  // step 0 in the first frame
    EXPECT_EQ(std::count(spread.begin(), spread.end(), 1), 15);
    EXPECT_NEAR(hero->PlayerObj->fDistFrmStrtPnt, 14 * 20 * 0.4f / 15, 0.08f);

    // Steps closer than a frame's run: past 40 % of the street (0.15) all that are left run at once.
    startOn(0, 0);
    hero->PartialObjPlacement_curStep = 0;
    hero->PartialObjPlacement_MinDist = 0.01f;
    EXPECT_EQ(stepsPerFrame(), (std::vector<int>{1, 1, 13}));
}

TEST_F(StreetMotion, NoPlacementInAChaseOnceTheRobberIsSpent) {
    startOn(0, 0);
    robberOn(1);
    hero->nGameMode = 0;
    KRX_AIPlayer::AI_PlayerObj->nEnergyMeter = 0.1f;
    for (int i = 0; i < 50; ++i) runFrame();
    EXPECT_EQ(hero->PartialObjPlacement_curStep, 0);
    KRX_AIPlayer::AI_PlayerObj->nEnergyMeter = 0.5f;
    runFrame();
    EXPECT_GT(hero->PartialObjPlacement_curStep, 0);
}

// Through a junction square in each lane, turning by a swipe or running straight on, with a swipe made on
// the curve that waits there for the new street: the hero keeps his lane beside the centre line. From frame
// to frame his step turns and changes no more than the corner itself makes it (about 0.04 and 0.16 here),
// never jumping out of his lane and back.
TEST_F(StreetMotion, ThroughAJunctionInAnyLaneTheHeroNeverLurches) {
    struct Case {
        float lane;
        int exit;  // the street he leaves by, and the swipe that asks for it
        int input;
    } cases[] = {
        {-0.4f, 1, Swipe_Straight}, {0, 1, Swipe_Straight}, {0.4f, 1, Swipe_Straight},
        {-0.4f, 2, Swipe_Right},    {0, 2, Swipe_Right},    {0.4f, 2, Swipe_Right},
        {-0.4f, 3, Swipe_Left},     {0, 3, Swipe_Left},     {0.4f, 3, Swipe_Left},
    };
    for (const Case& c : cases) {
        for (int onCurve : {Swipe_Left, Swipe_Right}) {
            SCOPED_TRACE(testing::Message() << "lane " << c.lane << ", out by street " << c.exit << ", swipe "
                                            << onCurve << " on the curve");
            hero->PlayerObj = std::make_shared<KRX_PathInfo>(fixtures::junctionSquare());
            startOn(0, 0);
            hero->nHeroAdjPath = {1, 3, 2};
            hero->offset_Laneoffset = hero->fLaneTempOffset = c.lane;
            const KRX_PathInfo& mover = *hero->PlayerObj;
            // Far enough along the curve that a straight crossing takes it as a swipe for the new street.
            auto lateOnCurve = [&] {
                return mover.bMovingFinishdInPath &&
                       hero->fDistBw2Points > 0.75f * glm::length(mover._nextPos - mover._curPos);
            };
            eng::Vec3 at = hero->nextExpectedPos, last(0);
            float sideways = 0, change = 0;
            bool swiped = false;
            int inNewStreet = 0;
            for (int frame = 0; frame < 1000 && inNewStreet < 25; ++frame) {
                if (hero->bTurning && mover.currentPathIndex == 0) KRX_Hero::nUserInput = c.input;
                if (!swiped && lateOnCurve()) KRX_Hero::nUserInput = onCurve, swiped = true;
                runFrame();
                const eng::Vec3 step = hero->nextExpectedPos - at;
                at = hero->nextExpectedPos;
                if (mover.fDistFrmStrtPnt < 18 && mover.currentPathIndex == 0) continue;  // up to the square
                if (mover.currentPathIndex != 0 && !mover.bMovingFinishdInPath) ++inNewStreet;
                if (glm::length(last) > 1e-6f) {
                    const eng::Vec3 heading = last / glm::length(last);
                    sideways = std::max(sideways, std::abs(heading.x * step.z - heading.z * step.x));
                    change = std::max(change, glm::length(step - last));
                }
                last = step;
            }
            ASSERT_TRUE(onStreet(c.exit));
            ASSERT_TRUE(swiped);
            EXPECT_LT(sideways, 0.1f);  // the swing of the lane: up to 0.45 a frame
            EXPECT_LT(change, 0.25f);   // out of it and back: up to 1.4
        }
    }
}
