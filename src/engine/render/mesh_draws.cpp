// Drawing mesh parts with the one mesh program: the camera's matrices and the scene's light once per
// camera, a material's uniforms and blending when it changes, and runs of identical parts as one
// instanced draw.

#include <GLES3/gl3.h>

#include "engine/animation/animation_registry.h"
#include "engine/render/gpu.h"
#include "engine/render/render_registry.h"

namespace eng::render {

namespace {

// Sends the camera, the scene's light and materials to the mesh program and draws lists of items
// with it. useMeshProgram has to run before drawItems, because it makes the program current and
// drawItems, through applyMaterial, sets uniforms on whichever program is current. Uniform
// locations and the instance buffer come from the shared gpu state. With no usable light the
// defaults below stand, and their black sun adds nothing.
struct SunAndFog {
    Vec3 sunDirection{0.4f, -0.8f, 0.45f};
    Vec3 sunColor{0, 0, 0};
};

SunAndFog sceneLight() {
    SunAndFog s;
    // The first enabled light that is live in the scene wins and later ones are ignored. Intensity
    // is folded into the color: (1, 0.5, 0) at intensity 2 is sent as (2, 1, 0).
    for (Light* l : renderRegistry().lights) {
        if (!l->enabled || !liveInScene(l->object())) continue;
        s.sunDirection = l->transform().forward();
        s.sunColor = Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
        break;
    }
    return s;
}

// The results must match the values the mesh program tests. A Shader value without a case here is
// drawn as mode 1.
int modeOf(Shader s) {
    switch (s) {
        case Shader::Lit:
        case Shader::Transparent:
            return 0;
        case Shader::Additive:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

void useMeshProgram(const Camera& camera, const Mat4& viewProjection) {
    const SunAndFog light = sceneLight();
    auto& m = gpu.mesh;
    glUseProgram(m.id);
    glUniformMatrix4fv(m.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    Mat4 view = camera.viewMatrix();
    glUniformMatrix4fv(m.view, 1, GL_FALSE, &view[0][0]);
    glUniform1i(m.texture, 0);
    glUniform3fv(m.sunDirection, 1, &light.sunDirection[0]);
    glUniform3fv(m.sunColor, 1, &light.sunColor[0]);
    const Color& sky = RenderSettings::ambientSky;
    const Color& ground = RenderSettings::ambientGround;
    glUniform3f(m.skyLight, sky.r, sky.g, sky.b);
    glUniform3f(m.groundLight, ground.r, ground.g, ground.b);
    const Color& fog = RenderSettings::fogColor;
    glUniform3f(m.fogColor, fog.r, fog.g, fog.b);
    glUniform3f(m.fog, RenderSettings::fogStart, RenderSettings::fogEnd, RenderSettings::fog ? 1.0f : 0.0f);
}

void applyMaterial(const Material& m) {
    auto& p = gpu.mesh;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureOf(m.mainTexture));
    glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform3f(p.emission, m.emission.r, m.emission.g, m.emission.b);
    glUniform4f(p.uvTransform, m.tiling.x, m.tiling.y, m.offset.x, m.offset.y);
    glUniform1i(p.mode, modeOf(m.shader));
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    if (m.shader == Shader::Additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Joins neighbours only, so the order of items is kept: with group set, parts A, A, B, A make
// three draws of 2, 1 and 1 instances. With gl false nothing is sent to the GPU, but the stats are
// still counted.
void drawItems(const std::vector<Item>& items, bool group, FrameStats& stats, bool gl) {
    std::vector<Mat4> instances;
    // Null at the start of each call, so state left by an earlier call is not relied on.
    const Material* current = nullptr;
    for (size_t i = 0; i < items.size();) {
        const Item& first = items[i];
        size_t end = i + 1;
        instances.assign(1, first.world);
        if (group && !first.skinned)
            while (end < items.size() && !items[end].skinned && items[end].mesh == first.mesh &&
                   items[end].subMesh == first.subMesh && items[end].material == first.material)
                instances.push_back(items[end++].world);
        const Mesh& mesh = *first.mesh;
        uint32_t offset = 0, count = uint32_t(mesh.indices.size());
        if (size_t(first.subMesh) < mesh.subMeshes.size()) {
            offset = mesh.subMeshes[size_t(first.subMesh)].first;
            count = mesh.subMeshes[size_t(first.subMesh)].count;
        }
        stats.drawCalls += 1;
        stats.triangles += int(count / 3) * int(instances.size());
        if (gl && count > 0) {
            if (first.material != current) {
                applyMaterial(*first.material);
                current = first.material;
            }
            GLuint vao = first.skinned ? skinnedVao(*static_cast<const SkinnedMeshRenderer*>(first.renderer))
                                       : (upload(*first.mesh), first.mesh->vao);
            // Bound after skinnedVao or upload has run, so it does not matter which array buffer
            // those leave bound.
            glBindBuffer(GL_ARRAY_BUFFER, gpu.instanceVbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Mat4)), instances.data(),
                         GL_STREAM_DRAW);
            glBindVertexArray(vao);
            // The offset is in bytes, not indices: a sub-mesh starting at index 300 begins at byte
            // 1200.
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(size_t(offset) * sizeof(uint32_t)),
                                    GLsizei(instances.size()));
        }
        i = end;
    }
    glBindVertexArray(0);
}

}  // namespace eng::render
