#pragma once
// What makes pick-ups draw the eye: a spin about the object's own y axis, a spin about its own z axis (the
// glow under a bomb) and a damped hop of its height. All three move only while a run is live.

#include "engine/engine.h"

class KRX_CoinRotation : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_CoinRotation)
public:
    static void describe(eng::Describer<KRX_CoinRotation>& d);
    float RotateSpeed = 20;  // x 6 degrees a second
    void step() override;
};

class KRX_Rotation_X_axis : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_Rotation_X_axis)
public:
    static void describe(eng::Describer<KRX_Rotation_X_axis>& d);
    float RotateSpeed = 30;  // x 8 degrees a second, about the object's own z axis
    void step() override;
};

class KRX_ObjBouncing : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_ObjBouncing)
public:
    static void describe(eng::Describer<KRX_ObjBouncing>& d);
    // |sin(t x frequency x 2 x 3.14)| x amplitude / e^(t x decay)
    static float sineBounce(float t, float amplitude, float frequency, float decay);
    void reset();
    void firstStep() override;
    void step() override;

private:
    float bounceAnimTime = 0;     // seconds into the cycle
    float bounceTotAnimTime = 4;  // seconds
    float startY = 0;             // world height of the rest position
    float yDiff = 0;
};

// True while a run is live: started, past the robbery scene, not paused, over or levelling up.
bool krxRunIsLive();
