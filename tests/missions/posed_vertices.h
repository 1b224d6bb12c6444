#pragma once
// Every vertex of the models under an object, in the world, as they are posed this frame: skinned meshes
// through their joints, plain meshes through their transforms. For tests that look where a figure is drawn.

#include <vector>

#include "engine/engine.h"

namespace missionstest {

template <class Visit>
void forEachPosedVertex(const eng::Object& who, Visit visit) {
    for (const eng::SkinnedMeshRenderer* r : who.getAllInChildren<eng::SkinnedMeshRenderer>()) {
        const eng::Mesh& m = *r->mesh;
        std::vector<eng::Mat4> joints(r->bones.size(), eng::Mat4(0));
        for (size_t j = 0; j < r->bones.size() && j < m.inverseBindMatrices.size(); ++j)
            if (eng::Object* b = r->bones[j].get())
                joints[j] = b->transform().localToWorld() * m.inverseBindMatrices[j];
        for (size_t v = 0; v < m.positions.size(); ++v) {
            eng::Mat4 skin(0);
            for (int k = 0; k < 4; ++k)
                if (m.weights[v][k] > 0) skin += m.weights[v][k] * joints[m.joints[v][k]];
            visit(eng::Vec3(skin * eng::Vec4(m.positions[v], 1)));
        }
    }
    for (const eng::MeshRenderer* r : who.getAllInChildren<eng::MeshRenderer>()) {
        const eng::Mat4 world = r->object().transform().localToWorld();
        for (const eng::Vec3& p : r->mesh->positions) visit(eng::Vec3(world * eng::Vec4(p, 1)));
    }
}

}  // namespace missionstest
