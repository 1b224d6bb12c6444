// Euler angles turn roll first, then pitch, then yaw; reading them back gives the same rotation.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <glm/gtc/quaternion.hpp>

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

// euler() skips the sines of the axes it does not turn about, and keeps the turns it was last asked for; what
// it gives must be, bit for bit, the three turns multiplied out, zeros' signs and NaNs included, since spinning
// coins and Bullet read those bits. The cases follow one another with one angle changed (0 then -0 among
// them), and each is asked twice, so a kept turn that stands in for another shows.
TEST(Rotation, EulerAnglesAreTheThreeTurnsMultipliedToTheLastBit) {
    auto turns = [](float x, float y, float z) {
        eng::Quat qx = glm::angleAxis(x * eng::math::kDegToRad, Vec3(1, 0, 0));
        eng::Quat qy = glm::angleAxis(y * eng::math::kDegToRad, Vec3(0, 1, 0));
        eng::Quat qz = glm::angleAxis(z * eng::math::kDegToRad, Vec3(0, 0, 1));
        return qy * qx * qz;
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float angles[] = {0,      -0.0f, 1,      -1,   0.4f,  -7.5f, 90,  -180, 180,
                            359.9f, 720,   1e-30f, tiny, -tiny, 3e38f, inf, -inf, nan};
    for (float x : {0.0f, -0.0f, 30.0f})
        for (float y : angles)
            for (float z : {0.0f, -0.0f, -45.0f}) {
                eng::Quat want = turns(x, y, z);
                for (int again = 0; again < 2; ++again) {
                    eng::Quat got = eng::math::euler(x, y, z);
                    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
                        << x << " " << y << " " << z << ": " << got.w << " " << got.x << " " << got.y << " " << got.z;
                }
            }
    for (float a : angles) {  // each axis alone
        eng::Quat got = eng::math::euler(a, 0, 0), want = turns(a, 0, 0);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << "pitch " << a;
        got = eng::math::euler(0, 0, a), want = turns(0, 0, a);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << "roll " << a;
    }
}

}  // namespace
