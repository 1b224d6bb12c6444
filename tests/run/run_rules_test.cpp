/*
 * Checks the small decision rules of a run, each called directly with plain values: which phase a
 * frame runs, how queued input is taken and acted on, how far and how fast a kick or throw goes,
 * and which lanes hero and bag take at a catch. Input passes through two of them in turn,
 * takeQueuedInput filling the pending code and actOnInput deciding what it does and whether it is
 * used up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <queue>

#include "run/catch_lanes.h"
#include "run/frame_gate.h"
#include "run/kick_aim.h"
#include "run/run_states.h"

TEST(RunFrameGate, TheHandOverRunsEvenThoughTheCatchStoppedTheRun) {
    RunFrameFlags f;
    EXPECT_EQ(selectRunFramePhase(f), RunFramePhase::RobberyIntro);
    f.bPauseButton = true;
    // Pause outranks everything, here the intro and at the end the purse pick-up.
    EXPECT_EQ(selectRunFramePhase(f), RunFramePhase::TailOnly);
    // The values follow the declaration order of the flags, so reordering the members would
    // silently change this case.
    f = {true, false, true, true, false, false};
    EXPECT_EQ(selectRunFramePhase(f), RunFramePhase::Play);
    f.bGameOver = true;
    // The flags are added one by one without clearing the earlier ones, which shows the order:
    // game over beats play, the purse pick-up beats game over, and pause beats both.
    EXPECT_EQ(selectRunFramePhase(f), RunFramePhase::EndSequence);
    f.bNextAIPlayerGonnaPickPurse = true;
    EXPECT_EQ(selectRunFramePhase(f), RunFramePhase::PickPurse);
    f.bPauseButton = true;
    EXPECT_EQ(selectRunFramePhase(f), RunFramePhase::TailOnly);
}

TEST(RunInput, ASecondSwipeWaitsForTheFirstWhileASecondJumpIsDropped) {
    std::queue<int> q;
    int input = 0;
    q.push(1);
    q.push(1);
    takeQueuedInput(q, input);
    EXPECT_EQ(input, 1);
    takeQueuedInput(q, input);  // the lane change has not been consumed yet
    // Code 1 is still pending, so the second swipe stays in the queue until the first is consumed.
    EXPECT_EQ(q.size(), 1u);
    input = 0;  // consumed by the lane shift
    takeQueuedInput(q, input);
    EXPECT_EQ(input, 1);
    EXPECT_TRUE(q.empty());

    q.push(3);
    q.push(3);
    input = 0;
    takeQueuedInput(q, input);
    takeQueuedInput(q, input);
    EXPECT_EQ(input, 3);
    // A second jump, code 3, is taken out and thrown away while the first is pending; kept, it
    // would make the hero jump again on landing.
    EXPECT_TRUE(q.empty());
}

TEST(KickAim, ReachFollowsTheRobberAndFallsBackToEight) {
    aim::ReachInput in;
    EXPECT_EQ(aim::reach(in, 0.65f), 8.0f);  // no robber
    in.hasRobber = true;
    in.robberOnHeroStreet = true;
    in.heroDist = 2;
    in.robberDist = 7;
    in.robberSpeed = 3;
    // The robber's lead when the ball arrives: 7 + 3 x 0.5 - 2 = 6.5. Between streets another 0.55
    // is added.
    EXPECT_FLOAT_EQ(aim::reach(in, 0.5f), 6.5f);
    in.heroBetweenStreets = true;
    EXPECT_FLOAT_EQ(aim::reach(in, 0.5f), 7.05f);
    in = {};
    in.hasRobber = true;
    in.robberOnNextStreet = true;
    in.heroStreetLength = 20;
    in.heroDist = 18;
    in.robberDist = 1;
    in.robberSpeed = 2;
    // Across the corner it adds up the 20 - 18 = 2 left on the hero's street, the robber's 1 on
    // the next, the 2 x 0.5 = 1 he runs meanwhile, and 1 more.
    EXPECT_FLOAT_EQ(aim::reach(in, 0.5f), 2 + 1 + 1 + 1);
}

TEST(KickAim, ARobberOvertakenOrComingHeadOnKeepsTheDefaultReach) {
    aim::ReachInput in;
    in.hasRobber = true;
    in.robberOnHeroStreet = true;
    in.heroDist = 9;
    in.robberDist = 5;
    in.robberSpeed = 3;
    // After the flight the robber is at 5 + 1.5 = 6.5, behind the hero at 9. A reach of -2.5 has
    // no real launch speed, so the default of 8 is used; a lead of exactly 0 below is treated the
    // same way.
    const float r = aim::reach(in, 0.5f);
    EXPECT_EQ(r, 8.0f);
    EXPECT_TRUE(std::isfinite(aim::kickLaunchSpeed(r, 9.81f)));
    EXPECT_TRUE(std::isfinite(aim::throwLaunchSpeed(r, 9.81f)));
    in.robberDist = 9 - 1.5f;  // exactly level after the flight
    EXPECT_EQ(aim::reach(in, 0.5f), 8.0f);
}

TEST(KickAim, FlightTimeShortensNearTheRobberAndTheKickStartsByDistance) {
    // With the flag false the distance is ignored and the longest time applies, even at 0.5.
    EXPECT_EQ(aim::travelTime(aim::kKickTimes, false, 0.5f), 0.65f);
    EXPECT_EQ(aim::travelTime(aim::kKickTimes, true, 1.3f), 0.55f);
    EXPECT_EQ(aim::travelTime(aim::kKickTimes, true, 1.0f), 0.425f);
    EXPECT_EQ(aim::travelTime(aim::kThrowTimes, true, 5), 0.5f);
    EXPECT_EQ(aim::kickStartFor(2.0f), aim::KickStart::StateOnly);
    EXPECT_EQ(aim::kickStartFor(1.5f), aim::KickStart::PlayFrom35);
    EXPECT_EQ(aim::kickStartFor(0.5f), aim::KickStart::PlayFrom50);
    // The distance bands do not meet: 1.02 lies in a gap between the two starting points, so the
    // kick waits a little for the distance to change.
    EXPECT_EQ(aim::kickStartFor(1.02f), aim::KickStart::Wait);
    EXPECT_EQ(aim::kickStartFor(2.5f), aim::KickStart::Wait);
}

TEST(CatchLanes, HeroStepsAsideAndTheBagLandsInTheFreeLane) {
    const float c = 0, d = 0.4f;
    // Robber in the centre, hero in the centre: the hero steps left, the bag lands right.
    const auto aside = catching::stepAsideFromRobber(c, d, c);
    EXPECT_TRUE(aside.left);
    EXPECT_EQ(aside.destination, -d);
    // The third argument is the robber's lane and the fourth the hero's. With two lanes free the
    // choice is fixed: left if both are in the centre or on the right, centre if both are on the
    // left.
    EXPECT_EQ(catching::bagLaneOffset(c, d, c, -d), d);
    EXPECT_EQ(catching::bagLaneOffset(c, d, c, c), -d);
    EXPECT_EQ(catching::bagLaneOffset(c, d, -d, c), d);
    EXPECT_EQ(catching::bagLaneOffset(c, d, -d, -d), c);
    EXPECT_EQ(catching::bagLaneOffset(c, d, d, -d), c);
    EXPECT_EQ(catching::bagLaneOffset(c, d, d, d), -d);
}

TEST(CatchLanes, HeroSteersIntoTheRobbersLaneOnlyFromAnotherLane) {
    const float c = 0, d = 0.4f;
    EXPECT_TRUE(catching::laneTowardRobber(c, d, -d, d).left);
    EXPECT_FALSE(catching::laneTowardRobber(c, d, -d, -d).any());
    EXPECT_TRUE(catching::laneTowardRobber(c, d, c, -d).right);
    EXPECT_EQ(catching::laneTowardRobber(c, d, c, d).destination, c);
    // A hero half way through a lane change is in no lane: no order.
    EXPECT_FALSE(catching::laneTowardRobber(c, d, d, 0.2f).any());
}

TEST(RunInput, ATapArmsTheKickBeforeItThrowsAndIsUsedUpOffTheRunScreens) {
    InputFacts f;
    f.code = 5;
    f.onRunScreen = true;
    f.kickInRange = true;
    f.bottleHeld = true;
    bool clear = false;
    // Both a kick and a throw are possible here; the kick wins, and the throw follows once the
    // robber is out of kicking range.
    EXPECT_EQ(actOnInput(f, clear), InputAct::ArmKick);  // the bottle stays in hand
    EXPECT_TRUE(clear);
    f.kickInRange = false;
    EXPECT_EQ(actOnInput(f, clear), InputAct::Throw);
    f.animState = 2;  // jumping
    EXPECT_EQ(actOnInput(f, clear), InputAct::None);
    f = {};
    f.code = 5;  // on the pause screen
    EXPECT_EQ(actOnInput(f, clear), InputAct::None);
    // The tap is used up without effect, so it cannot fire later when the run screen returns.
    EXPECT_TRUE(clear);
}

TEST(RunInput, AJumpOrSlideWaitsForTheLaneChange) {
    InputFacts f;
    f.code = 3;
    f.laneChanging = true;
    // Starts as true so that the check proves the call itself resets it: the jump stays pending
    // and works once the lane change is over.
    bool clear = true;
    EXPECT_EQ(actOnInput(f, clear), InputAct::None);
    EXPECT_FALSE(clear);
    f.laneChanging = false;
    EXPECT_EQ(actOnInput(f, clear), InputAct::Jump);
    f.code = 4;
    f.pickPlaying = true;
    EXPECT_EQ(actOnInput(f, clear), InputAct::None);
    f.pickPlaying = false;
    EXPECT_EQ(actOnInput(f, clear), InputAct::Slide);
}
