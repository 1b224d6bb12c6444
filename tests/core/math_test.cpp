/*
 * Pins down numeric helpers: directions and rotations around a point, small vector functions, the
 * interpolated animation speed table and the shuffle. Rotations are compared with an independent
 * closed form, the other results mostly with worked values. The shuffle test seeds the engine's
 * shared random generator itself, so its draws do not depend on earlier tests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/krx_math.h"
#include "core/lagrange_interpolation.h"
#include "core/shuffle.h"

namespace {

void expectNear(eng::Vec3 a, eng::Vec3 b, float eps = 2e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The same rotation in closed form, with the game's value of pi.
eng::Vec3 rodrigues(eng::Vec3 p, float deg, eng::Vec3 axis, eng::Vec3 c) {
    float th = deg * 3.1416f / 180.0f;
    eng::Vec3 u = glm::normalize(axis), d = p - c;
    // The part of d across the axis turns with cosine and sine, while the part along it is kept.
    // For d = (1, 0, 0), u = (0, 1, 0) and 90 degrees only the cross product (0, 0, -1) remains.
    // The axis must not be zero here, as it is normalised first.
    return c + d * std::cos(th) + glm::cross(u, d) * std::sin(th) + u * glm::dot(u, d) * (1 - std::cos(th));
}

}  // namespace

TEST(DirectionAngle, MeasuresAroundTheHeroFrom180Ahead) {
    eng::Vec3 hero(5, 0, 5), fwd(0, 0, 1);
    EXPECT_FLOAT_EQ(KRX_Math::AngleBtwPoints(hero + eng::Vec3(0, 0, 3), hero, fwd), 180.0f);
    // Straight behind reads 360, not 0, so range checks on this angle must include the upper end.
    EXPECT_FLOAT_EQ(KRX_Math::AngleBtwPoints(hero - eng::Vec3(0, 0, 3), hero, fwd), 360.0f);
    // n = up x forward points to +x, the right in the left-handed world.
    EXPECT_FLOAT_EQ(KRX_Math::AngleBtwPoints(hero + eng::Vec3(2, 0, 0), hero, fwd), 270.0f);
    EXPECT_FLOAT_EQ(KRX_Math::AngleBtwPoints(hero - eng::Vec3(2, 0, 0), hero, fwd), 90.0f);
    // A point on the hero has no direction and counts as straight ahead.
    EXPECT_FLOAT_EQ(KRX_Math::AngleBtwPoints(hero, hero, fwd), 180.0f);
}

TEST(RotateAboutAxis, AgreesWithTheClosedFormWhateverTheAxis) {
    expectNear(KRX_Math::RotatePoint_ByAxis({1, 0, 0}, 90, {0, 1, 0}, {0, 0, 0}), {0, 0, -1});
    const std::vector<eng::Vec3> axes = {{0, 1, 0}, {0, -1, 0}, {1, 1, 0}, {-1, -1, -1}, {0.2f, -3, 0.5f}, {0, 0, 2}};
    for (auto axis : axes) {
        for (float deg : {10.0f, 15.0f, 90.0f, -40.0f}) {
            eng::Vec3 p(0.3f, 1.2f, -2), c(1, 0.5f, 1);
            expectNear(KRX_Math::RotatePoint_ByAxis(p, deg, axis, c), rodrigues(p, deg, axis, c));
            // The axis's length does not matter.
            expectNear(KRX_Math::RotatePoint_ByAxis(p, deg, axis * 5.0f, c),
                       KRX_Math::RotatePoint_ByAxis(p, deg, axis, c));
        }
    }
}

TEST(RotateAboutAxis, NoTurnKeepsThePointAndAZeroAxisGivesTheCentre) {
    eng::Vec3 p(1, 2, 3), c(-1, 0, 4);
    expectNear(KRX_Math::RotatePoint_ByAxis(p, 0, {0, 1, 0}, c), p, 1e-5f);
    // With pi as 3.1416 a full turn overshoots by about 1.5e-5 radians. At some 2.24 units from
    // the axis that moves the point by about 3e-5, more than the 1e-5 allowed above.
    expectNear(KRX_Math::RotatePoint_ByAxis(p, 360, {0, 1, 0}, c), p, 1e-3f);
    EXPECT_EQ(KRX_Math::RotatePoint_ByAxis(p, 30, {0, 0, 0}, c), c);
}

TEST(GeometryHelpers, DegenerateVectorsAreZeroAndMidpointsHalve) {
    // A length of 1e-6 counts as zero, so noise is not blown up into a direction.
    EXPECT_EQ(KRX_Math::unit({0.000001f, 0, 0}), eng::Vec3(0));
    EXPECT_FLOAT_EQ(KRX_Math::angle({0, 0, 0}, {1, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(KRX_Math::angle({1, 0, 0}, {-2, 0, 0}), 180.0f);
    EXPECT_EQ(KRX_Math::MidPointforTwo3dPoints({0, 2, 4}, {2, 0, -4}), eng::Vec3(1, 1, 0));
}

TEST(AnimationSpeedTable, PassesItsPointsAndExtrapolatesBeyondThem) {
    KRX_LagrangeInterPolation ai;
    // Values are read as pairs of input and result, (1, 1) down to (0, 0.6), so twelve values make
    // six points.
    ai.addReferenceValues({1, 1, 0.75f, 0.97f, 0.5f, 0.9f, 0.25f, 0.75f, 0.1f, 0.65f, 0, 0.6f});
    ASSERT_EQ(ai.p.size(), 6u);
    EXPECT_NEAR(ai.getResultValue(1), 1.0f, 1e-5f);
    EXPECT_NEAR(ai.getResultValue(0.5f), 0.9f, 1e-5f);
    EXPECT_NEAR(ai.getResultValue(0), 0.6f, 1e-5f);
    EXPECT_NEAR(ai.getResultValue(0.3f), 0.784f, 1e-3f);
    // Speed ratios above 1 run the animation ever faster: the tuning keeps heroes below about 1.4.
    EXPECT_NEAR(ai.getResultValue(1.3f), 1.22f, 0.01f);
    EXPECT_NEAR(ai.getResultValue(1.6f), 2.16f, 0.01f);
    EXPECT_NEAR(ai.getResultValue(2.0f), 5.93f, 0.01f);
}

TEST(AnimationSpeedTable, PairsOfValuesMakeThePoints) {
    KRX_LagrangeInterPolation t;
    EXPECT_EQ(t.getResultValue(3), 0.0f);
    t.addReferenceValues({2, 7});
    EXPECT_EQ(t.getResultValue(-50), 7.0f);
    // A call replaces the earlier points. Thirteen values make six pairs and the odd one is
    // dropped; a lone value leaves none. These points share one input, so the curve is not
    // evaluated: its terms divide by differences of inputs.
    t.addReferenceValues(std::vector<float>(13, 0.5f));
    EXPECT_EQ(t.p.size(), 6u);
    t.addReferenceValues({4});
    EXPECT_TRUE(t.p.empty());
}

TEST(Shuffle, KeepsTheElementsAndDrawsNothingForShortLists) {
    eng::Random::seed(7);
    std::vector<int> empty, one = {4};
    KRX_Suffle::Shuffle(empty);
    KRX_Suffle::Shuffle(one);
    // The same seed must give the same next number with and without the two shuffles, which proves
    // that they drew nothing.
    int next = eng::Random::range(0, 1000000);
    eng::Random::seed(7);
    EXPECT_EQ(eng::Random::range(0, 1000000), next);
    EXPECT_EQ(one, std::vector<int>{4});

    std::vector<int> v = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    KRX_Suffle::Shuffle(v);
    std::vector<int> sorted = v;
    // Sorting first lets any order pass, even an unchanged one; only a lost or doubled element
    // fails.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}
