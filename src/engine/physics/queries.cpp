// What the game asks of the world between steps: ray casts, and which layers meet.

#include "engine/physics/physics_world.h"

namespace eng {

// Answers ray casts against Bullet's world and edits the table of layer pairs that pass through
// each other. A cast syncs first, then lets Bullet offer its hits to a callback that keeps the
// nearest one allowed by the layer mask and trigger choice. The ignored-layer table plays no part
// in that choice; layersMeet reads it.
std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, uint32_t layerMask, bool hitTriggers) {
    auto& ps = PhysicsSystem::get();
    Vec3 dir = math::normalized(ray.direction);
    if (dir == Vec3(0) || !(maxDistance > 0)) return std::nullopt;
    // An infinite length times a zero component of the direction would make the end point NaN.
    maxDistance = std::min(maxDistance, 1e6f);
    ps.sync();
    struct Nearest : btCollisionWorld::RayResultCallback {
        PhysicsSystem* ps;
        uint32_t mask;
        bool triggers;
        std::optional<RaycastHit> hit;
        btVector3 from, to;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            // For a compound this index is the child's, which picks the collider within the body.
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            Collider* c = ps->colliderOf(r.m_collisionObject, child);
            // Returning the fraction unchanged leaves the ray its length, so colliders behind a
            // skipped one still count.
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
        // Set both ways, as layersMeet looks up one order only: layers 3 and 5 set bit 5 of m[3]
        // and bit 3 of m[5].
        m[size_t(a)] |= 1u << b;
        m[size_t(b)] |= 1u << a;
    } else {
        m[size_t(a)] &= ~(1u << b);
        m[size_t(b)] &= ~(1u << a);
    }
}

}  // namespace eng
