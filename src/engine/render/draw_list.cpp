// What a camera draws: the enabled mesh renderers on its layers whose bounds meet its view frustum, each
// mesh part once with its material, sorted for drawing.

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_registry.h"
#include "engine/render/gpu.h"
#include "engine/render/render_registry.h"

namespace eng::render {

namespace {

// A function-local static, built on first use. Its address stays the same, so parts without a
// material sort next to each other in the opaque list.
Material& fallbackMaterial() {
    static Material m;
    return m;
}

struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        // GLM stores columns, so the transpose makes t[i] row i of the matrix. Clip space keeps -w
        // <= x <= w, and likewise y and z, so the fourth row plus or minus another row gives a
        // plane whose positive side faces inwards.
        Mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
    }
    // Rejects a box only when it lies wholly behind one plane; a box near a frustum corner may
    // pass though it is outside. The planes need no normalising, since both sides of the test
    // scale alike. With plane (1, 0, 0, 5) and half width 2, centre x = -6 gives -1 >= -2 and
    // stays, while x = -8 gives -3 and is dropped.
    bool overlaps(const Renderer::Bounds& b) const {
        Vec3 half = b.size * 0.5f;
        for (const Vec4& p : planes) {
            float reach = half.x * std::abs(p.x) + half.y * std::abs(p.y) + half.z * std::abs(p.z);
            if (glm::dot(Vec3(p), b.center) + p.w < -reach) return false;
        }
        return true;
    }
};

bool blended(const Material& m) {
    return m.shader == Shader::Transparent || m.shader == Shader::Additive || m.color.a < 1;
}

void collect(const Camera& camera, const Frustum& frustum, std::vector<Item>& opaque, std::vector<Item>& blend) {
    Vec3 eye = camera.transform().position();
    for (Renderer* r : renderRegistry().renderers) {
        if (!r->enabled || !drawnBy(r->object(), camera) || !liveInScene(r->object())) continue;
        Mesh* mesh = nullptr;
        bool skinned = false;
        if (auto* plain = dynamic_cast<MeshRenderer*>(r)) mesh = plain->mesh;
        if (auto* sk = dynamic_cast<SkinnedMeshRenderer*>(r)) {
            mesh = sk->mesh;
            skinned = mesh && mesh->skinned();
        }
        if (!mesh || mesh->indices.empty()) continue;
        Renderer::Bounds b = r->bounds();
        if (!frustum.overlaps(b)) continue;
        RenderSystem::setVisible(*r, true);
        // skinnedVao() already places these vertices in world space, so a model matrix would move
        // them twice.
        Mat4 world = skinned ? Mat4(1) : r->transform().localToWorld();
        float distance = glm::length(b.center - eye);
        size_t parts = std::max<size_t>(mesh->subMeshes.size(), 1);
        for (size_t s = 0; s < parts; ++s) {
            // With fewer materials than parts the last one is reused: three parts and two
            // materials draw with 0, 1, 1.
            Material* m =
                r->sharedMaterials.empty() ? nullptr : r->sharedMaterials[std::min(s, r->sharedMaterials.size() - 1)];
            if (!m) m = &fallbackMaterial();
            if (m->shader == Shader::Sky || m->shader == Shader::Ui) continue;
            Item item{r, mesh, int(s), m, world, distance, skinned};
            (blended(*m) ? blend : opaque).push_back(item);
        }
    }
}

}  // namespace

void buildDrawLists(const Camera& camera, const Mat4& viewProjection, std::vector<Item>& opaque,
                    std::vector<Item>& blend) {
    collect(camera, Frustum(viewProjection), opaque, blend);
    // Comparing addresses only brings equal materials and meshes together; the order between
    // different materials means nothing.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.subMesh < b.subMesh;
    });
    // All parts of a renderer share one distance, so the stable sort keeps them in submesh order.
    std::stable_sort(blend.begin(), blend.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

}  // namespace eng::render
