// Physics on Bullet. The scene stays the truth: before each step the world takes the objects' placements
// (static colliders and kinematic bodies follow them, moved pooled objects included), and after it only
// the flying bodies that Bullet really moved are written back. Triggers are found by testing every
// collider that has a body against the world, so they report entering against plain colliders too.

#include "engine/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/physics/physics_system.h"
#include "engine/scene/behaviour.h"
#include "engine/systems.h"

namespace eng {

namespace {
constexpr float kContactSlop = 0.001f;  // contact points closer than this count as touching
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;

btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 vec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Quat quat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// What a collider's shape is made of; a change rebuilds it.
using ShapeKey = std::array<float, 12>;

// A collider's kind never changes: told once, it spares the type tests of every step.
enum class ShapeKind : uint8_t { Other, Box, Sphere, Capsule };

ShapeKind kindOf(const Collider& c) {
    if (componentAs<const BoxCollider>(&c)) return ShapeKind::Box;
    if (componentAs<const SphereCollider>(&c)) return ShapeKind::Sphere;
    if (componentAs<const CapsuleCollider>(&c)) return ShapeKind::Capsule;
    return ShapeKind::Other;
}
}  // namespace

struct BodyNative;

struct ColliderNative {
    Collider* owner = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // when it has no body: a static collider
    BodyNative* body = nullptr;                 // else the body whose compound holds the shape
    int child = -1;
    ShapeKind kind = ShapeKind::Other;
    ShapeKey key{};
    Vec3 lastPosition{NAN};
    Quat lastRotation{NAN, NAN, NAN, NAN};
};

struct BodyNative {
    Body* owner = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<Collider*> children;  // by compound child index
    std::vector<ShapeKey> childKeys;
    std::array<float, 8> settings{};
    Vec3 lastPosition{NAN};
    Quat lastRotation{NAN, NAN, NAN, NAN};
    Vec3 stepStart{0};
    float sweepRadius = 0;
};

namespace {
struct PairKey {
    uint64_t a, b;
    auto operator<=>(const PairKey&) const = default;
};

uint64_t idOf(const Collider* c) {
    return (uint64_t(c->slot()) << 32) | c->generation();
}

PairKey pairOf(const Collider* x, const Collider* y) {
    uint64_t a = idOf(x), b = idOf(y);
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

struct Contact {
    Ref<Collider> a, b;
};

// Members kept in the order they joined, so Bullet sees the same world in the same order on every run.
// Every step lists them: they sit in one array, a leaver's place left empty until half of it is gaps.
template <class T>
class JoinOrder {
public:
    void insert(T* p) {
        if (places_.count(p)) return;
        places_[p] = order_.size();
        order_.push_back(p);
    }
    void erase(T* p) {
        auto it = places_.find(p);
        if (it == places_.end()) return;
        order_[it->second] = nullptr;
        places_.erase(it);
        if (order_.size() - places_.size() > places_.size()) closeGaps();
    }
    size_t count(T* p) const { return places_.count(p); }
    // In joining order, without a copy: the members must not change meanwhile.
    const std::vector<T*>& slots() const { return order_; }  // null where one left
    std::vector<T*> items() const {
        std::vector<T*> out;
        out.reserve(places_.size());
        for (T* p : order_)
            if (p) out.push_back(p);
        return out;
    }

private:
    void closeGaps() {
        size_t w = 0;
        for (T* p : order_)
            if (p) {
                places_[p] = w;
                order_[w++] = p;
            }
        order_.resize(w);
    }

    std::vector<T*> order_;  // by joining, null where one left
    std::unordered_map<T*, size_t> places_;
};
}  // namespace

class PhysicsSystem {
public:
    static PhysicsSystem& get() {
        // Never destroyed: colliders of cached templates may outlive any static.
        static PhysicsSystem* s = new PhysicsSystem;
        return *s;
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    JoinOrder<Collider> colliders;  // active in the hierarchy
    JoinOrder<Body> bodies;
    std::vector<const Object*> bodyOwners;  // the objects of the bodies, as the static sync last saw them
    std::array<uint32_t, 32> ignored{};     // bit b of ignored[a]: layers a and b pass through each other
    std::map<PairKey, Contact> touching, triggering;

    // Bodies on layers that ignore each other pass through each other.
    struct LayerFilter : btOverlapFilterCallback {
        PhysicsSystem* ps;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            bool collides = (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
            if (!collides) return false;
            Collider* a = ps->colliderOf(static_cast<const btCollisionObject*>(p0->m_clientObject), 0);
            Collider* b = ps->colliderOf(static_cast<const btCollisionObject*>(p1->m_clientObject), 0);
            return !a || !b || ps->layersMeet(*a, *b);
        }
    } filter;

    PhysicsSystem() {
        world.setGravity(btVector3(0, -Physics::kGravity, 0));
        filter.ps = this;
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }

    bool layersMeet(const Collider& a, const Collider& b) const {
        int la = std::clamp(a.object().layer, 0, 31), lb = std::clamp(b.object().layer, 0, 31);
        return !(ignored[size_t(la)] & (1u << lb));
    }

    static void markSized(Collider& c) { c.sized_ = true; }
    static ColliderNative* of(const Collider& c) { return static_cast<ColliderNative*>(c.native); }
    static BodyNative* of(const Body& b) { return static_cast<BodyNative*>(b.native); }

    // --- Shapes --------------------------------------------------------------------------------------

    static ShapeKey keyOf(const Collider& c) { return keyOf(c, kindOf(c)); }

    static ShapeKey keyOf(const Collider& c, ShapeKind kind) {
        Vec3 s = glm::abs(c.transform().lossyScale());
        ShapeKey k{};
        k[0] = c.isTrigger ? 1 : 0;
        k[1] = c.center.x * s.x, k[2] = c.center.y * s.y, k[3] = c.center.z * s.z;
        if (kind == ShapeKind::Box) {
            auto* box = static_cast<const BoxCollider*>(&c);
            k[4] = 1;
            k[5] = std::abs(box->size.x) * s.x, k[6] = std::abs(box->size.y) * s.y, k[7] = std::abs(box->size.z) * s.z;
        } else if (kind == ShapeKind::Sphere) {
            auto* sphere = static_cast<const SphereCollider*>(&c);
            k[4] = 2;
            k[5] = std::abs(sphere->radius) * std::max({s.x, s.y, s.z});
        } else if (kind == ShapeKind::Capsule) {
            auto* cap = static_cast<const CapsuleCollider*>(&c);
            int axis = std::clamp(cap->direction, 0, 2);
            float along = s[axis];
            float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            k[4] = 3;
            k[5] = std::abs(cap->radius) * across;
            k[6] = std::abs(cap->height) * along;
            k[7] = float(axis);
        }
        return k;
    }

    // Every part compared, without stopping at the first that differs: nearly always all are the same.
    static bool sameKey(const ShapeKey& a, const ShapeKey& b) {
        bool same = true;
        for (size_t i = 0; i < a.size(); ++i) same &= a[i] == b[i];
        return same;
    }

    static std::unique_ptr<btCollisionShape> makeShape(const ShapeKey& k) {
        std::unique_ptr<btCollisionShape> shape;
        switch (int(k[4])) {
            case 1:
                shape = std::make_unique<btBoxShape>(btVector3(k[5], k[6], k[7]) * 0.5f);
                break;
            case 2:
                shape = std::make_unique<btSphereShape>(k[5]);
                break;
            case 3: {
                float radius = k[5];
                float cylinder = std::max(0.0f, k[6] - 2 * radius);  // the height counts the caps
                int axis = int(k[7]);
                if (axis == 0) shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
                if (axis == 1) shape = std::make_unique<btCapsuleShape>(radius, cylinder);
                if (axis == 2) shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
                break;
            }
            default:
                shape = std::make_unique<btSphereShape>(0.001f);
        }
        // Bullet's margin would make small boxes touch before they meet.
        shape->setMargin(std::min(0.01f, shape->getMargin()));
        return shape;
    }

    static btTransform centred(const ShapeKey& k) {
        btTransform t;
        t.setIdentity();
        t.setOrigin(btVector3(k[1], k[2], k[3]));
        return t;
    }

    // --- Keeping Bullet's world in step with the scene ----------------------------------------------

    void removeStatic(ColliderNative& n) {
        if (n.object) world.removeCollisionObject(n.object.get());
        n.object.reset();
        n.shape.reset();
    }

    void removeBody(BodyNative& b) {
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

    void forgetCollider(Collider& c) {
        ColliderNative* n = of(c);
        colliders.erase(&c);
        if (!n) return;
        if (n->body) {
            auto& kids = n->body->children;
            std::replace(kids.begin(), kids.end(), &c, static_cast<Collider*>(nullptr));
            n->body->childKeys.clear();  // rebuilt at the next step
        }
        removeStatic(*n);
        delete n;
        c.native = nullptr;
    }

    void forgetBody(Body& b) {
        BodyNative* n = of(b);
        bodies.erase(&b);
        if (!n) return;
        removeBody(*n);
        delete n;
        b.native = nullptr;
    }

    static bool usable(const Collider& c) { return c.enabled && c.object().activeInHierarchy(); }

    // Whether a usable collider is its own object's body's part: then the body holds it, and the static
    // world does not. One that hangs under a body of a parent is not taken by that body and stays static.
    // Only the objects that carry a live body are asked: bodies are few, static colliders many.
    bool partOfItsBody(const Collider& c) const {
        return std::find(bodyOwners.begin(), bodyOwners.end(), &c.object()) != bodyOwners.end();
    }

    static std::array<float, 8> settingsOf(const Body& b) {
        return {b.isKinematic ? 1.0f : 0.0f,
                b.useGravity ? 1.0f : 0.0f,
                b.mass,
                b.drag,
                b.angularDrag,
                b.freezeRotation ? 1.0f : 0.0f,
                0,
                0};
    }

    void placeBody(BodyNative& b) {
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

    void buildBody(BodyNative& b, const std::vector<Collider*>& parts, const std::vector<ShapeKey>& keys) {
        Body& body = *b.owner;
        Vec3 velocity{0}, spin{0};
        if (b.rigid) {
            velocity = vec(b.rigid->getLinearVelocity());
            spin = vec(b.rigid->getAngularVelocity());
        }
        removeBody(b);
        b.compound = std::make_unique<btCompoundShape>();
        bool allTriggers = !parts.empty();
        b.sweepRadius = 1e9f;
        for (size_t i = 0; i < parts.size(); ++i) {
            ColliderNative& n = *of(*parts[i]);
            removeStatic(n);
            n.shape = makeShape(keys[i]);
            n.key = keys[i];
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
        if (parts.size() == 1 && keys[0][1] == 0 && keys[0][2] == 0 && keys[0][3] == 0)
            shape = of(*parts[0])->shape.get();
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
        }
    }

    void syncBodies() {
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

    void syncStatics() {
        bodyOwners.clear();
        for (Body* b : bodies.slots())
            if (b) bodyOwners.push_back(&b->object());
        // Nothing here leaves or joins the colliders, so their list is walked where it lies.
        const std::vector<Collider*>& list = colliders.slots();
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i) {
            Collider* c = list[i];
            if (!c) continue;
            ColliderNative& n = *of(*c);
            bool wanted = usable(*c) && !partOfItsBody(*c);
            if (!wanted) {
                if (n.object) removeStatic(n);
                continue;
            }
            if (n.body) continue;  // its body takes it at the next rebuild
            ShapeKey k = keyOf(*c, n.kind);
            if (!n.object || !sameKey(k, n.key)) {
                removeStatic(n);
                n.key = k;
                n.shape = makeShape(k);
                n.object = std::make_unique<btCollisionObject>();
                n.object->setCollisionShape(n.shape.get());
                n.object->setUserPointer(&n);
                n.object->setUserIndex(0);
                if (c->isTrigger)
                    n.object->setCollisionFlags(n.object->getCollisionFlags() |
                                                btCollisionObject::CF_NO_CONTACT_RESPONSE);
                n.lastPosition = Vec3(NAN);
                world.addCollisionObject(n.object.get(), kStaticGroup, kDynamicGroup);
            }
            Transform& t = c->transform();
            Vec3 p = t.position();
            Quat q = t.rotation();
            if (p != n.lastPosition || q != n.lastRotation) {
                n.object->setWorldTransform(btTransform(bt(q), bt(p)) * centred(k));
                world.updateSingleAabb(n.object.get());
                n.lastPosition = p;
                n.lastRotation = q;
            }
        }
    }

    void sync() {
        syncBodies();
        syncStatics();
    }

    // --- Stepping and contacts ---------------------------------------------------------------------

    // Whether it moved any object.
    bool writeBack() {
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

    Collider* colliderOf(const btCollisionObject* o, int child) const {
        if (!o || !o->getUserPointer()) return nullptr;
        if (o->getUserIndex() == 0) return static_cast<ColliderNative*>(o->getUserPointer())->owner;
        auto* b = static_cast<BodyNative*>(o->getUserPointer());
        if (child < 0 || child >= int(b->children.size())) return b->children.empty() ? nullptr : b->children[0];
        return b->children[size_t(child)];
    }

    struct Overlaps : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* self;
        std::vector<std::pair<std::pair<const btCollisionObject*, int>, std::pair<const btCollisionObject*, int>>>
            found;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                                 const btCollisionObjectWrapper* w1, int, int i1) override {
            if (cp.getDistance() > kContactSlop) return 0;
            auto a = std::make_pair(w0->getCollisionObject(), i0);
            auto b = std::make_pair(w1->getCollisionObject(), i1);
            if (a.first != self) std::swap(a, b);
            found.push_back({a, b});
            return 0;
        }
    };

    void addTrigger(std::map<PairKey, Contact>& now, Collider* a, Collider* b) {
        if (!a || !b || a == b || (!a->isTrigger && !b->isTrigger) || !layersMeet(*a, *b)) return;
        if (!usable(*a) || !usable(*b)) return;
        now.emplace(pairOf(a, b), Contact{a, b});
    }

    std::map<PairKey, Contact> findTriggers() {
        std::map<PairKey, Contact> now;
        for (Body* body : bodies.items()) {
            BodyNative& b = *of(*body);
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
    void sweepForTriggers(BodyNative& b, std::map<PairKey, Contact>& now) {
        if (b.owner->isKinematic) return;
        Vec3 to = vec(b.rigid->getWorldTransform().getOrigin());
        if (glm::length(to - b.stepStart) <= b.sweepRadius) return;
        struct Sweep : btCollisionWorld::ConvexResultCallback {
            const btCollisionObject* self;
            std::vector<std::pair<const btCollisionObject*, int>> hits;
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return static_cast<const btCollisionObject*>(proxy->m_clientObject) != self;
            }
            btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
                hits.push_back({r.m_hitCollisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1});
                return 1;  // keep looking: every trigger on the way counts
            }
        } sweep;
        sweep.self = b.rigid.get();
        btSphereShape probe(std::max(0.001f, b.sweepRadius));
        btQuaternion r = b.rigid->getWorldTransform().getRotation();
        world.convexSweepTest(&probe, btTransform(r, bt(b.stepStart)), btTransform(r, bt(to)), sweep);
        for (auto& [obj, child] : sweep.hits) addTrigger(now, b.children[0], colliderOf(obj, child));
    }

    std::map<PairKey, Contact> findTouching() {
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

    static std::vector<Ref<Behaviour>> listeners(Collider& c) {
        std::vector<Ref<Behaviour>> out;
        auto addFrom = [&](Object& o) {
            for (auto& comp : o.components())
                if (auto* b = dynamic_cast<Behaviour*>(comp.get())) out.emplace_back(b);
        };
        addFrom(c.object());
        if (Body* body = c.attachedBody(); body && &body->object() != &c.object()) addFrom(body->object());
        return out;
    }

    static void tellTrigger(Collider& self, Collider& other, bool entering) {
        for (auto& l : listeners(self)) {
            if (!l || !l->object().activeInHierarchy()) continue;
            if (entering)
                l->onTriggerEnter(other);
            else
                l->onTriggerExit(other);
        }
    }

    static void tellCollision(Collider& self, Collider& other) {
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
    bool report(std::map<PairKey, Contact>& before, std::map<PairKey, Contact> now, bool triggers) {
        std::vector<Contact> entered, left;
        for (auto& [k, c] : now)
            if (!before.count(k)) entered.push_back(c);
        if (triggers)
            for (auto& [k, c] : before)
                if (!now.count(k) && c.a && c.b) left.push_back(c);
        before = std::move(now);
        // Game code answers by spawning and destroying: every step checks the colliders still exist.
        for (auto& c : entered) {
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
        for (auto& c : left)
            for (int side = 0; side < 2; ++side) {
                Collider* self = side ? c.b.get() : c.a.get();
                Collider* other = side ? c.a.get() : c.b.get();
                if (self && other) tellTrigger(*self, *other, false);
            }
        return !entered.empty() || !left.empty();
    }

    void step(float dt) {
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

    void clear() {
        for (Collider* c : colliders.items()) forgetCollider(*c);
        for (Body* b : bodies.items()) forgetBody(*b);
        touching.clear();
        triggering.clear();
    }
};

// --- Components -------------------------------------------------------------------------------------------

void Collider::onActiveChanged(bool active) {
    auto& ps = PhysicsSystem::get();
    if (active) {
        if (!native) {
            auto* n = new ColliderNative;
            n->owner = this;
            n->kind = kindOf(*this);
            native = n;
        }
        ps.colliders.insert(this);
        if (auto* box = dynamic_cast<BoxCollider*>(this); box && !sized_) box->fitToMeshes();
    } else {
        ps.forgetCollider(*this);
    }
}

Collider::~Collider() {
    if (native) PhysicsSystem::get().forgetCollider(*this);
}

Body* Collider::attachedBody() const {
    return object().getInParent<Body>();
}

Collider::Bounds Collider::bounds() const {
    auto k = PhysicsSystem::keyOf(*this);
    Vec3 half{0};
    if (k[4] == 1) half = Vec3(k[5], k[6], k[7]) * 0.5f;
    if (k[4] == 2) half = Vec3(k[5]);
    if (k[4] == 3) {
        half = Vec3(k[5]);
        half[int(k[7])] = std::max(k[5], k[6] * 0.5f);
    }
    glm::mat3 r = glm::mat3_cast(transform().rotation());
    Vec3 extent{0};
    for (int i = 0; i < 3; ++i) extent += glm::abs(r[i]) * half[i];
    return {transform().position() + transform().rotation() * Vec3(k[1], k[2], k[3]), extent * 2.0f};
}

namespace {
template <class C>
std::unique_ptr<Component> copyCollider(const C& c) {
    auto copy = std::make_unique<C>(c);
    copy->native = nullptr;
    return copy;
}
}  // namespace

std::unique_ptr<Component> BoxCollider::clone() const {
    return copyCollider(*this);
}
std::unique_ptr<Component> SphereCollider::clone() const {
    return copyCollider(*this);
}
std::unique_ptr<Component> CapsuleCollider::clone() const {
    return copyCollider(*this);
}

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
btRigidBody* rigidOf(const Body& b) {
    auto* n = static_cast<BodyNative*>(b.native);
    if (n && !n->rigid) PhysicsSystem::get().sync();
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
    isKinematic = on;  // the next step rebuilds the body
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

// --- Queries ---------------------------------------------------------------------------------------------

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, uint32_t layerMask, bool hitTriggers) {
    auto& ps = PhysicsSystem::get();
    Vec3 dir = math::normalized(ray.direction);
    if (dir == Vec3(0) || !(maxDistance > 0)) return std::nullopt;
    maxDistance = std::min(maxDistance, 1e6f);
    ps.sync();
    struct Nearest : btCollisionWorld::RayResultCallback {
        PhysicsSystem* ps;
        uint32_t mask;
        bool triggers;
        std::optional<RaycastHit> hit;
        btVector3 from, to;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = ps->colliderOf(r.m_collisionObject, child);
            if (!c || (!triggers && c->isTrigger)) return m_closestHitFraction;
            if (!(mask & (1u << std::clamp(c->object().layer, 0, 31)))) return m_closestHitFraction;
            if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                        : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            RaycastHit h;
            h.collider = c;
            h.point = vec(from.lerp(to, r.m_hitFraction));
            h.normal = math::normalized(vec(n));
            h.distance = glm::length(h.point - vec(from));
            hit = h;
            return r.m_hitFraction;
        }
    } cb;
    cb.ps = &ps;
    cb.mask = layerMask;
    cb.triggers = hitTriggers;
    cb.from = bt(ray.origin);
    cb.to = bt(ray.origin + dir * maxDistance);
    ps.world.rayTest(cb.from, cb.to, cb);
    return cb.hit;
}

void Physics::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    auto& m = PhysicsSystem::get().ignored;
    int a = std::clamp(layerA, 0, 31), b = std::clamp(layerB, 0, 31);
    if (ignore) {
        m[size_t(a)] |= 1u << b;
        m[size_t(b)] |= 1u << a;
    } else {
        m[size_t(a)] &= ~(1u << b);
        m[size_t(b)] &= ~(1u << a);
    }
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
