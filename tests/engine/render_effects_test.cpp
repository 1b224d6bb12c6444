// Trails and particles age by game time, on the renderer's side only.

#include "render_fixture.h"

namespace {

using eng::Vec3;

// Steps particles and trails by hand through simulateEffects and checks what remains. Each call
// passes the seconds gone by, so every count and position follows from the settings and the steps
// so far, with no drawing involved.
TEST(RenderEffects, ParticlesBurstFlowAndDieOutAfterTheirDuration) {
    eng::Object* o = eng::Object::create("Sparks");
    auto* p = o->add<eng::ParticleSystem>();
    p->burst = 5;
    p->rate = 10;
    p->duration = 1;
    p->lifetime = 0.5f;
    p->startSpeed = 2;
    p->spread = 0;
    eng::render::simulateEffects(0.1f);  // plays on awake: the burst, then a rate's worth
    // 5 from the burst plus 10 per second * 0.1 s = 6.
    EXPECT_EQ(p->particles.size(), 6u);
    EXPECT_TRUE(p->isPlaying());
    eng::render::simulateEffects(0.1f);
    // With no spread, 2 units per second * 0.2 s = 0.4.
    EXPECT_NEAR(p->particles.front().position.y, 0.4f, 1e-4f) << "two steps straight up at the start speed";
    // Brings the total to 1.2 s, past the duration of 1 but within the 0.5 s lifetime of the last
    // particles. Six more steps reach 1.8 s, when those are gone too.
    for (int i = 0; i < 10; ++i) eng::render::simulateEffects(0.1f);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isAlive()) << "the last ones are still in the air";
    for (int i = 0; i < 6; ++i) eng::render::simulateEffects(0.1f);
    EXPECT_FALSE(p->isAlive());
}

TEST(RenderEffects, HidingStopsAndClearsParticles) {
    eng::Object* o = eng::Object::create("Sparks");
    auto* p = o->add<eng::ParticleSystem>();
    p->loop = true;
    eng::render::simulateEffects(0.2f);
    ASSERT_FALSE(p->particles.empty());
    o->setActive(false);
    // Checked with no step in between: hiding itself must clear them.
    EXPECT_TRUE(p->particles.empty());
    EXPECT_FALSE(p->isPlaying());
}

TEST(RenderEffects, TrailPointsFallOffTheTailAfterTheirTime) {
    eng::Object* o = eng::Object::create("Shoe");
    auto* t = o->add<eng::TrailRenderer>();
    t->time = 0.25f;
    for (int i = 0; i < 10; ++i) {
        o->transform().setLocalPosition(Vec3(0, 0, float(i)));
        eng::render::simulateEffects(0.1f);
    }
    ASSERT_EQ(t->points.size(), 3u);  // ages 0, 0.1 and 0.2
    EXPECT_EQ(t->points.back().position, Vec3(0, 0, 9));
    t->emitting = false;
    // 0.3 s is longer than the trail's 0.25 s, so even the newest point expires, and with emitting
    // off none replaces it.
    eng::render::simulateEffects(0.3f);
    EXPECT_TRUE(t->points.empty());
}

}  // namespace
