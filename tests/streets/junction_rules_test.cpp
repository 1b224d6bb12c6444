/*
 * Checks which street the hero takes at a junction: when a swipe is refused, how late it can still
 * change the route, and which way the game picks by itself. Each test places the hero with
 * startOn, mostly adds a robber with robberOn, and then either asks a rule method directly or runs
 * whole frames until the crossing begins. A crossing is the stretch where bMovingFinishdInPath is
 * set and currentPathIndex already names the street being entered. The last test covers the lane
 * picked to pass an object.
 */
#include "hero_motion_fixture.h"

using fixtures::HeroOnStreets;

using JunctionRules = HeroOnStreets;

TEST_F(JunctionRules, ATurnAwayFromTheRobbersStreetIsRefusedUnlessFromThatOuterLane) {
    startOn(0, 0);
    robberOn(2);  // the right street
    hero->bTurning = true;
    struct {
        int input;
        float lane;
        bool refused;
    } cases[] = {
        {Swipe_Left, 0, true},
        {Swipe_Left, -0.4f, false},
        {Swipe_Right, 0, false},
        {Swipe_Up, 0, false},
    };
    for (const auto& c : cases) {
        KRX_Hero::nUserInput = c.input;
        hero->offset_Laneoffset = c.lane;
        EXPECT_EQ(hero->bCanTurnDisable(), c.refused) << c.input << " from " << c.lane;
    }
    // The first row's input and lane again, refused above: with the turn window closed the same
    // swipe is let through.
    hero->bTurning = false;
    KRX_Hero::nUserInput = Swipe_Left;
    hero->offset_Laneoffset = 0;
    EXPECT_FALSE(hero->bCanTurnDisable());
}

TEST_F(JunctionRules, NoTurnIsRefusedWhereThereIsNoStraightStreet) {
    // Without street 3, street 2 run in reverse ends at a junction with streets 0 and 1 on its sides only.
    useTJunction();
    // The waypoint count as reference means a reverse start, so startOn places the hero at entry
    // count - 1, the last waypoint.
    startOn(2, hero->PlayerObj->pointCount[2]);
    robberOn(1);
    hero->bTurning = true;
    KRX_Hero::nUserInput = Swipe_Left;
    // Guards the premise: -1 means no street on that side, so the swipe below is let through for
    // want of a straight way on.
    ASSERT_EQ(hero->PlayerObj->getAdjPathID(2, true, Side_Straight), -1);
    EXPECT_FALSE(hero->bCanTurnDisable());
}

TEST_F(JunctionRules, ARefusedTurnGoesStraightOnAndStaysPending) {
    startOn(0, 0);
    robberOn(2);
    // Straight, left and right in that order, with -1 for a missing street.
    hero->nHeroAdjPath = {1, 3, 2};
    while (!hero->bTurning) runFrame();
    // Swiped only once the turn window is open; before that, a left swipe from the centre lane
    // would start a lane change.
    KRX_Hero::nUserInput = Swipe_Left;
    while (!hero->PlayerObj->bMovingFinishdInPath) runFrame();
    EXPECT_EQ(hero->PlayerObj->currentPathIndex, 1);
    EXPECT_FALSE(hero->bTurning);
    EXPECT_EQ(KRX_Hero::nUserInput, Swipe_Left);
}

TEST_F(JunctionRules, ALateSwipeInTheFirstHalfOfAStraightCrossingReRoutesTheHero) {
    startOn(0, 0);
    while (!hero->PlayerObj->bMovingFinishdInPath) runFrame();
    // While this is false the crossing can still be sent to another street.
    ASSERT_FALSE(hero->bHeroPathSelctionUptoReachAnotherPathEndFinishd);
    // Set by hand, since runFrame opens the window only near a street's end and the hero is now
    // past it.
    hero->bTurning = true;
    KRX_Hero::nUserInput = Swipe_Right;
    runFrame();
    EXPECT_EQ(hero->PlayerObj->currentPathIndex, 2);
    EXPECT_TRUE(hero->PlayerObj->bMovingFinishdInPath);
    EXPECT_FALSE(hero->bSelectDataFrMovingBWPath);
    // A re-route begins the new curve 0.2 along instead of carrying over the distance already
    // covered.
    EXPECT_EQ(hero->fDistBw2Points, 0.2f);
    runUntilStreet(2);
    EXPECT_TRUE(onStreet(2));
}

TEST_F(JunctionRules, ARefusedLateTurnLeavesTheHeroWhereHeIsOnTheCurve) {
    startOn(0, 0);
    robberOn(1);  // on the street being entered
    while (!hero->PlayerObj->bMovingFinishdInPath) runFrame();
    while (hero->fDistBw2Points < 0.6f) runFrame();  // well into the first half of the gap
    // The loop above went to 0.6 so that a restart at 0.2 would show, yet the choice of street
    // must still be open here.
    ASSERT_FALSE(hero->bHeroPathSelctionUptoReachAnotherPathEndFinishd);
    hero->bTurning = true;
    const float along = hero->fDistBw2Points;
    const eng::Vec3 at = hero->nextExpectedPos;
    KRX_Hero::nUserInput = Swipe_Left;
    runFrame();
    EXPECT_EQ(hero->PlayerObj->currentPathIndex, 1);
    EXPECT_FALSE(hero->bTurning);
    // The refusal also settles the choice, so this crossing is not opened to a turn again.
    EXPECT_TRUE(hero->bHeroPathSelctionUptoReachAnotherPathEndFinishd);
    EXPECT_GT(hero->fDistBw2Points, along);  // not thrown back to 0.2
    EXPECT_GT(hero->nextExpectedPos.z, at.z);
    EXPECT_EQ(KRX_Hero::nUserInput, Swipe_Left);
}

TEST_F(JunctionRules, ALateSwipePastHalfTheGapIsLeftForTheNewStreet) {
    startOn(0, 0);
    while (!hero->PlayerObj->bMovingFinishdInPath) runFrame();
    runFrame();  // the curve's own control points are taken in its first frame
    // Both lengths are straight lines from the crossing's start, so the loop ends once the hero is
    // half the chord away from it.
    while (glm::length(hero->PlayerCurPos - hero->PlayerObj->_curPos) <
           0.5f * glm::length(hero->PlayerObj->_nextPos - hero->PlayerObj->_curPos))
        runFrame();
    runFrame();
    EXPECT_TRUE(hero->bHeroPathSelctionUptoReachAnotherPathEndFinishd);
    // Swiped after the choice has closed: arriving on street 1, not on 2 to the right, shows that
    // the route was kept.
    KRX_Hero::nUserInput = Swipe_Right;
    runUntilStreet(1);
    EXPECT_TRUE(onStreet(1));
}

TEST_F(JunctionRules, ADeadEndRunsOutOneUnitAndStopsTheRun) {
    startOn(1, 0);
    // The flag is static and ends the loop below; left set by an earlier run, it would let the
    // test go on without a single frame.
    KRX_Hero::bGameOver = false;
    for (int i = 0; i < 2000 && !KRX_Hero::bGameOver; ++i) runFrame();
    ASSERT_TRUE(KRX_Hero::bGameOver);
    // The street ends at z = 22, so one unit more is 23. The tolerance is a frame's travel at 3.5
    // units a second, 0.07, plus rounding.
    EXPECT_NEAR(hero->PlayerCurPos.z, 23.0f, 3.5f * kFrame + 1e-3f);
    EXPECT_LT(hero->PlayerprevPos.z, 23.0f);  // the last place the hero was moved to
    // The distance stays at the street's own length; the extra unit is not counted in it.
    EXPECT_NEAR(hero->PlayerObj->fDistFrmStrtPnt, 20.0f, 0.1f);
}

TEST_F(JunctionRules, WithoutARobberTheGamePrefersStraightThenLeftThenRight) {
    startOn(0, 0);
    EXPECT_EQ(hero->selectpathNearToAI(), Side_Straight);
    useTJunction();
    startOn(2, hero->PlayerObj->pointCount[2]);  // street 2 in reverse: streets 0 and 1 on its sides, nothing straight
    EXPECT_EQ(hero->selectpathNearToAI(), Side_Left);
}

TEST_F(JunctionRules, TheStreetTowardsTheRobberIsChosenAndATieGoesRight) {
    startOn(0, 0);
    hero->PlayerObj->currentPoint = hero->PlayerObj->pointCount[0] - 1;  // at its end
    robberOn(1);                                                         // straight ahead
    EXPECT_EQ(hero->selectpathNearToAI(), Side_Straight);

    // The robber on none of the exits, straight behind: left and right entries lie at the same angle.
    KRX_AIPlayer::AI_PlayerObj->currentPathIndex = -7;
    eng::Object* robber = eng::Object::create("Robber");
    robber->transform().setPosition({0, 0, -30});
    KRX_AIPlayer::AI_Player = robber;
    hero->PlayerCurPos = hero->nextExpectedPos = {0, 0, 0};
    // A previous position just behind the current one has him running along +z, directly away from
    // the robber.
    hero->PlayerprevPos = {0, 0, -0.1f};
    EXPECT_EQ(hero->selectpathNearToAI(), Side_Right);
}

TEST_F(JunctionRules, AReviveAtAStreetsEndSetsOffTowardsTheRobber) {
    startOn(0, 0);
    robberOn(3);
    hero->PlayerObj->bTotalTarReached = true;
    // Stands him on the last waypoint with the street used up, as if he had fallen there.
    hero->PlayerObj->currentPoint = hero->PlayerObj->nStartPoint = hero->PlayerObj->pointCount[0] - 1;
    hero->NxtPathSelectionWhileUsing_UseKey();
    EXPECT_TRUE(hero->PlayerObj->bMovingFinishdInPath);
    EXPECT_EQ(hero->PlayerObj->currentPathIndex, 3);
    // No swipe was given, so street 3 was chosen from the robber's position alone, and no input is
    // left over for the next junction.
    EXPECT_EQ(KRX_Hero::nUserInput, 0);
}

using DodgeLane = HeroOnStreets;

TEST_F(DodgeLane, PassesAnObjectOnTheFarSideOrInTheCentreMirroredInReverse) {
    struct {
        float offset, halfLength, lane, reversedLane;
    } cases[] = {
        {-0.4f, 0.2f, 0, 0},          // wholly left of the centre
        {-0.2f, 0.25f, 0.4f, -0.4f},  // reaches past the centre
        {0, 0.01f, 0.4f, -0.4f},      // centred: ties go right
        {0.4f, 0.4f, -0.4f, 0.4f},    // touches the centre
        {0.4f, 0.39f, 0, 0},
    };
    // The object's near edge decides. At -0.4 with half length 0.2 it ends at -0.2, so the centre
    // lane is free; at -0.2 with 0.25 it reaches 0.05 and the hero goes right. At 0.4, a half
    // length of 0.4 touches 0 and sends him left, while 0.39 leaves 0.01 and he keeps the centre.
    for (const auto& c : cases) {
        EXPECT_EQ(hero->FindAImodeDestinationOffset(0, c.offset, c.halfLength, false), c.lane) << c.offset;
        EXPECT_EQ(hero->FindAImodeDestinationOffset(0, c.offset, c.halfLength, true), c.reversedLane) << c.offset;
    }
}
