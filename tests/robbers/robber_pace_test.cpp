// The robber's pace and energy: the gap it keeps, tiring, breaking away, and what hits cost it.

#include "core/game_mode.h"
#include "robber_fixture.h"
#include "ui/game_view.h"

namespace {

// Most tests step the clock and then call the speed rule by hand, with the run itself not under
// way. Nobody moves on his own, so a gap set once holds over hundreds of frames.
class RobberPace : public fixtures::RobberOnStreets {
protected:
    void SetUp() override {
        RobberOnStreets::SetUp();
        hero->nGameMode = GMT_EndlessRun;
        KRX_Hero::bRobbingSceneFinished = true;
        hero->PlayerObj->BaseSpeed = 3;
        hero->PlayerObj->speed = 3;
        // A multiplier of 1 lets the expected speeds be read straight from the hero's base speed
        // of 3.
        KRX_Constants::fGlobal_Spd_Multiplier = 1;
        // Both start at 2.5, but hits shrink only the second, the gap the robber keeps; the first
        // still holds the full value to restore it from.
        KRX_Constants::ChasingRadius = KRX_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY = 2.5f;
        heroOn(1, 0);
        robberOn(1, 0);
        mover().MaxSpeed = 10;
        // Differs from the hero's 3, so a test can tell a speed that was stepped from one that was
        // set to the base speed.
        mover().speed = 4;
    }
    // The hero stands `gap` behind the robber.
    void gapOf(float gap) {
        hero->player->transform().setPosition(model->transform().position() - eng::Vec3(0, 0, gap));
    }
    // The clock has to be stepped first, because energy, easing and the timed windows go by the
    // frame's length.
    void speedFrame(float dt = kFrame) {
        eng::App::stepFrame(dt);
        robber->SpeedCalc_AI();
    }
};

TEST_F(RobberPace, TheRobberKeepsItsGapByAStepPerFrameWhateverTheFrameLength) {
    struct Case {
        float gap, dt, speedAfter;
    };
    // Each gap comes with two frame lengths and one result, so the steps must not be scaled by
    // time. At 2.3 the robber still counts as on its gap, which leaves a band below 2.5 without
    // correction.
    const Case cases[] = {
        {3.0f, 1.0f / 60, 4 - 0.015f}, {3.0f, 1.0f / 30, 4 - 0.015f},  // beyond the gap: drifts back
        {2.0f, 1.0f / 60, 4 + 0.05f},  {2.0f, 1.0f / 30, 4 + 0.05f},   // too close: closes up
        {2.5f, 1.0f / 60, 3.0f},       {2.3f, 1.0f / 60, 3.0f},        // on the gap: the hero's base speed
    };
    for (const Case& c : cases) {
        mover().speed = 4;
        gapOf(c.gap);
        speedFrame(c.dt);
        EXPECT_FLOAT_EQ(mover().speed, c.speedAfter) << "gap " << c.gap << " frame " << c.dt;
    }
}

TEST_F(RobberPace, ATiredRobberSlowsByAStepPerFrameDownToTwoAndShowsWeakened) {
    // On the gap a fresh robber would be set to the base speed of 3, so the slow-down seen here
    // comes from the low energy alone.
    gapOf(2.5f);
    mover().nEnergyMeter = mover().nEnergyMeterPrev = 0.04f;
    mover().speed = 2.1f;
    speedFrame();
    EXPECT_FLOAT_EQ(mover().speed, 2.1f - 0.0015f);
    EXPECT_TRUE(KRX_GameView::bLowEnergy_Enemy);
    // From 2.1 to 2.0 takes about 67 steps of 0.0015, so 100 frames run into the floor, and the
    // exact match shows that it is clamped.
    for (int i = 0; i < 100; ++i) speedFrame();
    EXPECT_EQ(mover().speed, 2.0f);
}

TEST_F(RobberPace, ARobberFarOffOnAnotherStreetBreaksAwayForFiveSeconds) {
    heroOn(2, 0);
    gapOf(14);
    speedFrame();
    ASSERT_TRUE(KRX_AIPlayer::bRobberDisconnect);
    // The first frame only notices the distance and sets the flag; the higher speed is checked
    // from the second frame on.
    speedFrame();
    EXPECT_FLOAT_EQ(mover().speed, 3 * 1.25f);
    // Five seconds and two frames to spare for rounding. The burst is over then, and the robber
    // falls back to the base speed of 3 although it is still 14 away.
    for (int i = 0; i < 5 * 60 + 2; ++i) speedFrame();
    EXPECT_FALSE(KRX_AIPlayer::bRobberHighSpd);
    EXPECT_FLOAT_EQ(mover().speed, 3.0f);
    // Back within 1.1 times the gap, the robber keeps the gap again.
    gapOf(2.6f);
    speedFrame();
    EXPECT_FALSE(KRX_AIPlayer::bRobberDisconnect);
}

TEST_F(RobberPace, TheSameDistanceOnTheHerosStreetStartsNoBreakAway) {
    gapOf(14);
    speedFrame();
    EXPECT_FALSE(KRX_AIPlayer::bRobberDisconnect);
}

TEST_F(RobberPace, EnergyRecoversFarOffOnAnotherStreetAndDrainsOtherwise) {
    heroOn(2, 0);
    mover().EnergyDeAcceleratorFactorPerSecond = 0.1f;
    // The hero is on another street in both passes, so the distance alone decides: 26 is beyond
    // the limit of 25 and recovers, 24 drains. Either way a frame changes the energy by its length
    // times the rate.
    for (float gap : {26.0f, 24.0f}) {
        mover().nEnergyMeter = 0.5f;
        gapOf(gap);
        speedFrame();
        const float change = kFrame * 0.1f;
        EXPECT_FLOAT_EQ(mover().nEnergyMeter, gap > 25 ? 0.5f + change : 0.5f - change) << gap;
        EXPECT_EQ(KRX_GameView::nHelath_Enemy, mover().nEnergyMeter);
    }
}

TEST_F(RobberPace, TheWantedHitsOfOneKindBringTheGapDownToTheOuterCatchRadius) {
    struct Case {
        int robber, kind, hits;  // kind 0 bottles, 1 balls
    };
    // Each hit takes an equal share of 2.5 - 0.75 = 1.75. With 15 bottles that is about 0.117 a
    // hit, with 2 bottles 0.875. The share depends on the robber and on the kind of object.
    for (const Case& c : {Case{8, 0, 15}, Case{8, 1, 16}, Case{9, 0, 12}, Case{0, 0, 2}}) {
        hero->nAIPlayerIndex = c.robber;
        // The case before has left the gap at 0.75, so it is put back to the full radius first.
        KRX_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY = KRX_Constants::ChasingRadius;
        for (int i = 0; i < c.hits; ++i) robber->spdCalc_inAttackedState(c.kind);
        EXPECT_NEAR(KRX_Constants::INITIAL_DISTGAP_BTW_HERO_ENEMY, 0.75f, 1e-5f) << "robber " << c.robber;
    }
}

TEST_F(RobberPace, AfterAHitTheRobberLosesTheGapsShrinkingOverTheAttackedWindow) {
    robber->spdCalc_inAttackedState(0);
    // Robber 0 wants 2 bottles: the gap shrinks by (2.5 - 0.75) / 2 over 2 seconds.
    EXPECT_FLOAT_EQ(mover().speed, 3 - 0.875f / 2);
    EXPECT_TRUE(KRX_AIPlayer::bAttacked);
    // A gap of 0.1 is far too close and would normally raise the speed by 0.05. The unchanged
    // speed shows that the gap rule rests while the attacked window is open.
    gapOf(0.1f);
    speedFrame();
    EXPECT_FLOAT_EQ(mover().speed, 3 - 0.875f / 2);  // left alone within the window
}

TEST_F(RobberPace, AHitEasesTheEnergyToItsTargetOverTwoSeconds) {
    gapOf(2.5f);
    robber->EnergyMeterCalcFrEnemy(KRX_Constants::Tag_ThrowObj);
    // Robber 0 wants 2 bottles, so one hit costs half of 0.6 and the target is 0.7. Half-way
    // through the two seconds the easing stands at 0.85, the middle of 1 and 0.7.
    EXPECT_FLOAT_EQ(mover().nEnergyMeterNext, 1 - 0.6f / 2);
    EXPECT_TRUE(KRX_GameView::bLowEnergy_Enemy);
    for (int i = 0; i < 60; ++i) speedFrame();
    EXPECT_NEAR(mover().nEnergyMeter, 0.85f, 0.01f);
    for (int i = 0; i < 62; ++i) speedFrame();
    EXPECT_FALSE(mover().bEnergyMeterChangesinBezier);
    EXPECT_FLOAT_EQ(mover().nEnergyMeter, 0.7f);
}

TEST_F(RobberPace, AHitNeverAimsTheEnergyBelowItsFloor) {
    // Starts so low that a ball's share would pass the floor of 0.02.
    mover().nEnergyMeter = 0.1f;
    robber->EnergyMeterCalcFrEnemy(KRX_Constants::Tag_KickObj);
    EXPECT_EQ(mover().nEnergyMeterNext, 0.02f);
}

TEST_F(RobberPace, InTheFirstTutorialLevelEveryHitAimsTheEnergyAtAFixedLowAndSetsBothSpeeds) {
    hero->nGameMode = GMT_Missions;
    hero->nMissionID = 0;
    robber->EnergyMeterCalcFrEnemy(KRX_Constants::Tag_ThrowObj);
    EXPECT_EQ(mover().nEnergyMeterNext, 0.05f);
    EXPECT_EQ(hero->PlayerObj->speed, 3.0f);
    // 2.2 against the hero's 3 lets him gain 0.8 units a second.
    EXPECT_EQ(mover().speed, 2.2f);
}

TEST_F(RobberPace, InAThrowChallengeOnlyBottlesCountYetEveryHitRestartsTheEasing) {
    hero->nGameMode = GMT_Missions;
    hero->nMissionID = 20;
    hero->pMissionData->nMissionType = MT_Challenges;
    hero->pMissionData->nChallengesInnerItemType = CT_Throw;
    hero->pMissionData->nTargetCount = 4;
    // A marker value: the ball must leave it alone, and the bottle must replace it. With 4 bottles
    // wanted, one costs a quarter of the full energy, 1 - 0.25 = 0.75, and nothing is taken from
    // the 0.9.
    mover().nEnergyMeterNext = 0.9f;
    robber->EnergyMeterCalcFrEnemy(KRX_Constants::Tag_KickObj);
    EXPECT_EQ(mover().nEnergyMeterNext, 0.9f);
    EXPECT_TRUE(mover().bEnergyMeterChangesinBezier);
    EXPECT_EQ(hero->nCollectedItemCount, 0);
    robber->EnergyMeterCalcFrEnemy(KRX_Constants::Tag_ThrowObj);
    EXPECT_FLOAT_EQ(mover().nEnergyMeterNext, 0.75f);
    EXPECT_EQ(hero->nCollectedItemCount, 1);
}

TEST_F(RobberPace, ABottleThatTouchesTwiceWhereItStandsCountsOnce) {
    eng::Object* bottle = eng::Object::create("bottle");
    bottle->tag = KRX_Constants::Tag_ThrowObj;
    auto* box = bottle->add<eng::BoxCollider>();
    bottle->transform().setPosition(model->transform().position() + eng::Vec3(0, 0.5f, 0));
    eng::Collision touch;
    touch.collider = box;
    // The same contact is reported twice with nothing moved in between. The first call turns the
    // collider into a trigger and shrinks the bottle, and the second must not count it again.
    robber->onCollisionEnter(touch);
    robber->onCollisionEnter(touch);
    EXPECT_EQ(hero->nTot_ThrowCount, 1);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(robberState(), Human_Anim_Attacked);
    EXPECT_EQ(bottle->transform().localScale(), eng::Vec3(0.01f));
}

// A kicked ball that catches the running robber up bounces off his back and, faster than him, touches him
// again a few steps later: that is still one kick, and the ball stays on the street. The cases are ones
// where the second touch happens.
TEST_F(RobberPace, AKickedBallThatCatchesTheRobberUpAgainCountsOnceAndStaysOnTheStreet) {
    // The box is 1 high and its centre lies 0.5 below the robber, so its top is level with his
    // feet.
    eng::Object* street = eng::Object::create("street");
    street->add<eng::BoxCollider>()->size = eng::Vec3(100, 1, 100);
    street->transform().setPosition(model->transform().position() - eng::Vec3(0, 0.5f, 0));
    auto* box = model->add<eng::BoxCollider>();  // the robber models' box
    box->center = eng::Vec3(0, 0.24f, 0);
    box->size = eng::Vec3(0.2f, 0.48f, 0.3f);
    struct Case {
        float robberSpeed, ballSpeed, ballRise;
    };
    // In each case the ball is faster than the robber. At 5 against 1.5 it closes the 0.375 units
    // between the two colliders in about 0.11 s, some six or seven frames.
    const Case cases[] = {{1.5f, 5, 0}, {2.1f, 5, 1}, {3, 8, 0}};
    for (const Case& c : cases) {
        eng::Object* ball = eng::Object::create("ball");
        ball->tag = KRX_Constants::Tag_KickObj;
        ball->transform().setPosition(model->transform().position() + eng::Vec3(0, 0.15f, -0.6f));
        auto* round = ball->add<eng::SphereCollider>();  // the balls' own collider
        // Radius and centre height are equal, so the ball's position is its lowest point. That is
        // why its y can be compared with the robber's feet below to see whether it sank.
        round->radius = 0.075f;
        round->center = eng::Vec3(0, 0.075f, 0);
        eng::Body* flight = ball->add<eng::Body>();
        frames(1);
        flight->setVelocity(eng::Vec3(0, c.ballRise, c.ballSpeed));
        // The count runs on over the cases, so each one compares with its own start.
        const int before = hero->nTot_KickCount;
        for (int i = 0; i < 60; ++i) {
            // The robber is pushed along by hand because the run is not under way.
            model->transform().setPosition(model->transform().position() + eng::Vec3(0, 0, c.robberSpeed * kFrame));
            frames(1);
        }
        EXPECT_EQ(hero->nTot_KickCount - before, 1)
            << "robber at " << c.robberSpeed << ", ball at " << c.ballSpeed << " rising " << c.ballRise;
        EXPECT_GT(ball->transform().position().y, model->transform().position().y - 0.01f)
            << "robber at " << c.robberSpeed << ": the ball sank into the street";
        eng::Object::destroy(ball);
        // Lets the removal go through before the next ball is put in place.
        frames(1);
    }
}

// An object with another tag must keep its solid collider and start no easing; the tag alone
// separates it from the bottle and the ball.
TEST_F(RobberPace, ObjectsOtherThanBallsAndBottlesDoNotHurtTheRobber) {
    eng::Object* crate = eng::Object::create("crate");
    crate->tag = "Obj";
    eng::Collision touch;
    touch.collider = crate->add<eng::BoxCollider>();
    robber->onCollisionEnter(touch);
    EXPECT_FALSE(mover().bEnergyMeterChangesinBezier);
    EXPECT_FALSE(touch.collider->isTrigger);
}

}  // namespace
