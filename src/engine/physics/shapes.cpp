// A collider's shape on Bullet's side: the shape made from its key (physics_world.h), and the world box
// the game asks for.

#include "engine/physics/physics_world.h"

namespace eng {

std::unique_ptr<btCollisionShape> PhysicsSystem::makeShape(const ShapeKey& k) {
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

}  // namespace eng
