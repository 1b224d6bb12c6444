#include <gtest/gtest.h>

#include "streets/cam_control.h"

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
