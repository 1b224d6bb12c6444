// Blob shadows: a soft dark disc under each caster, on the nearest drawn surface below it.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/animation_registry.h"
#include "engine/render/gpu.h"
#include "engine/render/render_registry.h"

namespace eng::render {

namespace {

constexpr float kShadowLift = 0.01f;     // above the ground it lies on, against z-fighting
constexpr float kLookFromAbove = 0.05f;  // over the caster's own point, so the ground under its feet is found

struct GroundHit {
    Vec3 point{0}, normal{0, 1, 0};
    float distance = 0;
};

// How far along dir a ray from origin meets the triangle a, a + e1, a + e2 (in lengths of dir), or
// nothing where it passes by, runs along it or meets it behind the origin.
std::optional<float> rayMeetsTriangle(Vec3 origin, Vec3 dir, const Vec3& a, const Vec3& e1, const Vec3& e2) {
    Vec3 p = glm::cross(dir, e2);
    float det = glm::dot(e1, p);
    if (std::abs(det) < 1e-12f) return std::nullopt;
    Vec3 s = origin - a;
    float u = glm::dot(s, p) / det;
    if (u < 0 || u > 1) return std::nullopt;
    Vec3 q = glm::cross(s, e1);
    float v = glm::dot(dir, q) / det;
    if (v < 0 || u + v > 1) return std::nullopt;
    float along = glm::dot(e2, q) / det;
    if (along < 0) return std::nullopt;
    return along;
}

bool partOf(const Object& o, const Object& whole) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &whole) return true;
    return false;
}

// The nearest drawn surface straight below a point, among plain meshes not on the skipped layers and not
// part of the caster itself. Meshes are tested triangle by triangle in their own frame.
std::optional<GroundHit> groundBelow(Vec3 from, float reach, uint32_t skipLayers, const Object& caster) {
    std::optional<GroundHit> best;
    for (Renderer* r : renderRegistry().renderers) {
        auto* plain = dynamic_cast<MeshRenderer*>(r);
        if (!plain || !plain->enabled || !plain->mesh || !liveInScene(r->object())) continue;
        const Object& o = r->object();
        if (o.layer >= 0 && o.layer < 32 && (skipLayers & (1u << unsigned(o.layer)))) continue;
        if (partOf(o, caster)) continue;
        Renderer::Bounds b = r->bounds();
        Vec3 lo = b.center - b.size * 0.5f, hi = b.center + b.size * 0.5f;
        if (from.x < lo.x || from.x > hi.x || from.z < lo.z || from.z > hi.z || lo.y > from.y || hi.y < from.y - reach)
            continue;
        Mat4 toWorld = r->transform().localToWorld();
        Mat4 toLocal = glm::inverse(toWorld);
        Vec3 origin = Vec3(toLocal * Vec4(from, 1));
        Vec3 dir = Vec3(toLocal * Vec4(0, -1, 0, 0));
        const Mesh& m = *plain->mesh;
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const Vec3& a = m.positions[m.indices[t]];
            const Vec3& e1 = m.positions[m.indices[t + 1]] - a;
            const Vec3& e2 = m.positions[m.indices[t + 2]] - a;
            const std::optional<float> along = rayMeetsTriangle(origin, dir, a, e1, e2);
            if (!along) continue;
            Vec3 point = Vec3(toWorld * Vec4(origin + dir * *along, 1));
            float distance = from.y - point.y;
            if (distance > reach || (best && distance >= best->distance)) continue;
            Vec3 n = math::normalized(Vec3(glm::transpose(toLocal) * Vec4(glm::cross(e1, e2), 0)));
            if (n.y < 0) n = -n;
            best = GroundHit{point, n == Vec3(0) ? Vec3(0, 1, 0) : n, distance};
        }
    }
    return best;
}

}  // namespace

// Each shadow looks straight down for the nearest surface not on its ignored layers, and lies there,
// fading as its caster rises towards farDistance.
void drawShadows(const Camera& camera, FrameStats& stats, bool gl) {
    Stream s;
    for (BlobShadow* b : renderRegistry().shadows) {
        if (!b->enabled || !drawnBy(b->object(), camera) || !liveInScene(b->object())) continue;
        Vec3 from = b->transform().position() + Vec3(0, kLookFromAbove, 0);
        auto hit = groundBelow(from, b->farDistance, b->ignoreLayers, b->object());
        if (!hit) continue;
        float fade = 1 - math::clamp01(hit->distance / std::max(b->farDistance, 0.001f));
        Vec3 n = math::normalized(hit->normal);
        if (n == Vec3(0)) n = Vec3(0, 1, 0);
        Vec3 side = math::normalized(glm::cross(n, std::abs(n.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
        Vec3 along = glm::cross(side, n);
        Vec3 c = hit->point + n * kShadowLift;
        float h = b->size;
        Vec3 corners[4] = {c - side * h - along * h, c + side * h - along * h, c + side * h + along * h,
                           c - side * h + along * h};
        s.quad(corners, Color(0, 0, 0, b->strength * fade), kQuadUv);
    }
    Material m;
    m.shader = Shader::Transparent;
    drawStream(s, m, stats, gl, true);
}

}  // namespace eng::render
