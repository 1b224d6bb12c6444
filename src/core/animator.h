#pragma once
// A per-animation clock that evaluates an ease curve by number, and quadratic Bezier points. One per
// animated thing, owned by its user, who resets it when the animation starts and evaluates it once a
// frame while bAnimFinished is false.

#include "engine/engine.h"

class KRX_Animator {
public:
    float fAnimStartTime = 0;  // engine seconds of the last reset
    float fAnimCurTime = 0;    // elapsed seconds measured at the last evaluation
    float fEndAnimCurTime = 0;
    bool bEndingAnimStart = false;
    bool bAnimFinished = false;  // the elapsed time has passed the duration
    bool isReverse = false;      // run from the target back to the start

    void resetAllValues();
    // The eased value of the running animation; it uses the time measured at the previous evaluation, so
    // it lags the clock by one evaluation. Past the duration: the final value, and the animator finishes.
    float easeFunctions(float strt, float end, float fTotDuration, int EaseType);
    // Quadratic Bezier point; curTime is capped at 1.
    eng::Vec2 Bezier_2D(eng::Vec2 srcPos, eng::Vec2 cenPos, eng::Vec2 tarPos, float curTime);
    // Quadratic Bezier point at min(curTime, totTime): totTime only caps the parameter.
    static eng::Vec3 Bezier_3D(eng::Vec3 strt, eng::Vec3 centre, eng::Vec3 endpos, float curTime, float totTime);

    bool isAnimFinished() const { return bAnimFinished; }
    void setAnimFinished(bool finished) { bAnimFinished = finished; }
    void setIsReverse(bool reverse) { isReverse = reverse; }
    bool getIsReverse() const { return isReverse; }
};
