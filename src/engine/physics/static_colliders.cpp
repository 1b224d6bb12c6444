// Colliders without a body are static in Bullet's world, yet the game may move, turn, show and hide them
// (pooled objects) and change their settings: each sync takes their placement and shape from the scene,
// passing over those whose settings and placement were not written since it last looked.

#include "engine/physics/physics_world.h"

namespace eng {

void PhysicsSystem::removeStatic(ColliderNative& n) {
    if (n.object) world.removeCollisionObject(n.object.get());
    n.object.reset();
    n.shape.reset();
    n.settled = false;
}

void PhysicsSystem::forgetCollider(Collider& c) {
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

// Whether Bullet already holds the collider as the same solid in the same place. A sphere, and a capsule
// turned about its own axis, stay what they were: the turning coins then cost Bullet nothing, where a new
// placement would grow and shrink their boxes, which do turn, every step.
//
// `placed` is the object's placement and `k` the shape's key; the solid's placement, `placed * centred(k)`,
// is made only when it is needed. Its origin is `placed` applied to the shape's centre, the very sum that
// product makes; its basis is `placed`'s times the identity, the same numbers while they are finite. What
// Bullet holds is read from the copy kept when it was given, which spares the sync Bullet's object.
bool PhysicsSystem::sameSolid(const ColliderNative& n, const btTransform& placed, const ShapeKey& k) {
    if (n.heldOrigin != placed(btVector3(k[1], k[2], k[3]))) return false;
    if (n.kind == ShapeKind::Sphere) return true;
    if (n.kind != ShapeKind::Capsule) return false;
    const int axis = n.capsuleAxis;
    const btMatrix3x3& now = placed.getBasis();
    const btVector3 was = axis == n.heldAxis ? btVector3(n.heldColumn[0], n.heldColumn[1], n.heldColumn[2])
                                             : n.object->getWorldTransform().getBasis().getColumn(axis);
    // A sum that is not finite may hide an infinity, which the identity would turn into a NaN.
    float sum = 0;
    for (int row = 0; row < 3; ++row) sum += now[row][0] + now[row][1] + now[row][2];
    if (!std::isfinite(sum)) return was == (now * btMatrix3x3::getIdentity()).getColumn(axis);
    return was[0] == now[0][axis] && was[1] == now[1][axis] && was[2] == now[2][axis];
}

void PhysicsSystem::placeStatic(ColliderNative& n, const btTransform& solid) {
    n.object->setWorldTransform(solid);
    n.heldOrigin = solid.getOrigin();
    n.heldAxis = -1;
    if (n.kind == ShapeKind::Capsule) {
        const int axis = n.capsuleAxis;
        if (axis >= 0 && axis < 3) {
            n.heldAxis = axis;
            for (int row = 0; row < 3; ++row) n.heldColumn[size_t(row)] = solid.getBasis()[row][axis];
        }
    }
    world.updateSingleAabb(n.object.get());
}

namespace {
// Asks the cache for the lines of [p, p + bytes) without waiting for them.
void fetch(const void* p, size_t bytes) {
    __builtin_prefetch(p);
    __builtin_prefetch(static_cast<const char*>(p) + bytes - 1);
}

// How far ahead the sync asks for a collider, and then for its object and native: a drawn frame leaves none
// of them in the cache, and scattered as they are, loads asked for together overlap where one by one they wait.
constexpr size_t kColliderAhead = 8, kPartsAhead = 4;
static_assert(sizeof(BoxCollider) == 64 && sizeof(SphereCollider) == 64 && sizeof(CapsuleCollider) == 64,
              "a collider no longer fits one cache line");
// An object's placement, its stamps, parent and activity lead it, in its first 96 bytes: all that the sync
// reads of it.
constexpr size_t kObjectHead = 96;
}  // namespace

void PhysicsSystem::syncStatics() {
    bodyOwners.clear();
    for (Body* b : bodies.slots())
        if (b) bodyOwners.push_back(&b->object());
    // Nothing here leaves or joins the colliders, so their list is walked where it lies.
    const std::vector<Collider*>& list = colliders.slots();
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kColliderAhead < count && list[i + kColliderAhead])
            fetch(list[i + kColliderAhead], sizeof(BoxCollider));
        if (i + kPartsAhead < count)
            if (const Collider* ahead = list[i + kPartsAhead]) {
                __builtin_prefetch(ahead->native);  // the line a collider that stands still needs
                fetch(&ahead->object(), kObjectHead);
            }
        Collider* c = list[i];
        if (!c) continue;
        ColliderNative& n = *of(*c);
        bool wanted = usable(*c) && !partOfItsBody(*c);
        if (!wanted) {
            if (n.object) removeStatic(n);
            continue;
        }
        if (n.body) continue;  // its body takes it at the next rebuild
        // Most colliders stand where they stood, as they were: then there is nothing to do.
        const ShapeFields fields = fieldsOf(*c, n.kind);
        Transform& t = c->transform();
        const bool sameFields = n.object && fields == n.fields;
        if (sameFields && n.settled && !t.movedSince(n.seen)) continue;
        // A pick-up that turns keeps its shape: then its key is the one made last time, bit for bit.
        const bool sameShape = sameFields && n.keySettled && !t.scaledSince(n.seen);
        n.fields = fields;
        n.seen = Transform::placementClock();
        const ShapeKey k = sameShape ? n.lastKey : keyOf(*c, n.kind);
        n.lastKey = k;
        n.keySettled = sameKey(k, k);
        bool made = false;
        if (!sameShape && (!n.object || !sameKey(k, n.key))) {
            made = true;
            removeStatic(n);
            setKey(n, k);
            n.shape = makeShape(k);
            n.object = std::make_unique<btCollisionObject>();
            n.object->setCollisionShape(n.shape.get());
            n.object->setUserPointer(&n);
            n.object->setUserIndex(0);
            if (c->isTrigger)
                n.object->setCollisionFlags(n.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            n.lastPosition = Vec3(NAN);
            world.addCollisionObject(n.object.get(), kStaticGroup, kDynamicGroup);
        }
        Vec3 p = t.position();
        Quat q = t.rotation();
        n.settled = n.keySettled && p == p && q == q;
        if (p != n.lastPosition || q != n.lastRotation) {
            const btTransform placed(bt(q), bt(p));
            if (made || !sameSolid(n, placed, k)) {
                placeStatic(n, placed * centred(k));
            }
            n.lastPosition = p;
            n.lastRotation = q;
        }
    }
}

// --- The component ---------------------------------------------------------------------------------------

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

}  // namespace eng
