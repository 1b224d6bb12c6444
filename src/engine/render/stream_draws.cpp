// Triangles made each frame and drawn in one go: trails as ribbons facing the camera, particles as
// camera-facing squares, both fading as they age.

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/animation/animation_registry.h"
#include "engine/render/gpu.h"
#include "engine/render/render_registry.h"

namespace eng::render {

// Counts the draw before testing gl, so a run without a GL context reports the same calls and
// triangles. An empty stream costs nothing.
void drawStream(const Stream& s, const Material& m, FrameStats& stats, bool gl, bool softDots) {
    if (s.empty()) return;
    stats.drawCalls += 1;
    stats.triangles += int(s.indices.size() / 3);
    if (!gl) return;
    applyMaterial(m);
    // Must follow applyMaterial(), since it replaces the texture for materials that have none.
    if (softDots && !m.mainTexture) glBindTexture(GL_TEXTURE_2D, gpu.shadowTexture);
    // Ribbons and squares may show either winding to the camera, so both sides are drawn.
    glDisable(GL_CULL_FACE);
    // The vertex array is bound first because it records the index buffer binding made below.
    glBindVertexArray(gpu.streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.streamVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.vertices.size() * sizeof(float)), s.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.streamIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(s.indices.size() * sizeof(uint32_t)), s.indices.data(),
                 GL_STREAM_DRAW);
    // The vertices are already in world space, but the mesh shader still multiplies by a model
    // matrix at locations 4 to 7. These constants supply the identity, one column each: c = 0
    // gives (1, 0, 0, 0).
    for (GLuint c = 0; c < 4; ++c) {
        Vec4 column(0);
        column[int(c)] = 1;
        glVertexAttrib4fv(4 + c, &column[0]);
    }
    glDrawElements(GL_TRIANGLES, GLsizei(s.indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

// A trail is a ribbon through its points, turned to face the camera, narrowing and fading with age.
void drawTrails(const Camera& camera, FrameStats& stats, bool gl) {
    Vec3 eye = camera.transform().position();
    for (TrailRenderer* t : renderRegistry().trails) {
        if (!t->enabled || t->points.size() < 2 || !drawnBy(t->object(), camera) || !liveInScene(t->object())) continue;
        Stream s;
        // Each neighbouring pair of points makes one quad, so n points give n - 1.
        for (size_t i = 0; i + 1 < t->points.size(); ++i) {
            const auto& a = t->points[i];
            const auto& b = t->points[i + 1];
            // The floor on time avoids dividing by zero. With time 0.3, an age of 0.15 gives 0.5,
            // and widths 0.05 to 0 then give a half-width of 0.0125.
            float ka = math::clamp01(a.age / std::max(t->time, 1e-4f)),
                  kb = math::clamp01(b.age / std::max(t->time, 1e-4f));
            Vec3 dir = b.position - a.position;
            // Perpendicular to both the segment and the line to the eye, which turns the ribbon's
            // flat side to the camera.
            Vec3 side = math::normalized(glm::cross(dir, eye - a.position));
            float wa = math::lerp(t->startWidth, t->endWidth, ka) * 0.5f;
            float wb = math::lerp(t->startWidth, t->endWidth, kb) * 0.5f;
            Vec3 corners[4] = {a.position - side * wa, a.position + side * wa, b.position + side * wb,
                               b.position - side * wb};
            // One colour per segment, from the mean age of its ends, whereas the width tapers
            // within the segment.
            Color c = Color::lerp(t->startColor, t->endColor, (ka + kb) * 0.5f);
            s.quad(corners, c, kQuadUv);
        }
        Material m = t->material ? *t->material : Material{};
        if (!t->material) m.shader = Shader::Transparent;
        drawStream(s, m, stats, gl);
    }
}

void drawParticles(const Camera& camera, FrameStats& stats, bool gl) {
    // All squares share the camera's axes, so they lie parallel to its view plane.
    Vec3 right = camera.transform().right(), up = camera.transform().up();
    for (ParticleSystem* p : renderRegistry().particles) {
        if (p->particles.empty() || !drawnBy(p->object(), camera) || !liveInScene(p->object())) continue;
        Stream s;
        for (const auto& q : p->particles) {
            // Halfway through its life k is 0.5, so sizes 0.1 to 0 give a half-size h of 0.025.
            float k = math::clamp01(q.age / std::max(q.lifetime, 1e-4f));
            float h = math::lerp(p->startSize, p->endSize, k) * 0.5f;
            Vec3 corners[4] = {q.position - right * h - up * h, q.position + right * h - up * h,
                               q.position + right * h + up * h, q.position - right * h + up * h};
            s.quad(corners, Color::lerp(p->startColor, p->endColor, k), kQuadUv);
        }
        Material m;
        m.shader = Shader::Transparent;
        m.mainTexture = p->texture;
        // Each system is one draw call; the last argument asks for soft dots when it has no
        // texture.
        drawStream(s, m, stats, gl, true);
    }
}

}  // namespace eng::render
