// Balls and bottles as bodies: held still until their flag, then launched once, or knocked aside when
// the hero runs past them. Set up as the run rules set them up, and stepped at the physics rate.

#include <gtest/gtest.h>

#include "content/kick_throw_objects.h"
#include "content_fixtures.h"
#include "run/hero_run_flags.h"
#include "streets/anim_states_cntrler.h"

using namespace content_fixtures;

namespace {

using F = HeroRunFlags;

struct KickedAndThrown : EngineSession {
    void SetUp() override {
        EngineSession::SetUp();
        clearFlags();
    }
    void TearDown() override {
        clearFlags();
        EngineSession::TearDown();
    }
    static void clearFlags() {
        F::bGameOver = F::bkickObjFly = F::bKickObjMoving = F::bPickdObjCanThrow = F::bThrowObjMoving = false;
        KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
    }
    // A street object given a body and then its component, as the run rules do in one frame.
    template <class C>
    C& streetObject(const char* name, eng::Vec3 at) {
        eng::Object* o = eng::Object::create(name);
        o->transform().setLocalPosition(at);
        o->add<eng::SphereCollider>()->radius = 0.15f;
        o->add<eng::Body>();
        return *o->add<C>();
    }
    static void physicsSteps(int n) {
        for (int i = 0; i < n; ++i) eng::App::stepFrame(0.02);
    }
};

}  // namespace

TEST_F(KickedAndThrown, ABottleRunPastIsKnockedAsideAlongWorldX) {
    auto& bottle = streetObject<KRX_ThrowObjects>("700", {0, 0.1f, 20});
    bottle.fMovForce = 3.5f;
    bottle.dir = {1, 0, 0};
    F::bThrowObjMoving = true;  // raised in the frame the component was added
    physicsSteps(1);
    ASSERT_TRUE(bottle.Rb);
    EXPECT_NEAR(bottle.Rb->velocity().x, 3.5f, 1e-3f);
    physicsSteps(5);
    EXPECT_GT(bottle.object().transform().position().x, 0.3f);
    EXPECT_GT(glm::length(bottle.Rb->angularVelocity()), 1.0f);  // and it tumbles
}

TEST_F(KickedAndThrown, ABallPassedInAJumpIsPushedInTheFirstStepAfterTheJump) {
    auto& ball = streetObject<KRX_KickObjects>("500", {0, 0.15f, 20});
    ball.fMovForce = 3;
    ball.dir = {1, 0, 0};
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Jumping;
    F::bKickObjMoving = true;
    physicsSteps(10);
    EXPECT_EQ(ball.object().transform().position(), eng::Vec3(0, 0.15f, 20));  // held while he is in the air
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
    physicsSteps(1);
    EXPECT_NEAR(ball.Rb->velocity().x, 3.0f, 1e-3f);

    F::bkickObjFly = true;  // a kick flag raised later does not launch it again
    ball.vel = {0, 5, 10};
    physicsSteps(1);
    EXPECT_NEAR(ball.Rb->velocity().z, 0, 1e-3f);
}

TEST_F(KickedAndThrown, AKickedBallLeavesAtItsVelocityAndSpinsFromTheTorqueAtLaunch) {
    auto& ball = streetObject<KRX_KickObjects>("500", {0, 0.15f, 20});
    ball.vel = {0, 3, 8};
    physicsSteps(3);
    EXPECT_EQ(ball.Rb->velocity(), eng::Vec3(0));
    F::bkickObjFly = true;
    physicsSteps(1);
    EXPECT_NEAR(ball.Rb->velocity().z, 8, 1e-3f);
    EXPECT_GT(ball.Rb->angularVelocity().z, 1.0f);
}
