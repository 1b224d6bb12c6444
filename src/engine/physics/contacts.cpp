// Contacts: collisions are read from Bullet's manifolds after the step; triggers are found by testing every
// body against the world (and sweeping the fast ones), so they report against plain colliders too. The game
// hears of each pair once as it starts, and of a trigger pair again as it ends.

#include "engine/physics/physics_world.h"

namespace eng {

namespace {
// Gathers raw pairs of Bullet object and child index during contactTest; findTriggers turns them
// into colliders afterwards.
struct Overlaps : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    std::vector<std::pair<std::pair<const btCollisionObject*, int>, std::pair<const btCollisionObject*, int>>> found;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
        // Bullet also keeps points for shapes that are near but still apart, so a point counts
        // only up to this gap.
        if (cp.getDistance() > kContactSlop) return 0;
        auto a = std::make_pair(w0->getCollisionObject(), i0);
        auto b = std::make_pair(w1->getCollisionObject(), i1);
        // The tested body may come as either side. Swapping whole pairs puts it first and keeps
        // each child index with its own object.
        if (a.first != self) std::swap(a, b);
        found.push_back({a, b});
        return 0;
    }
};
}  // namespace

// The one gate for overlap and sweep hits: at least one side must be a trigger, and both must be
// usable and on layers that meet. emplace keeps the first entry under a key, so a pair found by
// both ways is held once.
void PhysicsSystem::addTrigger(std::map<PairKey, Contact>& now, Collider* a, Collider* b) {
    if (!a || !b || a == b || (!a->isTrigger && !b->isTrigger) || !layersMeet(*a, *b)) return;
    if (!usable(*a) || !usable(*b)) return;
    now.emplace(pairOf(a, b), Contact{a, b});
}

std::map<PairKey, Contact> PhysicsSystem::findTriggers() {
    std::map<PairKey, Contact> now;
    for (Body* body : bodies.items()) {
        BodyNative& b = *of(*body);
        // Only bodies are tested, so two colliders without one never form a pair. Skipping bodies
        // with no children also lets sweepForTriggers use children[0].
        if (!b.rigid || b.children.empty()) continue;
        Overlaps cb;
        cb.self = b.rigid.get();
        world.contactTest(b.rigid.get(), cb);
        for (auto& [mine, other] : cb.found)
            addTrigger(now, colliderOf(mine.first, mine.second), colliderOf(other.first, other.second));
        sweepForTriggers(b, now);
    }
    return now;
}

// A body that moved further than its own size in one step is swept from where it started, so it still
// meets the triggers it flew through.
void PhysicsSystem::sweepForTriggers(BodyNative& b, std::map<PairKey, Contact>& now) {
    if (b.owner->isKinematic) return;
    Vec3 to = vec(b.rigid->getWorldTransform().getOrigin());
    // With a sweepRadius of 0.1, a body at 10 units per second covers 0.2 in a 0.02 s step and is
    // swept; at 4 it covers 0.08 and the overlap test is enough. stepStart is taken after the
    // step's first sync, so a teleport made before the step is not part of the path.
    if (glm::length(to - b.stepStart) <= b.sweepRadius) return;
    struct Sweep : btCollisionWorld::ConvexResultCallback {
        const btCollisionObject* self;
        std::vector<std::pair<const btCollisionObject*, int>> hits;
        // This replaces Bullet's own group and mask test, so the sweep meets everything but the
        // body itself; addTrigger sorts out layers and triggers.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return static_cast<const btCollisionObject*>(proxy->m_clientObject) != self;
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
            hits.push_back({r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1});
            return 1;  // keep looking: every trigger on the way counts
        }
    } sweep;
    sweep.self = b.rigid.get();
    // Bullet sweeps only convex shapes and the body may be a compound, so a sphere as thick as its
    // thinnest child stands for it. The lower limit keeps the radius above zero.
    btSphereShape probe(std::max(0.001f, b.sweepRadius));
    btQuaternion r = b.rigid->getWorldTransform().getRotation();
    world.convexSweepTest(&probe, btTransform(r, bt(b.stepStart)), btTransform(r, bt(to)), sweep);
    // The probe does not know which child it stands for, so hits are put down to the first one,
    // whose trigger flag and layer then decide.
    for (auto& [obj, child] : sweep.hits) addTrigger(now, b.children[0], colliderOf(obj, child));
}

// Reads the manifolds left by stepSimulation, so step calls it before the second sync, which may
// rebuild bodies. Pairs with a trigger are left to findTriggers.
std::map<PairKey, Contact> PhysicsSystem::findTouching() {
    std::map<PairKey, Contact> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& cp = m->getContactPoint(p);
            if (cp.getDistance() > kContactSlop) continue;
            Collider* a = colliderOf(m->getBody0(), cp.m_index0);
            Collider* b = colliderOf(m->getBody1(), cp.m_index1);
            if (!a || !b || a->isTrigger || b->isTrigger || !layersMeet(*a, *b)) continue;
            now.emplace(pairOf(a, b), Contact{a, b});
            break;
        }
    }
    return now;
}

// The list is complete before any game code runs, and holds Refs so that callers can test each one
// again after earlier calls. A body on the collider's own object is not added twice.
std::vector<Ref<Behaviour>> PhysicsSystem::listeners(Collider& c) {
    std::vector<Ref<Behaviour>> out;
    auto addFrom = [&](Object& o) {
        for (auto& comp : o.components())
            if (auto* b = dynamic_cast<Behaviour*>(comp.get())) out.emplace_back(b);
    };
    addFrom(c.object());
    if (Body* body = c.attachedBody(); body && &body->object() != &c.object()) addFrom(body->object());
    return out;
}

void PhysicsSystem::tellTrigger(Collider& self, Collider& other, bool entering) {
    for (auto& l : listeners(self)) {
        if (!l || !l->object().activeInHierarchy()) continue;
        if (entering)
            l->onTriggerEnter(other);
        else
            l->onTriggerExit(other);
    }
}

// Point and normal come from the bounds, not from the manifold. With self at (0,2,0) and other at
// (0,0,0) the normal is (0,1,0), from other towards self. The velocities are those after the step,
// so Bullet has already answered the contact.
void PhysicsSystem::tellCollision(Collider& self, Collider& other) {
    Collision c;
    c.collider = &other;
    c.point = other.bounds().center;
    c.normal = math::normalized(self.bounds().center - other.bounds().center);
    Vec3 vs{0}, vo{0};
    if (Body* b = self.attachedBody()) vs = b->velocity();
    if (Body* b = other.attachedBody()) vo = b->velocity();
    c.relativeVelocity = vs - vo;
    for (auto& l : listeners(self))
        if (l && l->object().activeInHierarchy()) l->onCollisionEnter(c);
}

// Whether it told the game anything.
bool PhysicsSystem::report(std::map<PairKey, Contact>& before, std::map<PairKey, Contact> now, bool triggers) {
    std::vector<Contact> entered, left;
    // If before holds AB and BC and now holds BC and CD, CD is entered, AB is left and BC stays
    // silent. A left pair is dropped without a call when it is a collision or when one of its
    // colliders is gone.
    for (auto& [k, c] : now)
        if (!before.count(k)) entered.push_back(c);
    if (triggers)
        for (auto& [k, c] : before)
            if (!now.count(k) && c.a && c.b) left.push_back(c);
    // Stored before the first call, so game code runs with the map up to date and the loops below
    // walk only local lists.
    before = std::move(now);
    // Game code answers by spawning and destroying: every step checks the colliders still exist.
    for (auto& c : entered) {
        // Side 0 tells a about b, side 1 tells b about a. The Refs are read anew for each side,
        // since the first call may destroy either collider.
        for (int side = 0; side < 2; ++side) {
            Collider* self = side ? c.b.get() : c.a.get();
            Collider* other = side ? c.a.get() : c.b.get();
            if (!self || !other) continue;
            if (triggers)
                tellTrigger(*self, *other, true);
            else
                tellCollision(*self, *other);
        }
    }
    // Exits come after all enters: a body passing from one trigger straight into another hears of
    // the new one first.
    for (auto& c : left)
        for (int side = 0; side < 2; ++side) {
            Collider* self = side ? c.b.get() : c.a.get();
            Collider* other = side ? c.a.get() : c.b.get();
            if (self && other) tellTrigger(*self, *other, false);
        }
    // True also when a changed pair had no listeners; after collisions that only costs step one
    // more sync.
    return !entered.empty() || !left.empty();
}

}  // namespace eng
