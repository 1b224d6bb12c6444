// Colliders without a body of their own are static in Bullet's world, yet the game may move, turn, show and
// hide them (pooled objects): each sync takes their placement and shape from the scene.

#include "engine/physics/physics_world.h"

namespace eng {

void PhysicsSystem::removeStatic(ColliderNative& n) {
    if (n.object) world.removeCollisionObject(n.object.get());
    n.object.reset();
    n.shape.reset();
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

void PhysicsSystem::syncStatics() {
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
                n.object->setCollisionFlags(n.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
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
