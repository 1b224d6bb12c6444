// A box collider added without a size fits its object's mesh, in the object's own frame: the mesh of its
// own renderer, or else the meshes of the model built under it.

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/render.h"
#include "engine/scene/behaviour.h"

namespace eng {

namespace {

// The mesh a renderer on this object draws, in the mesh's own frame.
const Mesh* meshOn(const Object& o) {
    if (auto* plain = o.get<MeshRenderer>(); plain && plain->mesh) return plain->mesh;
    if (auto* skinned = o.get<SkinnedMeshRenderer>(); skinned && skinned->mesh) return skinned->mesh;
    return nullptr;
}

Mat4 localMatrixOf(const Transform& t) {
    return glm::translate(Mat4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(Mat4(1), t.localScale());
}

// Grows lo..hi by a mesh's bounds placed in the object's frame by toObject.
void include(const Mesh& mesh, const Mat4& toObject, Vec3& lo, Vec3& hi) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? mesh.boundsMax.x : mesh.boundsMin.x,
                         corner & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                         corner & 4 ? mesh.boundsMax.z : mesh.boundsMin.z};
        const Vec3 p = Vec3(toObject * Vec4(local, 1));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
}

// The meshes of the model nodes below o (not of anything else hung under it), in the object's frame.
void includeModelNodes(const Object& o, const Mat4& toObject, Vec3& lo, Vec3& hi) {
    for (const Object* child : o.children()) {
        if (!child->isModelNode()) continue;
        const Mat4 m = toObject * localMatrixOf(child->transform());
        if (const Mesh* mesh = meshOn(*child)) include(*mesh, m, lo, hi);
        includeModelNodes(*child, m, lo, hi);
    }
}

}  // namespace

void BoxCollider::fitToMeshes() {
    sized_ = true;
    // The object's mesh: its own renderer's, or else that of the model built under it. Effects, carried
    // things and copies hung under the object are no part of it. Bounds are taken in the object's own
    // frame, so its turn in the world does not swell them (sizes are local, times scale).
    Vec3 lo(1e30f), hi(-1e30f);
    if (const Mesh* own = meshOn(object()))
        include(*own, Mat4(1), lo, hi);
    else
        includeModelNodes(object(), Mat4(1), lo, hi);
    if (lo.x > hi.x) return;  // no mesh: the default unit box stays
    center = (lo + hi) * 0.5f;
    size = hi - lo;
}

}  // namespace eng
