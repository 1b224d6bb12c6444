/*
 * Computes ease curves as stateless functions of elapsed time f, start b, target e and duration d.
 * Most curves turn time into a fraction f / d, shape it and scale it by the change e - b; the
 * in-out forms use u = f / (d / 2) instead, which runs from 0 to 2 and switches formula at 1. The
 * duration must not be zero, since the curves divide by it. Callers either name a curve directly
 * or go through byType, which looks it up by number.
 */
#include "core/ease_function.h"

#include <array>
#include <cmath>

namespace {

// Single-precision constants, as the curves are computed in floats.
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// Sets how far the Back curves overshoot: about a tenth of the change, reached in Back_easeIn near
// t = 0.42.
constexpr float kBack = 1.70158f;
// This is kBack times 1.525. The in-out form scales each half by c / 2, and the larger factor
// keeps its overshoot at about a tenth of the full change.
constexpr float kBackInOut = 2.5949094f;

float cube(float x) {
    return x * x * x;
}

// The bounce-out shape k(t): four parabolic arcs, each lower than the last.
float bounceShape(float t) {
    // The first arc reaches 1 at t = 1 / 2.75, where the next one takes over.
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        // Shifting t puts the arc's lowest point at zero, so the added constant is the depth of
        // the rebound: 0.75 here, then 0.9375 and 0.984375. Neighbouring arcs meet at 1, as 7.5625
        // x (0.5 / 2.75)^2 + 0.75 = 1.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

using E = KRX_EaseFunction;

float E::Linear_ease(float t, float b, float e, float d) {
    return b + (e - b) * t / d;
}

float E::Cubic_easeIn(float f, float b, float e, float d) {
    float t = f / d;
    return b + (e - b) * cube(t);
}

// The cube of t - 1 rises from -1 to 0, so adding 1 gives the mirrored ease-in: halfway through,
// 0.875 of the change is done.
float E::Cubic_easeOut(float f, float b, float e, float d) {
    float t = f / d;
    return b + (e - b) * (cube(t - 1) + 1);
}

float E::Cubic_easeInOut(float f, float b, float e, float d) {
    float u = f / (d / 2), c = e - b;
    if (u < 1) return b + c / 2 * cube(u);
    // At u = 1 this gives -1 + 2 = 1, the same midpoint b + c / 2 at which the first half ends.
    return b + c / 2 * (cube(u - 2) + 2);
}

float E::Expo_easeIn(float f, float b, float e, float d) {
    // Without this the curve would start 1/1024 of the change away from b, because 2^-10 is not
    // zero.
    if (f == 0) return b;
    return b + (e - b) * std::pow(2.0f, 10 * (f / d - 1));
}

float E::Expo_easeOut(float f, float b, float e, float d) {
    // The formula stops 1/1024 short of the target, so the exact end time is answered separately;
    // any other time goes through the formula.
    if (f == d) return e;
    return b + (e - b) * (1 - std::pow(2.0f, -10 * f / d));
}

float E::Expo_easeInOut(float f, float b, float e, float d) {
    if (f == 0) return b;
    if (f == d) return e;
    float u = f / (d / 2), c = e - b;
    if (u < 1) return b + c / 2 * std::pow(2.0f, 10 * (u - 1));
    return b + c / 2 * (2 - std::pow(2.0f, -10 * (u - 1)));
}

// The square root is real only while f lies between -d and d.
float E::Circle_easeIn(float f, float b, float e, float d) {
    float t = f / d;
    return b - (e - b) * (std::sqrt(1 - t * t) - 1);
}

// Here the fraction is shifted by 1, so the root is real for f from 0 to 2d.
float E::Circle_easeOut(float f, float b, float e, float d) {
    float t = f / d - 1;
    return b + (e - b) * std::sqrt(1 - t * t);
}

float E::Circle_easeInOut(float f, float b, float e, float d) {
    float u = f / (d / 2), c = e - b;
    if (u < 1) return b - c / 2 * (std::sqrt(1 - u * u) - 1);
    u -= 2;
    return b + c / 2 * (std::sqrt(1 - u * u) + 1);
}

float E::Quad_easeIn(float f, float b, float e, float d) {
    float t = f / d;
    return b + (e - b) * t * t;
}

// Equal to 1 - (1 - t)^2 of the change: 0.75 at half time.
float E::Quad_easeOut(float f, float b, float e, float d) {
    float t = f / d;
    return b - (e - b) * t * (t - 2);
}

float E::Quad_easeInOut(float f, float b, float e, float d) {
    float u = f / (d / 2), c = e - b;
    if (u < 1) return b + c / 2 * u * u;
    return b - c / 2 * ((u - 1) * (u - 3) - 1);
}

float E::Bounce_easeOut(float f, float b, float e, float d) {
    return b + (e - b) * bounceShape(f / d);
}

// Plays the bounce-out backwards from a start of 0 and subtracts it from the full change, so the
// small bounces come first.
float E::Bounce_easeIn(float f, float b, float e, float d) {
    float c = e - b;
    return b + c - Bounce_easeOut(d - f, 0, c, d);
}

// Each half runs a full bounce at double speed and half height: with d = 2, f = 0.5 takes half of
// what Bounce_easeIn gives at 1.
float E::Bounce_easeInOut(float f, float b, float e, float d) {
    float c = e - b;
    if (f < d / 2) return b + (c - Bounce_easeOut(d - 2 * f, 0, c, d)) / 2;
    return b + c / 2 + Bounce_easeOut(2 * f - d, 0, c, d) / 2;
}

float E::Elastic_easeIn(float f, float b, float e, float d) {
    if (f == 0) return b;
    float t = f / d;
    if (t == 1) return e;
    // p is the length of one oscillation and s a quarter of it. That shift makes the sine -1 at t
    // = 1, so the formula itself arrives at e.
    float p = 0.3f * d, s = p / 4;
    return b - (e - b) * std::pow(2.0f, 10 * (t - 1)) * std::sin(((t - 1) * d - s) * kTwoPi / p);
}

float E::Elastic_easeOut(float f, float b, float e, float d) {
    if (f == 0) return b;
    float t = f / d;
    if (t == 1) return e;
    float p = 0.3f * d, s = p / 4;
    // The same quarter shift makes the sine -1 at t = 0, where the swing around e therefore begins
    // at b.
    return e + (e - b) * std::pow(2.0f, -10 * t) * std::sin((t * d - s) * kTwoPi / p);
}

float E::Elastic_easeInOut(float f, float b, float e, float d) {
    if (f == 0) return b;
    float u = f / (d / 2);
    if (u == 2) return e;
    // Since (u - 1) * d equals 2f - d, one oscillation lasts p / 2, or 0.225 of the duration. At u
    // = 1 the sine is -1 and both branches give b + c / 2.
    float c = e - b, p = 0.45f * d, s = p / 4;
    float w = std::sin(((u - 1) * d - s) * kTwoPi / p);
    if (u < 1) return b - c / 2 * std::pow(2.0f, 10 * (u - 1)) * w;
    return e + c / 2 * std::pow(2.0f, -10 * (u - 1)) * w;
}

float E::Quart_easeIn(float f, float b, float e, float d) {
    float t = f / d;
    return b + (e - b) * t * t * t * t;
}

float E::Quart_easeOut(float f, float b, float e, float d) {
    float t = f / d - 1;
    // An even power loses the sign of t, so the term is subtracted; the Quint version has an odd
    // power and adds it.
    return b - (e - b) * (t * t * t * t - 1);
}

float E::Quart_easeInOut(float f, float b, float e, float d) {
    float u = f / (d / 2), c = e - b;
    if (u < 1) return b + c / 2 * u * u * u * u;
    u -= 2;
    return b - c / 2 * (u * u * u * u - 2);
}

float E::Quint_easeIn(float f, float b, float e, float d) {
    float t = f / d;
    return b + (e - b) * t * t * t * t * t;
}

float E::Quint_easeOut(float f, float b, float e, float d) {
    float t = f / d - 1;
    return b + (e - b) * (t * t * t * t * t + 1);
}

float E::Quint_easeInOut(float f, float b, float e, float d) {
    float u = f / (d / 2), c = e - b;
    if (u < 1) return b + c / 2 * u * u * u * u * u;
    u -= 2;
    return b + c / 2 * (u * u * u * u * u + 2);
}

float E::Sine_easeIn(float f, float b, float e, float d) {
    return e - (e - b) * std::cos(f / d * kHalfPi);
}

float E::Sine_easeOut(float f, float b, float e, float d) {
    return b + (e - b) * std::sin(f / d * kHalfPi);
}

// The cosine goes from 1 to -1, so the bracket runs from 0 to -2 and half the change is enough to
// reach e.
float E::Sine_easeInOut(float f, float b, float e, float d) {
    return b - (e - b) / 2 * (std::cos(kPi * f / d) - 1);
}

float E::Back_easeIn(float f, float b, float e, float d) {
    float t = f / d;
    return b + (e - b) * t * t * ((kBack + 1) * t - kBack);
}

float E::Back_easeOut(float f, float b, float e, float d) {
    float t = f / d - 1;
    return b + (e - b) * (t * t * ((kBack + 1) * t + kBack) + 1);
}

float E::Back_easeInOut(float f, float b, float e, float d) {
    float u = f / (d / 2), c = e - b;
    if (u < 1) return b + c / 2 * (u * u * ((kBackInOut + 1) * u - kBackInOut));
    u -= 2;
    return b + c / 2 * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
}

float E::byType(int easeType, float f, float b, float e, float d) {
    using Curve = float (*)(float, float, float, float);
    // The order must follow EASE_ANIMATION_TYPES, as the number is used directly as the index. An
    // enumerator added before the count without an entry here would leave a null pointer at the
    // end.
    static constexpr std::array<Curve, EASE_ANIMATION_TYPES_Count> kCurves = {
        Linear_ease,       Cubic_easeIn,  Cubic_easeOut,  Cubic_easeInOut,  Expo_easeIn,    Expo_easeOut,
        Expo_easeInOut,    Circle_easeIn, Circle_easeOut, Circle_easeInOut, Quad_easeIn,    Quad_easeOut,
        Quad_easeInOut,    Bounce_easeIn, Bounce_easeOut, Bounce_easeInOut, Elastic_easeIn, Elastic_easeOut,
        Elastic_easeInOut, Quart_easeIn,  Quart_easeOut,  Quart_easeInOut,  Quint_easeIn,   Quint_easeOut,
        Quint_easeInOut,   Sine_easeIn,   Sine_easeOut,   Sine_easeInOut,   Back_easeIn,    Back_easeOut,
        Back_easeInOut};
    if (easeType < 0 || easeType >= int(kCurves.size())) easeType = Linear;
    return kCurves[easeType](f, b, e, d);
}

// Returns an offset around 0, starting at 0, rather than a value between two ends. With a decay of
// 2 the swing has shrunk to about 37% at ftime 0.5.
float E::customeBounce(float ftime, float fAmplitude, float fFrequency, float fDecay) {
    return std::sin(ftime * fFrequency * kPi * 2) * fAmplitude / std::exp(ftime * fDecay);
}

// The curve starts at src and ends at dst but is only pulled towards centre: at t = 0.5 the
// weights are 0.25, 0.5 and 0.25.
eng::Vec2 E::getBezierCurve(eng::Vec2 src, eng::Vec2 centre, eng::Vec2 dst, float t) {
    float s = 1 - t;
    return s * s * src + 2 * s * t * centre + t * t * dst;
}

eng::Vec3 E::getBezierCurve_3D(eng::Vec3 strt, eng::Vec3 centre, eng::Vec3 endpos, float curTime, float totTime) {
    // curTime itself is the curve fraction and totTime its upper cap: with totTime 1, a curTime of
    // 1.2 gives endpos.
    float t = curTime < totTime ? curTime : totTime;
    float s = 1 - t;
    return s * s * strt + 2 * s * t * centre + t * t * endpos;
}
