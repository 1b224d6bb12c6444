// The robber's frame on the plus junction: held before the run, its lanes, the streets it takes at a
// street's end, and the turn back when the hero comes at it.

#include <algorithm>

#include "core/game_mode.h"
#include "robber_fixture.h"
#include "streets/anim_states_cntrler.h"

namespace {

// Some tests run whole frames, others call one step of the robber's behaviour. 60 frames make one
// second, so a distance is speed * frames / 60.
class RobberMotion : public fixtures::RobberOnStreets {
protected:
    void SetUp() override {
        RobberOnStreets::SetUp();
        // A collection mission: nothing manages the robber's pace, so it runs at the speed it is given.
        hero->nGameMode = GMT_Missions;
        hero->nMissionID = 10;
        KRX_Constants::AI_dStrtTimefrOffsetSwitchng = 0;
    }
    // Street 0 runs along +z into the junction at the origin: the robber near its end.
    void robberNearJunction() {
        robberOn(0, 0);
        mover().speed = 3;
        heroOn(3, 0);
        // Overrides where heroOn put him. The hero's street and his position are separate inputs
        // to the robber's choice of side, and several tests set them apart on purpose.
        hero->player->transform().setPosition({-21, 0, 1});
    }
    int sideChosenAtTheEnd() { return robber->chooseStreetEndSide(); }
};

// runUnderWay is left out, so the frames must not touch the model or its distance, while the
// shadow projector is still carried to the head bone.
TEST_F(RobberMotion, BeforeTheRunTheRobberStandsStillButItsShadowFollowsItsHead) {
    robberOn(0, 0);
    eng::Object* shadow = eng::Object::create("shadow");
    KRX_Hero::AI_shadow_projector = shadow;
    model->transform().setPosition({0, 0, -20});
    frames(20);
    EXPECT_EQ(model->transform().position(), eng::Vec3(0, 0, -20));
    EXPECT_EQ(shadow->transform().position(), KRX_AIPlayer::AI_Headforshadow->transform().position());
    EXPECT_EQ(mover().fDistFrmStrtPnt, 0.0f);
}

TEST_F(RobberMotion, TheRunningRobberMovesAtItsSpeedInItsLane) {
    robberOn(0, 0);
    mover().speed = 3;
    // With lane and destination equal no lane change begins, so x has to stay at 0.4.
    KRX_AIPlayer::AI_offset_Laneoffset = KRX_AIPlayer::AI_DestinationOffset = 0.4f;
    runUnderWay();
    frames(60);
    EXPECT_NEAR(mover().fDistFrmStrtPnt, 3, 0.05f);
    // Street 0 runs along +z: its right-hand side is +x.
    EXPECT_NEAR(model->transform().position().x, 0.4f, 1e-4f);
    EXPECT_NEAR(model->transform().position().z, -17, 0.05f);
}

TEST_F(RobberMotion, ALaneChangeRunsOnAStraightLineInTimeAndEndsOnTheLane) {
    robberOn(0, 0);
    KRX_AIPlayer::AI_offset_Laneoffset = KRX_AIPlayer::AI_fprevOffet = -0.4f;
    KRX_AIPlayer::AI_DestinationOffset = 0.4f;
    KRX_AIPlayer::fTimeOffsetChange = 0;
    float at0375 = 1;
    int frame = 0;
    // The change lasts 0.75 s. A step of 1/32 s is exact in binary: 12 steps make 0.375 s,
    // half-way, where -0.4 + 0.8 * 0.5 = 0, and 24 steps make 0.75 s. The bound of 100 ends the
    // loop if the lane is never hit exactly.
    while (KRX_AIPlayer::AI_offset_Laneoffset != 0.4f && frame < 100) {
        eng::App::stepFrame(0.03125f);
        robber->OffsetFixing_AIPlayer();
        // The offset is eased with the time gathered before this step is added, so call 13 shows
        // the value for 12 steps, while call 24 brings the sum to 0.75 s and ends the change.
        if (++frame == 13) at0375 = KRX_AIPlayer::AI_offset_Laneoffset;  // eased with 0.375 s elapsed
    }
    EXPECT_EQ(at0375, 0.0f);
    EXPECT_EQ(frame, 24);  // the first frame at 0.75 s
    EXPECT_EQ(KRX_AIPlayer::fTimeOffsetChange, 0.0f);
}

TEST_F(RobberMotion, WithNoLaneChangeForHalfAMinuteTheRobberTakesTheRightHandLaneOfItsStreet) {
    for (int reference : {0, 15}) {
        robberOn(1, reference);  // forward, then in reverse
        frames(1);
        // 35 seconds lie past the half-minute, so the next call orders the change. Offsets follow
        // the direction of travel: -0.4 in reverse is the same side of the street as 0.4 forward.
        KRX_Constants::AI_dStrtTimefrOffsetSwitchng = eng::Time::time() - 35;
        robber->OffsetFixing_AIPlayer();
        EXPECT_EQ(KRX_AIPlayer::AI_DestinationOffset, mover().bTraverseReverse ? -0.4f : 0.4f);
    }
}

TEST_F(RobberMotion, AtTheEndOfItsStreetTheRobberRidesTheJunctionOntoTheChosenStreet) {
    robberNearJunction();
    hero->pMissionData->nMissionType = MT_Collection;
    runUnderWay();
    KRX_AIPlayer::nIntelligenceValue = 100;  // flees the hero, who stands off to the left
    // Street 0 is 20 units long, about 400 frames at speed 3, so 600 leave room for the ride
    // across the junction.
    for (int i = 0; i < 600 && !(mover().currentPathIndex == 2 && !mover().bMovingFinishdInPath); ++i) frames(1);
    EXPECT_EQ(mover().currentPathIndex, 2);
    EXPECT_FALSE(mover().bMovingFinishdInPath);
    EXPECT_GT(model->transform().position().x, 2);
}

// The draw runs from 0 to 100. Intelligence 100 covers all of it, so 20 repeats must agree.
// Intelligence 0 covers the draw of 0 alone, about one call in 100, so 95 runs towards the hero
// leave a margin for chance.
TEST_F(RobberMotion, ACleverRobberFleesTheHeroAndADullOneRunsTowardsHim) {
    robberNearJunction();
    mover().currentPoint = mover().nStartPoint = 19;  // at the junction
    KRX_AIPlayer::AI_PlayerprevPos = {0, 0, -1.5f};
    KRX_AIPlayer::AI_PlayerCurPos = {0, 0, -1};
    model->transform().setPosition({0, 0, -1});
    heroOn(1, 0);  // off his street, to the left
    hero->player->transform().setPosition({-21, 0, 1});
    KRX_AIPlayer::nIntelligenceValue = 100;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(robber->SelectNextPathIDBasedOnIntelligence(), Side_Right);
    KRX_AIPlayer::nIntelligenceValue = 0;
    int towards = 0;
    for (int i = 0; i < 100; ++i) towards += robber->SelectNextPathIDBasedOnIntelligence() == Side_Left;
    EXPECT_GE(towards, 95);  // it flees only on a draw of 0 in 101
}

// Distance alone would send the robber straight on, since the hero stands behind it at z = -10.
// But straight on is street 1, the hero's own street, so that side is ruled out; which other side
// comes up is left open.
TEST_F(RobberMotion, AFleeingRobberWhoseWayOutIsTheHerosStreetTakesAnotherSide) {
    robberNearJunction();
    mover().currentPoint = mover().nStartPoint = 19;
    KRX_AIPlayer::AI_PlayerprevPos = {0, 0, -1.5f};
    KRX_AIPlayer::AI_PlayerCurPos = {0, 0, -1};
    model->transform().setPosition({0, 0, -1});
    heroOn(1, 0);
    hero->player->transform().setPosition({0, 0, -10});  // behind: straight on is farthest from him
    KRX_AIPlayer::nIntelligenceValue = 100;
    for (int i = 0; i < 20; ++i) EXPECT_NE(robber->SelectNextPathIDBasedOnIntelligence(), Side_Straight);
}

// Counts random draws through the generator itself: equal seeds give equal sequences, so after
// equally many draws the next value must match. Streets 2 and 3 are out of reach, so no draw finds
// a way out and the robber uses up its tries; without a limit it would draw for ever.
TEST_F(RobberMotion, AFleeingRobberWithOnlyTheHerosStreetAheadDrawsFiftyTimesAndKeepsTheLast) {
    const std::vector<StreetPath> ahead{fixtures::straightStreet(0, {0, 0, -20}, {0, 0, 0}),
                                        fixtures::straightStreet(1, {0, 0, 2}, {0, 0, 22}), fixtures::farStreet(2),
                                        fixtures::farStreet(3)};
    hero->PlayerObj = std::make_shared<KRX_PathInfo>(ahead);
    KRX_AIPlayer::AI_PlayerObj = std::make_shared<KRX_PathInfo>(ahead);
    robberOn(0, 0);
    mover().currentPoint = mover().nStartPoint = 19;
    KRX_AIPlayer::AI_PlayerprevPos = {0, 0, -1.5f};
    KRX_AIPlayer::AI_PlayerCurPos = {0, 0, -1};
    heroOn(1, 0);
    KRX_AIPlayer::nIntelligenceValue = 100;
    eng::Random::seed(7);
    robber->SelectNextPathIDBasedOnIntelligence();
    // Marks where the generator stands after the choice. The replay has to use the same seed,
    // bounds and order to arrive at the same value.
    const int next = eng::Random::range(0, 1 << 30);
    eng::Random::seed(7);
    eng::Random::range(0, 101);                             // flee or not
    for (int i = 0; i < 50; ++i) eng::Random::range(0, 3);  // the sides drawn, none of them a way out
    EXPECT_EQ(next, eng::Random::range(0, 1 << 30));
}

// Intelligence 100 would make the robber flee, yet the bag rule sends it into the hero's street.
// Each flag is taken back before the next rule is tried, so that an answer belongs to one rule.
TEST_F(RobberMotion, StreetEndRulesBeforeIntelligence) {
    robberNearJunction();
    KRX_AIPlayer::nIntelligenceValue = 100;
    // Still to pick up the bag, with the hero on the right-hand street: it heads there.
    hero->bNextAIPlayerGonnaPickPurse = true;
    heroOn(2, 0);
    EXPECT_EQ(sideChosenAtTheEnd(), Side_Right);
    // Within the outer catch radius, and in tutorial levels: straight on.
    hero->bNextAIPlayerGonnaPickPurse = false;
    hero->nAIPlayerActionState = 1;
    EXPECT_EQ(sideChosenAtTheEnd(), Side_Straight);
    hero->nAIPlayerActionState = 0;
    hero->nMissionID = 2;
    EXPECT_EQ(sideChosenAtTheEnd(), Side_Straight);
}

TEST_F(RobberMotion, WithNoStreetOnAnySideTheRobberWaitsAtTheEnd) {
    hero->PlayerObj = std::make_shared<KRX_PathInfo>(
        std::vector<StreetPath>{fixtures::straightStreet(0, {0, 0, -20}, {0, 0, 0}), fixtures::farStreet(1)});
    KRX_AIPlayer::AI_PlayerObj = std::make_shared<KRX_PathInfo>(
        std::vector<StreetPath>{fixtures::straightStreet(0, {0, 0, -20}, {0, 0, 0}), fixtures::farStreet(1)});
    // Reference 15 starts the robber near the junction but in reverse, so its direction is turned
    // by hand to make it run into the street's end.
    robberOn(0, 15);
    KRX_AIPlayer::AI_PlayerObj->bTraverseReverse = false;
    mover().noOfTargetReached = 16;
    mover().speed = 3;
    heroOn(1, 0);
    runUnderWay();
    frames(120);
    EXPECT_TRUE(mover().bTotalTarReached);
    EXPECT_FALSE(KRX_AIPlayer::AI_bNxtPathAvail);
    EXPECT_EQ(mover().currentPathIndex, 0);
    const eng::Vec3 waiting = model->transform().position();
    frames(30);
    EXPECT_EQ(model->transform().position(), waiting);
}

TEST_F(RobberMotion, MetHeadOnTheRobberTurnsBackKeepsItsLaneAndWaitsForTheTurn) {
    robberOn(1, 0);
    mover().speed = 3;
    KRX_AIPlayer::AI_offset_Laneoffset = KRX_AIPlayer::AI_DestinationOffset = 0.4f;
    heroOn(1, 15);  // in reverse, coming towards the robber
    hero->player->transform().setPosition({0, 0, 8});
    runUnderWay();
    frames(1);
    ASSERT_TRUE(KRX_AIPlayer::bUTurnAnimationPlaying);
    EXPECT_EQ(robberState(), Human_Anim_UTurn);
    EXPECT_TRUE(mover().bTraverseReverse);
    // Offsets follow the direction of travel, so the turn flips the sign: 0.4 forward and -0.4 in
    // reverse are both x = 0.4 on this street.
    EXPECT_EQ(KRX_AIPlayer::AI_offset_Laneoffset, -0.4f);
    const eng::Vec3 turned = model->transform().position();
    frames(30);
    EXPECT_EQ(model->transform().position(), turned);

    // Plays the part of the clip event that ends the turn. The event also hands the robber the
    // hero's speed, so direction and lane are checked afterwards, but no distance.
    KRX_AIPlayer::pAIPlayerAnimController->EndOfAnimCheck(5);
    hero->player->transform().setPosition({0, 0, 30});
    frames(30);
    // Running back towards the street's start, on the same physical side (+x).
    EXPECT_LT(model->transform().position().z, turned.z);
    EXPECT_NEAR(model->transform().position().x, 0.4f, 1e-3f);
}

TEST_F(RobberMotion, ACaughtRobberRunsOnUntilItsFallHasFinished) {
    hero->nGameMode = GMT_EndlessRun;
    robberOn(1, 0);
    mover().speed = 3;
    runUnderWay();
    KRX_Hero::bGameOver = KRX_Hero::bLevelUp = true;
    // The static keeps the number of the last ending clip event. 0 says that the fall is still
    // playing, and the robber must run on, up to 1.5 units in 30 frames; 1 then stops it.
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 0;
    frames(30);
    EXPECT_GT(mover().fDistFrmStrtPnt, 1);
    EXPECT_EQ(robberState(), Human_Anim_GameOver);
    KRX_AnimStatesCntrler::nGameOverAnimFinshd = 1;
    const float stopped = mover().fDistFrmStrtPnt;
    frames(30);
    EXPECT_EQ(mover().fDistFrmStrtPnt, stopped);
    EXPECT_EQ(robberState(), Human_Anim_LevelUp);
    // After the continue tap the fall code lets it throw the bag.
    hero->bLevelUpButtonPressed = true;
    frames(1);
    EXPECT_EQ(robberState(), Human_Anim_FallThrow);
}

TEST_F(RobberMotion, FromTheThirdMissionLevelTheBagStaysInHandWhileTheGameIsPaused) {
    hero->Endless_Bag = eng::Object::create("bag");
    robberOn(1, 0);
    KRX_Hero::bPauseButton = true;
    // Moves the hand along with the model, so the bag can match it only if the paused frame has
    // carried the bag there.
    model->transform().setPosition({0, 0, 5});
    frames(1);
    EXPECT_EQ(hero->Endless_Bag->transform().position(), KRX_AIPlayer::AI_Wrist->transform().position());
}

}  // namespace

namespace {

TEST_F(RobberMotion, ATiredTutorialRobberSlowsEachFrameDownToItsLevelsFloor) {
    struct Case {
        int level;
        float floor;
    };
    for (const Case& c : {Case{0, 1.5f}, Case{3, 2.0f}}) {
        hero->nMissionID = c.level;
        robberOn(1, 0);
        mover().speed = 2.2f;
        // robberOn fills the energy to 1, so the low value has to be set after it.
        mover().nEnergyMeter = mover().nEnergyMeterPrev = 0.05f;
        runUnderWay();
        frames(1);
        // One frame takes 0.04 at level 0 (2.2 to 2.16) and 0.005 at level 3 (2.2 to 2.195). The
        // floors are reached after about 18 and 40 frames. 18 steps of 0.04 would end at 1.48, so
        // the exact match with 1.5 below needs a clamp.
        EXPECT_FLOAT_EQ(mover().speed, std::max(c.floor, 2.2f - (c.level == 0 ? 0.04f : 0.005f))) << c.level;
        frames(200);
        EXPECT_EQ(mover().speed, c.floor) << c.level;
    }
    // Other tutorial levels leave the robber's pace alone.
    hero->nMissionID = 2;
    robberOn(1, 0);
    mover().speed = 2.2f;
    mover().nEnergyMeter = 0.05f;
    frames(10);
    EXPECT_EQ(mover().speed, 2.2f);
}

TEST_F(RobberMotion, WhenTheRunStopsTheRobberTakesTheStateTheEndingAsksFor) {
    struct Case {
        const char* what;
        int gameMode, missionId, missionType;
        bool manualEnding, completed;
        int state;  // expected, or -1: it runs on
    };
    // Giving up a catching mission or a challenge lets the robber run on, but giving up a
    // collection mission stops it. For a challenge that was not given up, bMissionCompleted
    // decides between the two end states.
    const Case cases[] = {
        {"lost chase", GMT_EndlessRun, 0, 0, false, false, Human_Anim_Idle},
        {"second tutorial level", GMT_Missions, 1, -1, false, false, Human_Anim_GonnaDie},
        {"catching mission given up", GMT_Missions, 12, MT_Catching, true, false, -1},
        {"challenge given up", GMT_Missions, 12, MT_Challenges, true, false, -1},
        {"challenge won", GMT_Missions, 12, MT_Challenges, false, true, Human_Anim_GonnaDie},
        {"challenge lost", GMT_Missions, 12, MT_Challenges, false, false, Human_Anim_Idle},
        {"collection mission", GMT_Missions, 12, MT_Collection, true, false, Human_Anim_Idle},
    };
    for (const Case& c : cases) {
        hero->nGameMode = c.gameMode;
        hero->nMissionID = c.missionId;
        hero->pMissionData->nMissionType = c.missionType;
        hero->bMissionManualEnding = c.manualEnding;
        hero->bMissionCompleted = c.completed;
        robberOn(1, 0);
        mover().speed = 3;
        runUnderWay();
        KRX_Hero::bGameOver = true;
        // A known starting state: a robber that runs on must keep it, and one that stops must have
        // replaced it.
        KRX_AIPlayer::pAIPlayerAnimController->nHeroAnimState = Human_Anim_Running;
        frames(20);
        // 20 frames at speed 3 would cover 1 unit, so more than 0.5 proves running, while a
        // stopped robber must show exactly 0.
        if (c.state < 0) {
            EXPECT_GT(mover().fDistFrmStrtPnt, 0.5f) << c.what;
            EXPECT_EQ(robberState(), Human_Anim_Running) << c.what;
        } else {
            EXPECT_EQ(mover().fDistFrmStrtPnt, 0.0f) << c.what;
            EXPECT_EQ(robberState(), c.state) << c.what;
        }
    }
}

}  // namespace
