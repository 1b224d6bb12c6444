// Physics on Bullet. The scene stays the truth: before each step the world takes the objects' placements
// (static colliders and kinematic bodies follow them, moved pooled objects included), and after it only
// the flying bodies that Bullet really moved are written back. Triggers are found by testing every
// collider that has a body against the world, so they report entering against plain colliders too.

#include "engine/physics/physics.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/systems.h"

namespace eng {

PhysicsSystem::PhysicsSystem() {
    world.setGravity(btVector3(0, -Physics::kGravity, 0));
    filter.ps = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

void PhysicsSystem::sync() {
    syncBodies();
    syncStatics();
}

void PhysicsSystem::step(float dt) {
    sync();
    for (Body* body : bodies.items())
        if (BodyNative* b = of(*body); b->rigid) b->stepStart = vec(b->rigid->getWorldTransform().getOrigin());
    world.stepSimulation(dt, 0, dt);
    const bool moved = writeBack();
    const bool told = report(touching, findTouching(), false);
    // What the trigger test sees includes what was moved or activated just now. When no body moved and
    // no game code ran, the scene is as the first sync left it.
    if (moved || told) sync();
    report(triggering, findTriggers(), true);
}

void PhysicsSystem::clear() {
    for (Collider* c : colliders.items()) forgetCollider(*c);
    for (Body* b : bodies.items()) forgetBody(*b);
    touching.clear();
    triggering.clear();
}

void physicsStep(float dt) {
    PhysicsSystem::get().step(dt);
}

namespace {
const bool kPhysicsHooks = [] {
    systems::Hooks h;
    h.name = "physics";
    h.physicsStep = physicsStep;
    h.shutdown = physicsClear;
    systems::add(std::move(h));
    return true;
}();
}  // namespace

void markColliderSized(Collider& c) {
    PhysicsSystem::markSized(c);
}

void physicsClear() {
    PhysicsSystem::get().clear();
}

}  // namespace eng
