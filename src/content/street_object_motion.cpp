#include "content/street_object_motion.h"

#include <cmath>

#include "run/hero_run_flags.h"

namespace {

constexpr float kSpinDegrees = 6;   // per unit of speed per second, about y
constexpr float kRollDegrees = 8;   // per unit of speed per second, about z
constexpr float kHopHeight = 0.1f;  // world units
constexpr float kHopFrequency = 0.75f;
constexpr float kHopDecay = 0.25f;
constexpr float kPiAsWritten = 3.14f;  // the hop's rhythm is set by this value, not the full pi

}  // namespace

bool krxRunIsLive() {
    using F = HeroRunFlags;
    return F::bStrtButton && !F::bPauseButton && F::bRobbingSceneFinished && !F::bGameOver && !F::bLevelUp;
}

void KRX_CoinRotation::describe(eng::Describer<KRX_CoinRotation>& d) {
    d.field("RotateSpeed", &KRX_CoinRotation::RotateSpeed);
}

void KRX_CoinRotation::step() {
    if (!krxRunIsLive()) return;
    object().transform().rotate(eng::Vec3(0, RotateSpeed * eng::Time::deltaTime() * kSpinDegrees, 0));
}

void KRX_Rotation_X_axis::describe(eng::Describer<KRX_Rotation_X_axis>& d) {
    d.field("RotateSpeed", &KRX_Rotation_X_axis::RotateSpeed);
}

void KRX_Rotation_X_axis::step() {
    if (!krxRunIsLive()) return;
    object().transform().rotate(eng::Vec3(0, 0, RotateSpeed * eng::Time::deltaTime() * kRollDegrees));
}

void KRX_ObjBouncing::describe(eng::Describer<KRX_ObjBouncing>& d) {
    d.method("reset", &KRX_ObjBouncing::reset);
}

float KRX_ObjBouncing::sineBounce(float t, float amplitude, float frequency, float decay) {
    return std::abs(std::sin(t * frequency * kPiAsWritten * 2)) * amplitude / std::exp(t * decay);
}

void KRX_ObjBouncing::reset() {
    startY = object().transform().position().y;
    bounceAnimTime = 0;
    bounceTotAnimTime = 4;
}

// A copy takes its rest height where it was made and starts its own cycle, whatever the time of the
// template it was copied from (templates hop on where they are parked).
void KRX_ObjBouncing::firstStep() {
    startY = object().transform().position().y;
    bounceAnimTime = 0;
    yDiff = 0;
}

void KRX_ObjBouncing::step() {
    if (!krxRunIsLive()) return;
    yDiff = sineBounce(bounceAnimTime, kHopHeight, kHopFrequency, kHopDecay);
    auto& t = object().transform();
    const eng::Vec3 p = t.position();
    t.setPosition(eng::Vec3(p.x, startY + yDiff, p.z));
    bounceAnimTime += eng::Time::deltaTime();
    if (bounceAnimTime > bounceTotAnimTime) bounceAnimTime = 0;
}

ENG_REGISTER(KRX_CoinRotation)
ENG_REGISTER(KRX_Rotation_X_axis)
ENG_REGISTER(KRX_ObjBouncing)
