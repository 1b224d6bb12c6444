/*
 * Runs an animation's clock from engine time and passes the elapsed time to the shared ease and
 * Bezier functions. A reset must come before the first evaluation.
 */
#include "core/animator.h"

#include "core/ease_function.h"

void KRX_Animator::resetAllValues() {
    fAnimStartTime = float(eng::Time::time());
    fAnimCurTime = 0;
    fEndAnimCurTime = 0;
    bEndingAnimStart = false;
    bAnimFinished = false;
    // Also drops the reverse setting, so call setIsReverse after the reset.
    isReverse = false;
}

float KRX_Animator::easeFunctions(float strt, float end, float fTotDuration, int EaseType) {
    float from = isReverse ? end : strt;
    float to = isReverse ? strt : end;
    float t = fAnimCurTime;
    // The second test is true only for NaN, which ends the animation at its target.
    if (t > fTotDuration || t != t) {
        bAnimFinished = true;
        return to;
    }
    float value = KRX_EaseFunction::byType(EaseType, t, from, to, fTotDuration);
    fAnimCurTime = float(eng::Time::time()) - fAnimStartTime;
    return value;
}

eng::Vec2 KRX_Animator::Bezier_2D(eng::Vec2 srcPos, eng::Vec2 cenPos, eng::Vec2 tarPos, float curTime) {
    return KRX_EaseFunction::getBezierCurve(srcPos, cenPos, tarPos, curTime > 1 ? 1.0f : curTime);
}

eng::Vec3 KRX_Animator::Bezier_3D(eng::Vec3 strt, eng::Vec3 centre, eng::Vec3 endpos, float curTime, float totTime) {
    return KRX_EaseFunction::getBezierCurve_3D(strt, centre, endpos, curTime, totTime);
}
