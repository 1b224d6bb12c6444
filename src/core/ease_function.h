#pragma once
// Ease curves: each maps elapsed time to a value on the way from a start value to a target value
// (the third argument is the target, not the change). No curve clamps time: outside 0..duration the
// formula continues. Also a decaying oscillation and the quadratic Bezier point in 2D and 3D.

#include "engine/engine.h"

// Curve numbers of KRX_Animator::easeFunctions.
enum EASE_ANIMATION_TYPES {
    Linear = 0,
    Cubic_easeIn,
    Cubic_easeOut,
    Cubic_easeInOut,
    Expo_easeIn,
    Expo_easeOut,
    Expo_easeInOut,
    Circle_easeIn,
    Circle_easeOut,
    Circle_easeInOut,
    Quad_easeIn,
    Quad_easeOut,
    Quad_easeInOut,
    Bounce_easeIn,
    Bounce_easeOut,
    Bounce_easeInOut,
    Elastic_easeIn,
    Elastic_easeOut,
    Elastic_easeInOut,
    Quart_easeIn,
    Quart_easeOut,
    Quart_easeInOut,
    Quint_easeIn,
    Quint_easeOut,
    Quint_easeInOut,
    Sine_easeIn,
    Sine_easeOut,
    Sine_easeInOut,
    Back_easeIn,
    Back_easeOut,
    Back_easeInOut,
    EASE_ANIMATION_TYPES_Count
};

class KRX_EaseFunction {
public:
    KRX_EaseFunction() = delete;

    static float Linear_ease(float t, float fCurrentPos, float fTargetPos, float fDuration);
    static float Cubic_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Cubic_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Cubic_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Expo_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Expo_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Expo_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Circle_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Circle_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Circle_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quad_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Quad_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quad_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Bounce_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Bounce_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Bounce_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Elastic_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Elastic_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Elastic_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quart_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Quart_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quart_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quint_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Quint_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Quint_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Sine_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Sine_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Sine_easeInOut(float fTime, float startVal, float endVal, float fDuration);
    static float Back_easeIn(float fTime, float startVal, float endVal, float fDuration);
    static float Back_easeOut(float fTime, float startVal, float endVal, float fDuration);
    static float Back_easeInOut(float fTime, float startVal, float endVal, float fDuration);

    // Curve by its number; a number outside 1 to 30 is Linear.
    static float byType(int easeType, float fTime, float startVal, float endVal, float fDuration);

    // sin(t x frequency x 2 pi) x amplitude / e^(t x decay).
    static float customeBounce(float ftime, float fAmplitude, float fFrequency, float fDecay);
    // Quadratic Bezier point, t not capped.
    static eng::Vec2 getBezierCurve(eng::Vec2 src, eng::Vec2 centre, eng::Vec2 dst, float t);
    static eng::Vec3 getBezierCurve_3D(eng::Vec3 strt, eng::Vec3 centre, eng::Vec3 endpos, float curTime,
                                       float totTime);
};
