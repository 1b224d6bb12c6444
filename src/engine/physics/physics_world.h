#pragma once
// Inside the physics folder: the Bullet world kept in step with the scene, what each collider and body holds
// on Bullet's side, and the lists the step walks. The files beside it each fill in one part of the world:
// shapes.cpp the shapes, static_colliders.cpp the colliders without a body, bodies.cpp the bodies,
// contacts.cpp the trigger and collision events, queries.cpp the ray casts, physics.cpp the step itself.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/behaviour.h"

namespace eng {

inline constexpr float kContactSlop = 0.001f;  // contact points closer than this count as touching
inline constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
inline constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
inline constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;

inline btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 vec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat quat(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// What a collider's shape is made of; a change rebuilds it.
using ShapeKey = std::array<float, 12>;

// A collider's kind never changes: told once, it spares the type tests of every step.
enum class ShapeKind : uint8_t { Other, Box, Sphere, Capsule };

// A collider's own settings that its shape is made of, as their bits: with the scale of its object, they
// make its ShapeKey.
using ShapeFields = std::array<uint32_t, 8>;

inline ShapeKind kindOf(const Collider& c) {
    if (componentAs<const BoxCollider>(&c)) return ShapeKind::Box;
    if (componentAs<const SphereCollider>(&c)) return ShapeKind::Sphere;
    if (componentAs<const CapsuleCollider>(&c)) return ShapeKind::Capsule;
    return ShapeKind::Other;
}

struct BodyNative;

// Laid out for the static sync, which reads some of every collider in every step, and a drawn frame leaves
// none of them in the cache: what it asks of one that stands as it stood fills the first cache line, and
// what it asks of one that moved (a turning coin) the next two.
struct alignas(64) ColliderNative {
    std::unique_ptr<btCollisionObject> object;  // when it has no body: a static collider
    BodyNative* body = nullptr;                 // else the body whose compound holds the shape
    // What the static sync last found, and when (on the placement clock): while the collider's settings
    // and the placements of its object and those above it stay as they were, so does all the sync would
    // make of them. Only a finding without NaNs, which compare unequal to themselves, may be kept.
    uint64_t seen = 0;
    ShapeFields fields{};
    ShapeKind kind = ShapeKind::Other;
    bool settled = false;     // nothing at all was a NaN
    bool keySettled = false;  // the key was none
    ShapeKey lastKey{};       // made of the fields at that finding
    Vec3 lastPosition{NAN};
    Quat lastRotation{NAN, NAN, NAN, NAN};
    // What Bullet holds of the static object's placement, as it was given: its origin, and the column of
    // its basis along the capsule's axis (`heldAxis`, -1 while none was kept).
    btVector3 heldOrigin{0, 0, 0};
    std::array<btScalar, 3> heldColumn{};
    int heldAxis = -1;
    int capsuleAxis = 0;  // of a capsule, int(key[7]), kept with the key by setKey
    Collider* owner = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    int child = -1;
    ShapeKey key{};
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

struct PairKey {
    uint64_t a, b;
    auto operator<=>(const PairKey&) const = default;
};

inline uint64_t idOf(const Collider* c) {
    return (uint64_t(c->slot()) << 32) | c->generation();
}

inline PairKey pairOf(const Collider* x, const Collider* y) {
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

class PhysicsSystem;

// Bullet's world, whose own box pass before each step takes only the bodies: the sync keeps the boxes of the
// colliders without a body where their objects are, and most of those never move.
class SceneWorld : public btDiscreteDynamicsWorld {
public:
    SceneWorld(PhysicsSystem& physics, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
               btConstraintSolver* solver, btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), physics_(physics) {}
    void updateAabbs() override;

private:
    PhysicsSystem& physics_;
};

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
    SceneWorld world{*this, &dispatcher, &broadphase, &solver, &config};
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

    PhysicsSystem();

    bool layersMeet(const Collider& a, const Collider& b) const {
        int la = std::clamp(a.object().layer, 0, 31), lb = std::clamp(b.object().layer, 0, 31);
        return !(ignored[size_t(la)] & (1u << lb));
    }

    static void markSized(Collider& c) { c.sized_ = true; }
    static ColliderNative* of(const Collider& c) { return static_cast<ColliderNative*>(c.native); }
    static BodyNative* of(const Body& b) { return static_cast<BodyNative*>(b.native); }

    // --- Shapes --------------------------------------------------------------------------------------

    static ShapeKey keyOf(const Collider& c) { return keyOf(c, kindOf(c)); }

    // Made in place, as the sync asks it of every collider in every step.
    [[gnu::always_inline]] static ShapeKey keyOf(const Collider& c, ShapeKind kind) {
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

    static ShapeFields fieldsOf(const Collider& c, ShapeKind kind) {
        ShapeFields f{};
        f[0] = c.isTrigger;
        f[1] = std::bit_cast<uint32_t>(c.center.x), f[2] = std::bit_cast<uint32_t>(c.center.y);
        f[3] = std::bit_cast<uint32_t>(c.center.z);
        if (kind == ShapeKind::Box) {
            auto* box = static_cast<const BoxCollider*>(&c);
            f[4] = std::bit_cast<uint32_t>(box->size.x), f[5] = std::bit_cast<uint32_t>(box->size.y);
            f[6] = std::bit_cast<uint32_t>(box->size.z);
        } else if (kind == ShapeKind::Sphere) {
            f[4] = std::bit_cast<uint32_t>(static_cast<const SphereCollider*>(&c)->radius);
        } else if (kind == ShapeKind::Capsule) {
            auto* cap = static_cast<const CapsuleCollider*>(&c);
            f[4] = std::bit_cast<uint32_t>(cap->radius), f[5] = std::bit_cast<uint32_t>(cap->height);
            f[6] = uint32_t(cap->direction);
        }
        return f;
    }

    // Every part compared, without stopping at the first that differs: nearly always all are the same. Four
    // at a time, as numbers (0 and -0 are the same, a NaN never is): the sync asks this of every collider
    // in every step.
    static bool sameKey(const ShapeKey& a, const ShapeKey& b) {
        using Four = float __attribute__((vector_size(16)));
        using Mask = int __attribute__((vector_size(16)));
        static_assert(sizeof(ShapeKey) % sizeof(Four) == 0);
        Mask same = ~Mask{};
        for (size_t i = 0; i < a.size(); i += 4) {
            Four x, y;
            std::memcpy(&x, &a[i], sizeof x);
            std::memcpy(&y, &b[i], sizeof y);
            same &= x == y;
        }
        return (same[0] & same[1] & same[2] & same[3]) != 0;
    }

    static std::unique_ptr<btCollisionShape> makeShape(const ShapeKey& k);

    static btTransform centred(const ShapeKey& k) {
        btTransform t;
        t.setIdentity();
        t.setOrigin(btVector3(k[1], k[2], k[3]));
        return t;
    }

    static bool usable(const Collider& c) { return c.enabled && c.object().activeInHierarchy(); }

    Collider* colliderOf(const btCollisionObject* o, int child) const {
        if (!o || !o->getUserPointer()) return nullptr;
        if (o->getUserIndex() == 0) return static_cast<ColliderNative*>(o->getUserPointer())->owner;
        auto* b = static_cast<BodyNative*>(o->getUserPointer());
        if (child < 0 || child >= int(b->children.size())) return b->children.empty() ? nullptr : b->children[0];
        return b->children[size_t(child)];
    }

    // --- Colliders without a body (static_colliders.cpp) --------------------------------------------

    void removeStatic(ColliderNative& n);
    void forgetCollider(Collider& c);

    // Whether a usable collider is its own object's body's part: then the body holds it, and the static
    // world does not. One that hangs under a body of a parent is not taken by that body and stays static.
    // Only the objects that carry a live body are asked: bodies are few, static colliders many.
    bool partOfItsBody(const Collider& c) const {
        return std::find(bodyOwners.begin(), bodyOwners.end(), &c.object()) != bodyOwners.end();
    }

    static void setKey(ColliderNative& n, const ShapeKey& k) {
        n.key = k;
        if (n.kind == ShapeKind::Capsule) n.capsuleAxis = int(k[7]);
    }
    static bool sameSolid(const ColliderNative& n, const btTransform& placed, const ShapeKey& k);
    // Gives Bullet the static object's placement, keeping a copy of what sameSolid compares.
    void placeStatic(ColliderNative& n, const btTransform& solid);
    void syncStatics();

    // --- Bodies (bodies.cpp) -------------------------------------------------------------------------

    void removeBody(BodyNative& b);
    void forgetBody(Body& b);
    static std::array<float, 8> settingsOf(const Body& b);
    void placeBody(BodyNative& b);
    void buildBody(BodyNative& b, const std::vector<Collider*>& parts, const std::vector<ShapeKey>& keys);
    void syncBodies();
    // Whether it moved any object.
    bool writeBack();

    // --- Contacts (contacts.cpp) ---------------------------------------------------------------------

    void addTrigger(std::map<PairKey, Contact>& now, Collider* a, Collider* b);
    std::map<PairKey, Contact> findTriggers();
    void sweepForTriggers(BodyNative& b, std::map<PairKey, Contact>& now);
    std::map<PairKey, Contact> findTouching();
    static std::vector<Ref<Behaviour>> listeners(Collider& c);
    static void tellTrigger(Collider& self, Collider& other, bool entering);
    static void tellCollision(Collider& self, Collider& other);
    // Whether it told the game anything.
    bool report(std::map<PairKey, Contact>& before, std::map<PairKey, Contact> now, bool triggers);

    // --- The step (physics.cpp) ----------------------------------------------------------------------

    void sync();
    void step(float dt);
    void clear();
};

}  // namespace eng
