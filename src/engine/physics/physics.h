#pragma once
// Physics: flying bodies, box/capsule/sphere colliders, trigger and collision contacts, ray casts.
// Gravity is 9.81 down. Physics steps at 50 Hz. A kinematic body follows its object; a collider without a
// body is static but may still be moved by the game (pooled objects), and triggers report entering against
// it too, also when just moved or activated. Fast bodies use continuous detection so shots never tunnel.
// Physics never writes back a position it did not move.

#include <memory>
#include <optional>

#include "engine/core.h"
#include "engine/scene/object.h"

namespace eng {

// A collider of any kind fills one cache line: the physics sync reads every one of them in every step.
class alignas(64) Collider : public Component {
public:
    bool enabled = true;
    bool isTrigger = false;
    Vec3 center{0};
    // World-space box that holds the collider.
    struct Bounds {
        Vec3 center{0}, size{0};
    };
    Bounds bounds() const;
    class Body* attachedBody() const;
    void onActiveChanged(bool active) override;
    ~Collider() override;
    void* native = nullptr;  // for the physics system

protected:
    friend class PhysicsSystem;
    bool sized_ = false;  // its size was authored or fitted; an added one fits the meshes when first active
};

class BoxCollider final : public Collider {
public:
    Vec3 size{1};  // local, times the object's scale
    // Fits the box to the object's mesh: its own renderer's, or else the model built under it (an added
    // collider does this once). Without a mesh it stays the unit box.
    void fitToMeshes();
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "BoxCollider"; }
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "SphereCollider"; }
};

class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // 0 x, 1 y, 2 z
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "CapsuleCollider"; }
};

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Body : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    float mass = 1;
    float drag = 0, angularDrag = 0.05f;
    float maxAngularVelocity = 7;  // rad/s
    bool freezeRotation = false;

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);
    void addForce(Vec3 f, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 t, ForceMode mode = ForceMode::Force);
    void setKinematic(bool on);
    void wakeUp();
    void sleep();

    std::unique_ptr<Component> clone() const override;
    void onActiveChanged(bool active) override;
    const char* kindName() const override { return "Body"; }
    ~Body() override;
    void* native = nullptr;

private:
    friend class PhysicsSystem;
};

struct Collision {
    Collider* collider = nullptr;  // the other one
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 relativeVelocity{0};
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

class Physics {
public:
    static constexpr float kGravity = 9.81f;
    // Nearest hit within maxDistance on the given layers; triggers count too unless told otherwise.
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = 1e6f, uint32_t layerMask = ~0u,
                                             bool hitTriggers = true);
    // Colliders on these two layers pass through each other and report no contacts (layers 0..31).
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
};

}  // namespace eng
