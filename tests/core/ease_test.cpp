/*
 * Checks the curves and the animator that plays them. KRX_EaseFunction turns a time, a start, a
 * target and a duration into a value, and KRX_Animator adds a clock, a finished flag and a reverse
 * mode. The tests set the clock by hand, so no engine or frames are needed. The Bezier forms are
 * checked apart, since they limit their parameter differently.
 */
#include <gtest/gtest.h>

#include "core/animator.h"
#include "core/ease_function.h"

TEST(EaseCurves, EveryCurveStartsAtTheStartAndEndsOnTheTarget) {
    for (int type = 0; type < EASE_ANIMATION_TYPES_Count; ++type) {
        EXPECT_NEAR(KRX_EaseFunction::byType(type, 0.0f, 10.0f, 20.0f, 2.0f), 10.0f, 1e-4f) << type;
        EXPECT_NEAR(KRX_EaseFunction::byType(type, 2.0f, 10.0f, 20.0f, 2.0f), 20.0f, 1e-4f) << type;
    }
}

TEST(EaseCurves, TheThirdArgumentIsTheTargetAndTimeIsNotClamped) {
    EXPECT_FLOAT_EQ(KRX_EaseFunction::Linear_ease(2, 1, 3, 1), 5.0f);  // start + 2 x (target - start)
    // A quarter of the way at half time: 8 x 0.5 x 0.5 = 2.
    EXPECT_FLOAT_EQ(KRX_EaseFunction::Quad_easeIn(0.5f, 0, 8, 1), 2.0f);
    EXPECT_FLOAT_EQ(KRX_EaseFunction::Cubic_easeInOut(0.5f, 0, 8, 1), 4.0f);
    EXPECT_NEAR(KRX_EaseFunction::Sine_easeInOut(0.5f, 0, 8, 1), 4.0f, 1e-5f);
    EXPECT_FLOAT_EQ(KRX_EaseFunction::Bounce_easeInOut(0.5f, 10, 20, 1), 15.0f);
    EXPECT_FLOAT_EQ(KRX_EaseFunction::Bounce_easeInOut(1.0f, 10, 20, 1), 20.0f);
    // Back curves overshoot below the start on the way in.
    EXPECT_LT(KRX_EaseFunction::Back_easeIn(0.2f, 0, 1, 1), 0.0f);
}

TEST(EaseCurves, NumbersOutsideTheTableRunLinear) {
    // Linear at a quarter of the time gives 8 x 0.25 = 2; a quadratic ease-in would give 0.5.
    for (int type : {-1, 31, 42}) EXPECT_FLOAT_EQ(KRX_EaseFunction::byType(type, 0.25f, 0, 8, 1), 2.0f) << type;
}

TEST(EaseCurves, ButtonBounceDecays) {
    // The arguments are time, amplitude, swings per unit of time and decay. Two swings make a
    // period of 0.5, so 0.125 is the quarter used below.
    EXPECT_FLOAT_EQ(KRX_EaseFunction::customeBounce(0, 8, 2, 1), 0.0f);
    // A quarter of a period in: the full amplitude, shrunk by e^(t x decay).
    EXPECT_NEAR(KRX_EaseFunction::customeBounce(0.125f, 8, 2, 1), 8.0f / std::exp(0.125f), 1e-4f);
}

TEST(ValueAnimator, LagsOneEvaluationAndHoldsTheTargetOnceFinished) {
    KRX_Animator a;
    a.resetAllValues();
    EXPECT_FLOAT_EQ(a.easeFunctions(3, 9, 1, Linear), 3.0f);
    a.fAnimCurTime = 0.5f;
    a.easeFunctions(3, 9, 1, Linear);
    EXPECT_FALSE(a.bAnimFinished);
    // Just past the duration of 1, the result is the exact target, not a point beyond it.
    a.fAnimCurTime = 1.01f;
    EXPECT_FLOAT_EQ(a.easeFunctions(3, 9, 1, Quad_easeOut), 9.0f);
    EXPECT_TRUE(a.bAnimFinished);
    EXPECT_FLOAT_EQ(a.easeFunctions(3, 9, 1, Quad_easeOut), 9.0f);
    // The finished flag stays set until the reset, which readies the animator for another run.
    a.resetAllValues();
    EXPECT_FALSE(a.bAnimFinished);
}

TEST(ValueAnimator, ReverseRunsFromTheTargetBack) {
    KRX_Animator a;
    a.resetAllValues();
    a.isReverse = true;
    a.fAnimCurTime = 0.5f;
    // Curve 10 at half time: end + (start - end) / 4.
    EXPECT_FLOAT_EQ(a.easeFunctions(2, 10, 1, Quad_easeIn), 10 + (2 - 10) / 4.0f);
    a.fAnimCurTime = 2;
    EXPECT_FLOAT_EQ(a.easeFunctions(2, 10, 1, Quad_easeIn), 2.0f);
}

TEST(BezierPaths, TheCapsDifferByForm) {
    eng::Vec2 a(0, 0), c(1, 2), b(2, 0);
    EXPECT_EQ(KRX_Animator().Bezier_2D(a, c, b, 3), b);
    EXPECT_EQ(KRX_EaseFunction::getBezierCurve(a, c, b, 0.5f), eng::Vec2(1, 1));
    // The 3D form only caps the parameter at totTime, so the intro curve runs on past its target.
    eng::Vec3 s(0, 0, 0), m(1, 0, 1), e(2, 0, 0);
    // The plain quadratic curve with no limit on t, as a reference. At 1.5 it gives (3, 0, -1.5),
    // already beyond the end point at (2, 0, 0).
    auto at = [&](float t) { return (1 - t) * (1 - t) * s + 2 * (1 - t) * t * m + t * t * e; };
    EXPECT_EQ(KRX_Animator::Bezier_3D(s, m, e, 1.5f, 1.75f), at(1.5f));
    EXPECT_EQ(KRX_Animator::Bezier_3D(s, m, e, 2.0f, 1.75f), at(1.75f));
}
