// The blob shadows of the hero and the robber. Each shadow object stands where its projector would and
// casts a soft spot straight down; the spot's half-width is what the projector's cone covers at a throw of
// kShadowThrow below it. Character models never receive a shadow.

#include <cmath>

#include "core/constants.h"
#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/character_layers.h"

namespace {

constexpr float kNearPlane = 0.1f;  // kept with the projector's settings; the spot starts below its object
constexpr float kFarPlane = 4.52f;  // how far down the spot still lands (world units)
constexpr float kShadowThrow = 0.4f;
constexpr float kShadowStrength = 0.45f;

struct Projector {
    const char* name;
    eng::Vec3 position;
    eng::Vec3 euler;  // degrees
    float fieldOfView;
};
const Projector kStanding{"shadow_projector", {1.10705f, 0.61981f, -69.663f}, {90, 0, 0}, 50.75f};
const Projector kRunning{"shadow_projector1", {1.103f, 0.689f, -69.724f}, {86.4f, 154.33f, -11.4f}, 25.75f};
const Projector kRobber{"shadow_projector_AI", {0, 0, 0}, {83.843f, -169.4f, -15.991f}, 45.75f};

eng::BlobShadow& projectorOn(eng::Object& o) {
    auto* shadow = o.get<eng::BlobShadow>();
    return shadow ? *shadow : *o.add<eng::BlobShadow>();
}

void setUp(eng::Object& o, const Projector& p, eng::Vec3 at) {
    o.transform().setPosition(at);
    o.transform().setRotation(eng::math::euler(p.euler));
    eng::BlobShadow& shadow = projectorOn(o);
    shadow.size = kShadowThrow * std::tan(p.fieldOfView * 0.5f * eng::math::kDegToRad);
    shadow.strength = kShadowStrength;
    shadow.farDistance = kFarPlane - kNearPlane;
    shadow.ignoreLayers |= 1u << unsigned(KRX_Layers::named(KRX_Constants::layer_Characters));
}

eng::Object& foundOrMade(const char* name) {
    eng::Object* o = eng::Object::findIncludingInactive(name);
    return o ? *o : *eng::Object::create(name);
}

}  // namespace

void KRX_Hero::shadowprojectorCreation(bool bheroforshadow) {
    if (Hero_shadow_projector1) Hero_shadow_projector1->setActive(true);
    eng::Resources::material("HeroMaterials/Materials/ShadowProjector");
    eng::Transform* hip = player ? player->transform().find(KRX_Constants::Hero_headfor_shadow) : nullptr;
    Hero_headPath = hip ? &hip->object() : nullptr;

    if (!bheroforshadow) {
        eng::Object& robber = foundOrMade(kRobber.name);
        eng::Vec3 head = KRX_AIPlayer::AI_Headforshadow ? KRX_AIPlayer::AI_Headforshadow->transform().position()
                                                        : robber.transform().position();
        setUp(robber, kRobber, head);
        AI_shadow_projector = &robber;
        return;
    }

    eng::Object& standing = foundOrMade(kStanding.name);
    setUp(standing, kStanding, kStanding.position);
    standing.setActive(false);
    Hero_shadow_projector = &standing;

    eng::Object* running = eng::Object::findIncludingInactive(kRunning.name);
    if (!running) {
        running = eng::Object::create(kRunning.name);
        setUp(*running, kRunning, kRunning.position);
    }
    Hero_shadow_projector1 = running;
    if (!Hero_headPath) return;
    // Heroes are selected while parked far from the streets, and a shadow already made may hang under the
    // hero chosen before: either way it is put at this hero's hip, or it would ride along far away.
    running->transform().setParent(&Hero_headPath->transform(), true);
    running->transform().setPosition(Hero_headPath->transform().position());
}
