/*
 * Finds each object's body on the first step and freezes it, then polls the shared run flags on
 * every fixed step. Launch is tested before push, so it wins when both flags are up. Either one
 * sets btest, after which neither can happen again, so dir and vel must be filled in before the
 * flag rises.
 */
#include "content/kick_throw_objects.h"

#include "run/hero_run_flags.h"
#include "streets/anim_states_cntrler.h"

namespace {

constexpr float kThrowSpin = 1000;  // radians a second on each axis, as an immediate change

bool heroJumping() {
    return KRX_AnimStatesCntrler::nHeroAnimState == Human_Anim_Jumping;
}

// Held still, without gravity, until the run rules raise the flag.
void holdStill(eng::Body& b) {
    // With mass 1 an impulse equals the change in speed: the default fMovForce of 1.5 along a unit
    // dir adds 1.5 units per second.
    b.mass = 1;
    b.drag = 0;
    b.angularDrag = 0;
    b.setKinematic(true);
    b.useGravity = false;
}

void release(eng::Body& b) {
    b.setKinematic(false);
    b.useGravity = true;
}

}  // namespace

void KRX_KickObjects::describe(eng::Describer<KRX_KickObjects>& d) {
    d.field("fMovForce", &KRX_KickObjects::fMovForce);
}

void KRX_KickObjects::firstStep() {
    Rb = object().get<eng::Body>();
    if (Rb) holdStill(*Rb);
}

void KRX_KickObjects::fixedStep() {
    if (HeroRunFlags::bGameOver || !Rb || btest) return;
    if (HeroRunFlags::bkickObjFly) {
        // The release has to precede the torque, which a kinematic body ignores.
        release(*Rb);
        btest = true;
        Rb->setVelocity(vel);
        // The spin follows the launch velocity: (0, 4, 10) gives a torque of (0, 2, 5).
        Rb->addTorque(vel / 2.0f, eng::ForceMode::Force);
        return;
    }
    // During a jump the push only waits: btest stays false, so the flag is tested again on the
    // next step.
    if (HeroRunFlags::bKickObjMoving && !heroJumping()) {
        Rb->setKinematic(false);
        Rb->addForce(dir * fMovForce, eng::ForceMode::Impulse);
        Rb->useGravity = true;
        btest = true;
    }
}

void KRX_ThrowObjects::describe(eng::Describer<KRX_ThrowObjects>& d) {
    d.field("fMovForce", &KRX_ThrowObjects::fMovForce);
}

void KRX_ThrowObjects::firstStep() {
    Rb = object().get<eng::Body>();
    if (Rb) holdStill(*Rb);
}

void KRX_ThrowObjects::fixedStep() {
    if (!Rb) return;
    // The spin comes first, also after the run has stopped; a held (kinematic) bottle ignores it.
    Rb->addTorque(eng::Vec3(kThrowSpin), eng::ForceMode::VelocityChange);
    // btest ends launching and pushing only; the spin above is still added on later steps.
    if (HeroRunFlags::bGameOver || btest) return;
    if (HeroRunFlags::bPickdObjCanThrow) {
        release(*Rb);
        Rb->setVelocity(vel);
        btest = true;
        return;
    }
    if (HeroRunFlags::bThrowObjMoving && !heroJumping()) {
        Rb->setKinematic(false);
        Rb->addForce(dir * fMovForce, eng::ForceMode::Impulse);
        Rb->useGravity = true;
        btest = true;
    }
}

ENG_REGISTER(KRX_KickObjects)
ENG_REGISTER(KRX_ThrowObjects)
