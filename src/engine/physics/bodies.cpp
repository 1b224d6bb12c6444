// Bodies: a compound of the colliders on the body's own object, rebuilt when those or the body's settings
// change. Kinematic ones follow their object; flying ones are written back to it after the step.

#include "engine/physics/physics_world.h"

namespace eng {

void PhysicsSystem::removeBody(BodyNative& b) {
    if (b.rigid) world.removeRigidBody(b.rigid.get());
    b.rigid.reset();
    for (Collider* c : b.children)
        if (colliders.count(c) && of(*c)) {
            of(*c)->body = nullptr;
            of(*c)->child = -1;
            of(*c)->shape.reset();
        }
    b.children.clear();
    b.childKeys.clear();
    b.compound.reset();
}

void PhysicsSystem::forgetBody(Body& b) {
    BodyNative* n = of(b);
    bodies.erase(&b);
    if (!n) return;
    removeBody(*n);
    delete n;
    b.native = nullptr;
}

std::array<float, 8> PhysicsSystem::settingsOf(const Body& b) {
    return {b.isKinematic ? 1.0f : 0.0f,
            b.useGravity ? 1.0f : 0.0f,
            b.mass,
            b.drag,
            b.angularDrag,
            b.freezeRotation ? 1.0f : 0.0f,
            0,
            0};
}

void PhysicsSystem::placeBody(BodyNative& b) {
    Transform& t = b.owner->transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    btTransform x(bt(q), bt(p));
    b.rigid->setWorldTransform(x);
    b.rigid->setInterpolationWorldTransform(x);
    if (b.rigid->getMotionState()) b.rigid->getMotionState()->setWorldTransform(x);
    b.lastPosition = p;
    b.lastRotation = q;
}

void PhysicsSystem::buildBody(BodyNative& b, const std::vector<Collider*>& parts, const std::vector<ShapeKey>& keys) {
    Body& body = *b.owner;
    // What the old body carried goes over to the new one: its motion, and the forces given in this step
    // that the step has not yet applied.
    Vec3 velocity{0}, spin{0}, force{0}, torque{0};
    if (b.rigid) {
        velocity = vec(b.rigid->getLinearVelocity());
        spin = vec(b.rigid->getAngularVelocity());
        force = vec(b.rigid->getTotalForce());
        torque = vec(b.rigid->getTotalTorque());
    }
    removeBody(b);
    b.compound = std::make_unique<btCompoundShape>();
    bool allTriggers = !parts.empty();
    b.sweepRadius = 1e9f;
    for (size_t i = 0; i < parts.size(); ++i) {
        ColliderNative& n = *of(*parts[i]);
        removeStatic(n);
        n.shape = makeShape(keys[i]);
        setKey(n, keys[i]);
        n.body = &b;
        n.child = int(i);
        b.compound->addChildShape(centred(keys[i]), n.shape.get());
        allTriggers = allTriggers && parts[i]->isTrigger;
        btVector3 lo, hi;
        n.shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 extent = (hi - lo) * 0.5f;
        b.sweepRadius = std::min(b.sweepRadius, extent[extent.minAxis()]);
    }
    if (parts.empty()) b.sweepRadius = 0.01f;
    b.children = parts;
    b.childKeys = keys;
    b.settings = settingsOf(body);

    bool kinematic = body.isKinematic;
    float mass = kinematic ? 0.0f : std::max(0.0001f, body.mass);
    btVector3 inertia(0, 0, 0);
    // One centred convex shape is used as it is: Bullet sweeps only convex shapes against the world.
    btCollisionShape* shape = b.compound.get();
    if (parts.size() == 1 && keys[0][1] == 0 && keys[0][2] == 0 && keys[0][3] == 0) shape = of(*parts[0])->shape.get();
    if (!kinematic && !parts.empty()) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    b.rigid = std::make_unique<btRigidBody>(info);
    b.rigid->setUserPointer(&b);
    b.rigid->setUserIndex(1);
    int flags = b.rigid->getCollisionFlags();
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (allTriggers) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.rigid->setCollisionFlags(flags);
    if (kinematic) b.rigid->setActivationState(DISABLE_DEACTIVATION);
    // Damping as a fraction lost per second, close to drag's 1 / (1 + dt * drag).
    b.rigid->setDamping(1 - std::exp(-std::max(0.0f, body.drag)), 1 - std::exp(-std::max(0.0f, body.angularDrag)));
    if (body.freezeRotation) b.rigid->setAngularFactor(0);
    // Fast flying bodies are swept, so shots never pass through what they hit.
    b.rigid->setCcdMotionThreshold(b.sweepRadius * 0.5f);
    b.rigid->setCcdSweptSphereRadius(b.sweepRadius * 0.8f);
    int group = kinematic ? kKinematicGroup : kDynamicGroup;
    int mask = kinematic ? kDynamicGroup : btBroadphaseProxy::AllFilter;
    world.addRigidBody(b.rigid.get(), group, mask);
    b.rigid->setGravity(body.useGravity ? world.getGravity() : btVector3(0, 0, 0));
    placeBody(b);
    if (!kinematic) {
        b.rigid->setLinearVelocity(bt(velocity));
        b.rigid->setAngularVelocity(bt(spin));
        b.rigid->applyCentralForce(bt(force));
        b.rigid->applyTorque(bt(torque));
    }
}

void PhysicsSystem::syncBodies() {
    for (Body* body : bodies.items()) {
        BodyNative& b = *of(*body);
        std::vector<Collider*> parts;
        std::vector<ShapeKey> keys;
        for (Collider* c : body->object().getAll<Collider>())
            if (colliders.count(c) && usable(*c)) {
                parts.push_back(c);
                keys.push_back(keyOf(*c, of(*c)->kind));
            }
        if (!b.rigid || parts != b.children || keys != b.childKeys || settingsOf(*body) != b.settings) {
            buildBody(b, parts, keys);
            continue;
        }
        Transform& t = body->transform();
        Vec3 p = t.position();
        Quat q = t.rotation();
        if (body->isKinematic) {
            if (p != b.lastPosition || q != b.lastRotation) {
                btTransform x(bt(q), bt(p));
                b.rigid->setWorldTransform(x);
                b.lastPosition = p;
                b.lastRotation = q;
            }
        } else if (p != b.lastPosition || q != b.lastRotation) {
            placeBody(b);  // the game moved it: a teleport
            b.rigid->activate(true);
        }
    }
}

bool PhysicsSystem::writeBack() {
    bool moved = false;
    for (Body* body : bodies.items()) {
        BodyNative& b = *of(*body);
        if (!b.rigid || body->isKinematic) continue;
        btVector3 w = b.rigid->getAngularVelocity();
        float cap = std::max(0.0f, body->maxAngularVelocity);
        if (w.length() > cap) b.rigid->setAngularVelocity(w.normalized() * cap);
        const btTransform& x = b.rigid->getWorldTransform();
        Vec3 p = vec(x.getOrigin());
        Quat q = quat(x.getRotation());
        if (p == b.lastPosition && q == b.lastRotation) continue;  // not moved: the object keeps its exact values
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            failf("physics moved \"{}\" to a position that is not a number", body->object().name);
        Transform& t = body->transform();
        t.setPosition(p);
        if (!body->freezeRotation) t.setRotation(q);
        // Remembered as the object reads back, so the next step sees no teleport.
        b.lastPosition = t.position();
        b.lastRotation = t.rotation();
        moved = true;
    }
    return moved;
}

void SceneWorld::updateAabbs() {
    for (Body* body : physics_.bodies.slots())
        if (body)
            if (BodyNative* b = PhysicsSystem::of(*body); b->rigid) updateSingleAabb(b->rigid.get());
}

// --- The component ---------------------------------------------------------------------------------------

void Body::onActiveChanged(bool active) {
    auto& ps = PhysicsSystem::get();
    if (active) {
        if (!native) {
            auto* n = new BodyNative;
            n->owner = this;
            native = n;
        }
        ps.bodies.insert(this);
    } else {
        ps.forgetBody(*this);
    }
}

Body::~Body() {
    if (native) PhysicsSystem::get().forgetBody(*this);
}

std::unique_ptr<Component> Body::clone() const {
    auto copy = std::make_unique<Body>(*this);
    copy->native = nullptr;
    return copy;
}

namespace {
// The body as the next step will move it. One not built yet is built now; one whose kind or settings
// changed since it was built (a held ball let go) is rebuilt now, so that what is given to it in this
// step reaches the body that flies, not the one that is thrown away.
btRigidBody* rigidOf(const Body& b) {
    auto* n = static_cast<BodyNative*>(b.native);
    if (n && (!n->rigid || PhysicsSystem::settingsOf(b) != n->settings)) PhysicsSystem::get().sync();
    return n ? n->rigid.get() : nullptr;
}
}  // namespace

Vec3 Body::velocity() const {
    btRigidBody* r = rigidOf(*this);
    return r ? vec(r->getLinearVelocity()) : Vec3(0);
}

void Body::setVelocity(Vec3 v) {
    if (btRigidBody* r = rigidOf(*this); r && !isKinematic) {
        r->setLinearVelocity(bt(v));
        r->activate(true);
    }
}

Vec3 Body::angularVelocity() const {
    btRigidBody* r = rigidOf(*this);
    return r ? vec(r->getAngularVelocity()) : Vec3(0);
}

void Body::setAngularVelocity(Vec3 w) {
    if (btRigidBody* r = rigidOf(*this); r && !isKinematic) {
        float cap = std::max(0.0f, maxAngularVelocity);
        if (glm::length(w) > cap) w = math::normalized(w) * cap;
        r->setAngularVelocity(bt(w));
        r->activate(true);
    }
}

void Body::addForce(Vec3 f, ForceMode mode) {
    btRigidBody* r = rigidOf(*this);
    if (!r || isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            r->applyCentralForce(bt(f));
            break;
        case ForceMode::Acceleration:
            r->applyCentralForce(bt(f * std::max(0.0001f, mass)));
            break;
        case ForceMode::Impulse:
            r->applyCentralImpulse(bt(f));
            break;
        case ForceMode::VelocityChange:
            r->setLinearVelocity(r->getLinearVelocity() + bt(f));
            break;
    }
    r->activate(true);
}

void Body::addTorque(Vec3 t, ForceMode mode) {
    btRigidBody* r = rigidOf(*this);
    if (!r || isKinematic || freezeRotation) return;
    switch (mode) {
        case ForceMode::Force:
            r->applyTorque(bt(t));
            break;
        case ForceMode::Acceleration:
            r->applyTorque(bt(t * std::max(0.0001f, mass)));
            break;
        case ForceMode::Impulse:
            r->applyTorqueImpulse(bt(t));
            break;
        case ForceMode::VelocityChange:
            r->setAngularVelocity(r->getAngularVelocity() + bt(t));
            break;
    }
    r->activate(true);
}

void Body::setKinematic(bool on) {
    isKinematic = on;  // rebuilt by the next step, or sooner when something is given to it first
}

void Body::wakeUp() {
    if (btRigidBody* r = rigidOf(*this)) r->activate(true);
}

void Body::sleep() {
    if (btRigidBody* r = rigidOf(*this); r && !isKinematic) {
        r->setLinearVelocity(btVector3(0, 0, 0));
        r->setAngularVelocity(btVector3(0, 0, 0));
        r->setActivationState(ISLAND_SLEEPING);
    }
}

}  // namespace eng
