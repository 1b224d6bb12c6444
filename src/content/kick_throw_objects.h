#pragma once
// A kicked ball or thrown bottle as a physical body: held still until the run rules raise its flag, then
// launched once with the velocity they filled in, or pushed aside when the hero ran past it.

#include "engine/engine.h"

class KRX_KickObjects : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_KickObjects)
public:
    static void describe(eng::Describer<KRX_KickObjects>& d);
    eng::Ref<eng::Body> Rb;
    float fForce = 0;
    float fMovForce = 1.5f;  // push impulse
    eng::Vec3 dir{0};        // unit push direction, or the launch direction
    eng::Vec3 vel{0};        // launch velocity, world units per second
    void firstStep() override;
    void fixedStep() override;

private:
    bool btest = false;  // launched or pushed: nothing more happens
};

class KRX_ThrowObjects : public eng::Behaviour {
    ENG_BEHAVIOUR(KRX_ThrowObjects)
public:
    static void describe(eng::Describer<KRX_ThrowObjects>& d);
    eng::Ref<eng::Body> Rb;
    float fForce = 10;
    float fMovForce = 1.5f;
    eng::Vec3 dir{0};
    eng::Vec3 vel{0};
    void firstStep() override;
    void fixedStep() override;

private:
    bool btest = false;
};
