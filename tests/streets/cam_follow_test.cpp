#include <gtest/gtest.h>

#include "../missions/missions_fixture.h"
#include "core/animator.h"
#include "core/constants.h"
#include "core/hero.h"
#include "engine_session.h"
#include "streets/cam_control.h"
#include "streets/game_intro.h"
#include "ui/game_view.h"
#include "ui/screen_modes.h"

namespace {

// The run camera on a scene camera, with its intro carrier held still so the tests move it themselves.
class CameraScene : public fixtures::EngineSession {
protected:
    void SetUp() override {
        EngineSession::SetUp();
        camera = eng::Object::create("Main Camera");
        follow = std::make_unique<CamFollow>(camera);
        follow->initCamFollow();
        follow->_Go_CamIntro->setActive(false);
        GameIntro::bIntroOver = false;
        KRX_Hero::bCamStartFollow = false;
        KRX_Hero::fTime_CamJoint = 0;
    }
    eng::Object* camera = nullptr;
    std::unique_ptr<CamFollow> follow;
};

}  // namespace

TEST(ChaseCamera, RightTurnsAreEasedInSlowlyAndLeftTurnsAtOnce) {
    CamFollow right(nullptr);
    EXPECT_NEAR(right.applyTurnSmoothing(30), 0.12f, 1e-6f);
    EXPECT_EQ(right.fAngleNeedtoRotate, 30.0f);
    // The limit follows the applied turn: next frame at most 0.12 + 3 enters the blend.
    EXPECT_NEAR(right.applyTurnSmoothing(30), 0.96f * 0.12f + 0.04f * 3.12f, 1e-6f);

    CamFollow left(nullptr);
    EXPECT_NEAR(left.applyTurnSmoothing(-30), -1.2f, 1e-6f);
}

TEST(ChaseCamera, WithNoStreetTurnAheadTheAppliedTurnDecays) {
    CamFollow cam(nullptr);
    cam.fAvgAngleToRotate = 2;
    EXPECT_NEAR(cam.applyTurnSmoothing(0), 1.92f, 1e-6f);
    EXPECT_NEAR(cam.applyTurnSmoothing(0), 1.92f * 0.96f, 1e-6f);
}

TEST_F(CameraScene, TheSetUpMakesTheIntroCarrierAndAFreshAnimatorForTheStartButtons) {
    ASSERT_TRUE(follow->_Go_CamIntro);
    EXPECT_EQ(follow->_Go_CamIntro->name, KRX_Constants::CamIntroTarget);
    EXPECT_TRUE(follow->_Go_CamIntro->get<GameIntro>());
    ASSERT_TRUE(follow->pAnim);
    EXPECT_EQ(follow->pAnim->fAnimStartTime, 0.0f);
    EXPECT_FALSE(follow->pAnim->bAnimFinished);
}

TEST_F(CameraScene, TheIntroCameraRidesBehindTheCarrierAndRisesToTheHerosViewInHalfASecond) {
    follow->_Go_CamIntro->transform().setPosition({1, 0, 5});
    eng::App::stepFrame(0.02);
    follow->_LateUpdate();
    EXPECT_EQ(camera->transform().position(), eng::Vec3(1, 0.6f, 4));

    KRX_Hero::bCamStartFollow = true;
    std::vector<float> heights;
    for (int frame = 0; frame < 30; ++frame) {
        eng::App::stepFrame(0.02);
        follow->_LateUpdate();
        heights.push_back(camera->transform().position().y);
    }
    // Eased from the clock before this frame's time is added, so the first joined frame is still 0.6.
    EXPECT_FLOAT_EQ(heights[0], 0.6f);
    EXPECT_NEAR(heights[1], 0.6f + 0.2f * 0.02f / 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(heights.back(), 0.8f);
    EXPECT_FLOAT_EQ(KRX_Hero::fTime_CamJoint, 0.5f);
}

// A hero turning a right angle in fifteen frames, as across a junction, with the camera's yaw fed back.
TEST(ChaseCamera, AcrossAJunctionTheCameraKeepsUpWithTheHeroAndTurnsIntoTheNewStreet) {
    float alone = 0, curve = 0;
    float alonesLag = 0, curvesLead = 0, curvesStep = 0;
    for (int frame = 1; frame <= 15; ++frame) {
        const float hero = -6.0f * frame;
        alone = CamFollow::followYaw(alone, hero, std::nullopt);
        alonesLag = std::max(alonesLag, eng::math::deltaAngle(hero, alone));
        const float before = curve;
        curve = CamFollow::followYaw(curve, hero, -90.0f);
        curvesLead = std::max(curvesLead, eng::math::deltaAngle(curve, hero));
        curvesStep = std::max(curvesStep, std::abs(eng::math::deltaAngle(before, curve)));
    }
    // Following his yaw alone, it trails him by no more than 20 degrees.
    EXPECT_LE(alonesLag, 20.0f + 1e-4f);
    // Told the new street's heading, it turns ahead of him, a few degrees a frame, and never more than 20 ahead.
    EXPECT_GT(curvesLead, 0.0f);
    EXPECT_LE(curvesLead, 20.0f + 1e-4f);
    EXPECT_LE(curvesStep, 7.0f + 1e-4f);
    EXPECT_NEAR(curve, -90.0f, 6.0f);
    // On a straight street it only eases towards him.
    EXPECT_NEAR(CamFollow::followYaw(0, 10, std::nullopt), 1.0f, 1e-5f);
}

namespace {

// The shipped game scene on a fresh profile, flown through its intro to the home screen.
class HomeView : public missionstest::GameScene {
protected:
    void SetUp() override {
        GameScene::SetUp();
        if (HasFatalFailure()) return;
        for (int i = 0; i < 60 * 30 && KRX_GameView::nScreenMode != Screen_HomeScreen; ++i) frames(1);
        ASSERT_EQ(KRX_GameView::nScreenMode, Screen_HomeScreen);
        frames(2);
    }

    // Where a point is seen, as shares of the view from its bottom left.
    eng::Vec2 seen(eng::Vec3 world) {
        const eng::Camera& lens = *eng::Camera::main();
        const eng::Vec4 clip = lens.projectionMatrix() * lens.viewMatrix() * eng::Vec4(world, 1);
        return (eng::Vec2(clip) / clip.w + 1.0f) * 0.5f;
    }
};

}  // namespace

TEST_F(HomeView, TheHeroAndTheGirlStandWholeBetweenTheSideButtonsAndAboveTheChaseButton) {
    ASSERT_TRUE(h->player && h->Heroine);
    for (eng::Object* body : {h->player.get(), h->Heroine.get()}) {
        const eng::Vec3 feet = body->transform().position();
        // Half a body either side of the feet and up to the head.
        for (eng::Vec3 corner : {feet + eng::Vec3(0.12f, 0, 0), feet - eng::Vec3(0.12f, 0, 0),
                                 feet + eng::Vec3(0, KRX_Constants::HeroHeight, 0)}) {
            const eng::Vec2 at = seen(corner);
            EXPECT_GT(at.x, 0.15f) << body->name;   // the wheel and play buttons
            EXPECT_LT(at.x, 0.85f) << body->name;   // the settings, rate and share buttons
            EXPECT_GT(at.y, 0.375f) << body->name;  // the top of the chase button
            EXPECT_LT(at.y, 0.9f) << body->name;    // the counters
        }
    }
}

// The robbery keeps part of the home view, so that the three in it stand whole; within half a second of the
// camera setting off after the hero the lens eases to the run's, wide enough to show him whole.
TEST_F(HomeView, AChaseHoldsPartOfTheViewForTheRobberyThenEasesToTheRunsAndTheMapUsesItsOwn) {
    eng::Camera* lens = eng::Camera::main();
    ASSERT_TRUE(lens);
    const float home = lens->fieldOfView;
    KRX_Hero::bStrtButton = true;
    frames(60);
    const float robbery = lens->fieldOfView;
    EXPECT_LT(robbery, home);
    EXPECT_GT(robbery, 60.0f);
    frames(60);
    EXPECT_FLOAT_EQ(lens->fieldOfView, robbery);
    KRX_Hero::bCamStartFollow = true;
    constexpr float kRun = 81.5f;
    frames(15);
    EXPECT_GT(lens->fieldOfView, robbery);
    EXPECT_LT(lens->fieldOfView, kRun);
    frames(16);
    EXPECT_FLOAT_EQ(lens->fieldOfView, kRun);

    KRX_Hero::bStrtButton = KRX_Hero::bCamStartFollow = false;
    frames(1);
    EXPECT_FLOAT_EQ(lens->fieldOfView, home);
    KRX_GameView::setScreenMode(Screen_MapScreen);
    frames(1);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 60.0f);
}
