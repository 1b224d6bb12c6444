// Euler angles turn roll first, then pitch, then yaw; reading them back gives the same rotation.

#include <gtest/gtest.h>

#include "engine/core.h"

namespace {

using eng::Vec3;

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Rotation, EulerAnglesTurnRollThenPitchThenYaw) {
    expectNear(eng::math::euler(0, 90, 0) * Vec3(0, 0, 1), {1, 0, 0});   // positive yaw turns right
    expectNear(eng::math::euler(90, 0, 0) * Vec3(0, 0, 1), {0, -1, 0});  // positive pitch looks down
    // Roll takes x to y, then pitch takes y to z; the other order would leave y.
    expectNear(eng::math::euler(90, 0, 90) * Vec3(1, 0, 0), {0, 0, 1});
    // Pitch then yaw: forward looks down and right together.
    expectNear(eng::math::euler(45, 90, 0) * Vec3(0, 0, 1), {0.70710678f, -0.70710678f, 0});
}

TEST(Rotation, ReadingEulerAnglesBackGivesTheSameRotation) {
    const Vec3 cases[] = {{10, 20, 30}, {350, 180, 5}, {80, 270, 300}, {0, 0, 0}, {90, 45, 0}, {270, 10, 0}};
    for (Vec3 e : cases) {
        eng::Quat q = eng::math::euler(e);
        Vec3 back = eng::math::eulerAngles(q);
        EXPECT_LT(eng::math::angle(q, eng::math::euler(back)), 0.01f) << e.x << " " << e.y << " " << e.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0);
            EXPECT_LT(back[i], 360);
        }
    }
    expectNear(eng::math::eulerAngles(eng::math::euler(10, 20, 30)), {10, 20, 30});
}

}  // namespace
