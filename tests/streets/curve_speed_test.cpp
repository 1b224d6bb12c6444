#include <gtest/gtest.h>

#include "core/hero.h"

namespace {

// Evenly spaced points on a line: the curve moves linearly along the chord, 10 units long.
const eng::Vec3 kP{0, 0, -10}, kC{0, 0, 0}, kN{0, 0, 10}, kE{0, 0, 20};

}  // namespace

TEST(CurveSpeed, ATooLongStepIsWalkedBackWithGrowingThenResetCorrections) {
    // Wanted: 3 units a second over 0.02 s = 0.06; the curve gave 0.10. Corrections of a thousandth of
    // the chord: 0.01, doubled to 0.02 and 0.04 while too far, back to 0.01 when too short, then 0.02.
    float dist = 0.10f;
    const eng::Vec3 at = KRX_Hero::VelocityOptimization(3, kC, {0, 0, 0.10f}, 0.02f, dist, kP, kC, kN, kE);
    EXPECT_NEAR(dist, 0.06f, 1e-5f);
    EXPECT_NEAR(at.z, 0.06f, 1e-5f);
}

TEST(CurveSpeed, CorrectionStopsAfterEightStepsAndNeverGoesBehindTheSegmentStart) {
    float dist = 0.005f;
    const eng::Vec3 at = KRX_Hero::VelocityOptimization(0.01f, kC, {0, 0, 0.005f}, 0.02f, dist, kP, kC, kN, kE);
    EXPECT_EQ(dist, 0.0f);
    EXPECT_LT(at.z, 0.0f);  // the eighth correction's point is kept untested

    float untouched = 0.3f;
    const eng::Vec3 still = KRX_Hero::VelocityOptimization(3, kC, {0, 0, 0.3f}, 0, untouched, kP, kC, kN, kE);
    EXPECT_EQ(untouched, 0.3f);
    EXPECT_EQ(still, eng::Vec3(0, 0, 0.3f));
}
