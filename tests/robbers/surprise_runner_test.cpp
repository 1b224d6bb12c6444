// The surprise runner: its choice of action, its place, its tackles and its throw, and a bystander that
// is used again.

#include <filesystem>
#include <fstream>

#include "content/obj_placing.h"
#include "core/game_mode.h"
#include "robber_fixture.h"
#include "robbers/surprise_ai_player.h"

namespace {

// Gives each test a bystander with an animator and a right-hand bone chain, a switched-off bottle
// to copy, and a hero 10 into street 0. The runner keeps much of its state in statics, so the
// tests make the runner first and overwrite playerAction or nCurPathID afterwards.
class SurpriseRunner : public fixtures::RobberOnStreets {
protected:
    void SetUp() override {
        RobberOnStreets::SetUp();
        // The controller file has to exist before the animator below loads it. It holds the one
        // integer the runner's state is read from and a single idle state, so the tests check the
        // number and not a pose.
        std::ofstream(assets / "Controller" / "Surprise_playerController.ctrl.json")
            << R"({"parameters":{"SurpriseAIstate":{"int":0}},"layers":[{"name":"Base","weight":1,)"
               R"("default":"Idle","states":{"Idle":{"length":1}}}]})";
        bystander = eng::Object::create("Bystander");
        bystander->tag = KRX_Constants::SurpriseAIplayer;
        auto* animator = bystander->add<eng::Animator>();
        animator->controller = eng::Resources::controller(KRX_Constants::Path_Controller_SurpriseAIPlayer);
        hand = boneChain(bystander, KRX_Constants::Path_AIPlayerWrist_Right);
        bottleTemplate = eng::Object::create("bottle");
        bottleTemplate->setActive(false);
        KRX_ObjPlacing::Throw_Bottle = bottleTemplate;
        heroOn(0, 0);
        hero->PlayerObj->fDistFrmStrtPnt = 10;
        hero->player->transform().setPosition({0, 0, -10});
    }
    KRX_SurpriseAIplayer* newRunner(const std::vector<StreetPath>& streets = fixtures::finePlusJunction()) {
        auto* runner = bystander->add<KRX_SurpriseAIplayer>();
        runner->setUp(std::make_shared<KRX_PathInfo>(streets));
        return runner;
    }
    static int state() { return KRX_SurpriseAIplayer::surpriseAIAnimator->getInteger("SurpriseAIstate"); }
    // Call it after newRunner, which leaves bCanStart false.
    static void letItAct() {
        runUnderWay();
        KRX_SurpriseAIplayer::bCanStart = true;
    }

    eng::Object* bystander = nullptr;
    eng::Object* hand = nullptr;
    eng::Object* bottleTemplate = nullptr;
};

TEST_F(SurpriseRunner, AReusedBystanderStartsFromStateZero) {
    bystander->get<eng::Animator>()->setInteger("SurpriseAIstate", Human_Anim_Throw);
    newRunner();
    EXPECT_EQ(state(), 0);
    EXPECT_EQ(KRX_SurpriseAIplayer::SurpriseAI.get(), bystander);
    EXPECT_FALSE(KRX_SurpriseAIplayer::bCanStart);
}

TEST_F(SurpriseRunner, WithNoStreetStraightAheadTheRunnerOnlyEverStands) {
    auto* runner = newRunner();
    // Indexed by the action itself, so the actions must have values from 0 to 2.
    int counts[3] = {};
    for (int i = 0; i < 300; ++i) ++counts[runner->playerActionSel()];
    EXPECT_GT(counts[Run_Slide], 0);  // street 1 lies straight ahead of street 0

    heroOn(2, 0);  // street 2 leads nowhere
    int standing[3] = {};
    for (int i = 0; i < 300; ++i) ++standing[runner->playerActionSel()];
    EXPECT_EQ(standing[Run_Slide], 0);
    // 31 in 61 is about 0.508, so of 300 draws between 129 and 176 may be throws.
    EXPECT_NEAR(standing[stand_Throw] / 300.0, 31.0 / 61, 0.08);
}

TEST_F(SurpriseRunner, ARunningRunnerStartsAFewWaypointsInAndRunsTowardsTheHerosEntry) {
    auto* runner = newRunner();
    runner->setUpRunning();
    const KRX_PathInfo& m = *KRX_SurpriseAIplayer::Surprise_PlayerObj;
    // Street 1 (21 waypoints) is entered at its first waypoint: the runner starts at waypoint 3 and runs
    // back towards waypoint 0, its street ending three targets later.
    EXPECT_EQ(KRX_SurpriseAIplayer::nCurPathID, 1);
    EXPECT_EQ(m.currentPathIndex, 1);
    EXPECT_TRUE(m.bTraverseReverse);
    EXPECT_EQ(m.currentPoint, 5);
    // Counted in the direction it runs: 21 waypoints make 20 steps, and 17 done leave the three to
    // waypoint 0.
    EXPECT_EQ(m.noOfTargetReached, 17);
    EXPECT_EQ(m.speed, 1.75f);
    EXPECT_EQ(KRX_SurpriseAIplayer::AI_PlayerCurPos, m.pointPos[1][4]);
}

TEST_F(SurpriseRunner, ARunningRunnerComesIntoTheHerosLaneAndSlideTacklesHim) {
    // Street 1 with waypoints 3 apart, 60 long: the runner starts 15 into it.
    auto streets = fixtures::finePlusJunction();
    streets[1] = fixtures::straightStreet(1, {0, 0, 2}, {0, 0, 62}, 3);
    // The hero needs a mover over the altered streets too, because his distance and the runner's
    // are added up below along the same 60-long street.
    hero->PlayerObj = std::make_shared<KRX_PathInfo>(streets);
    heroOn(0, 0);
    auto* runner = newRunner(streets);
    runner->setUpRunning();
    // Set by hand so that the test does not depend on a drawn action.
    KRX_SurpriseAIplayer::playerAction = Run_Slide;
    letItAct();
    heroOn(1, 0);
    hero->offset_Laneoffset = 0.4f;
    hero->PlayerObj->fDistFrmStrtPnt = 0;
    frames(30);
    // Seen from the hero the runner's lane is mirrored: his +0.4 is its -0.4.
    EXPECT_EQ(KRX_SurpriseAIplayer::offset_Laneoffset, -0.4f);
    // The two count from opposite ends, so they would meet when their distances add up to 60. This
    // leaves 1.5 between them: with the runner at 46 the hero is put at 12.5.
    hero->PlayerObj->fDistFrmStrtPnt = 60 - KRX_SurpriseAIplayer::Surprise_PlayerObj->fDistFrmStrtPnt - 1.5f;
    frames(1);
    EXPECT_EQ(state(), Human_Anim_Sliding);
}

TEST_F(SurpriseRunner, AStandingTacklerKeepsItsTackleOnceBegun) {
    auto* runner = newRunner();
    KRX_SurpriseAIplayer::playerAction = Idle_Distraction;
    KRX_SurpriseAIplayer::nCurPathID = 1;
    letItAct();
    heroOn(1, 0);
    bystander->transform().setPosition({0, 0, 8});
    hero->player->transform().setPosition({0, 0, 2});
    // At six apart the runner distracts; at one apart, below, it tackles.
    runner->standAndTackle();
    EXPECT_EQ(state(), Human_Anim_Distraction);
    hero->player->transform().setPosition({0, 0, 7});
    runner->standAndTackle();
    // Which of the four tackles comes is left open, so the one taken is kept for comparison.
    const int tackle = state();
    EXPECT_TRUE(tackle == Human_Anim_Distract_punch || tackle == Human_Anim_Rkick ||
                tackle == Human_Anim_Distract_legSweep || tackle == Human_Anim_Distract_UpperKick);
    // Back to six apart, where the first call gave the distraction: ten more calls must neither
    // return to it nor pick another tackle.
    hero->player->transform().setPosition({0, 0, 2});
    for (int i = 0; i < 10; ++i) runner->standAndTackle();
    EXPECT_EQ(state(), tackle);
}

class ThrowingRunner : public SurpriseRunner {
protected:
    KRX_SurpriseAIplayer* thrower() {
        auto* runner = newRunner();
        KRX_SurpriseAIplayer::playerAction = stand_Throw;
        KRX_SurpriseAIplayer::nCurPathID = 1;
        runner->Wrist = hand;
        eng::Object* bottle = eng::Object::instantiate(*bottleTemplate);
        bottle->setActive(true);
        runner->ThrwObj = bottle;
        bystander->transform().setPosition({0, 0, 14});
        return runner;
    }
};

TEST_F(ThrowingRunner, InRangeItThrowsOnceAndTheBottleLeavesTheHandOnlyAtTheThrowEvent) {
    auto* runner = thrower();
    letItAct();
    heroOn(1, 0);
    // With the runner at z 14 the hero is 11 away here, which gives a peek; at z 9 he is 5 away
    // and in range.
    hero->player->transform().setPosition({0, 0, 3});
    runner->standAndThrow();
    EXPECT_EQ(state(), Human_Anim_Peek);
    hero->player->transform().setPosition({0, 0, 9});
    runner->standAndThrow();
    EXPECT_EQ(state(), Human_Anim_Throw);
    EXPECT_EQ(runner->ThrwObj->transform().position(), hand->transform().position());

    // The throw event is called by hand. The first call gives the bottle its body and velocity;
    // the second must neither add another body nor launch it again.
    runner->EndOfAnimCheck(3);
    eng::Body* body = runner->ThrwObj->get<eng::Body>();
    ASSERT_NE(body, nullptr);
    const eng::Vec3 launched = body->velocity();
    runner->EndOfAnimCheck(3);
    EXPECT_EQ(runner->ThrwObj->getAll<eng::Body>().size(), 1u);
    EXPECT_EQ(body->velocity(), launched);
}

TEST_F(ThrowingRunner, OnAStreetRunInReverseTheBottleFliesToTheHerosOwnLane) {
    // Street 1 runs along +z; the hero runs it in reverse (towards -z) in the right-hand lane of his
    // travel, which is on the street's -x side.
    for (bool reverse : {false, true}) {
        auto* runner = thrower();
        heroOn(1, reverse ? 15 : 0);
        hero->PlayerObj->fDistFrmStrtPnt = 5;
        hero->offset_Laneoffset = 0.4f;
        hero->PlayerObj->speed = 0;
        bystander->transform().setPosition({0, 0, reverse ? 5 : 17});
        // The hand is over the street's centre line at x 0, so the sign of the bottle's x velocity
        // tells which lane it heads for.
        hand->transform().setPosition({0, 1, reverse ? 5 : 17});
        runner->EndOfAnimCheck(3);
        const eng::Vec3 v = runner->ThrwObj->get<eng::Body>()->velocity();
        EXPECT_EQ(v.x < 0, reverse) << (reverse ? "reverse" : "forward");
        // Each pass adds a fresh runner to the same bystander, so the old one has to go first.
        bystander->removeComponent(runner);
    }
}

TEST_F(ThrowingRunner, ABottleStillInHandGoesWithItsRunner) {
    auto* runner = thrower();
    // A Ref rather than a plain pointer, because it can still be tested once the object is
    // destroyed.
    const eng::Ref<eng::Object> bottle = runner->ThrwObj;
    bystander->removeComponent(runner);
    frames(2);
    EXPECT_FALSE(bottle);
}

}  // namespace
