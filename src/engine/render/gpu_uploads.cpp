// Sending the GPU what it draws: mesh buffers (again whenever a mesh changes), textures, and skinned
// meshes, whose vertices are placed on the processor once a frame.

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/render/gpu.h"

namespace eng::render {

namespace {

// Builds rows in the layout bindMeshAttributes() describes. Positions set the vertex count; the
// optional arrays replace the mesh's own for skinning. Shorter arrays are filled up with an upward
// normal, zero uv and white.
std::vector<float> interleave(const Mesh& mesh, const std::vector<Vec3>* positions, const std::vector<Vec3>* normals) {
    const auto& pos = positions ? *positions : mesh.positions;
    const auto& nor = normals ? *normals : mesh.normals;
    std::vector<float> out(pos.size() * kFloatsPerVertex);
    for (size_t i = 0; i < pos.size(); ++i) {
        float* v = &out[i * kFloatsPerVertex];
        Vec3 n = i < nor.size() ? nor[i] : Vec3(0, 1, 0);
        Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color(1, 1, 1, 1);
        const float row[kFloatsPerVertex] = {pos[i].x, pos[i].y, pos[i].z, n.x, n.y, n.z,
                                             uv.x,     uv.y,     c.r,      c.g, c.b, c.a};
        std::copy(row, row + kFloatsPerVertex, v);
    }
    return out;
}

}  // namespace

// Needs setUp() to have run, for the instance buffer. The GL names are kept when the mesh changes,
// so the vertex array stays valid and only the contents are sent again.
void upload(Mesh& mesh) {
    if (mesh.vao && mesh.gpuVersion == mesh.version) return;
    if (!mesh.vao) {
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vbo);
        glGenBuffers(1, &mesh.ibo);
    }
    auto data = interleave(mesh, nullptr, nullptr);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    // Must come before bindInstanceAttributes(), which binds another buffer to GL_ARRAY_BUFFER.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    bindMeshAttributes(mesh.vbo);
    bindInstanceAttributes();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    mesh.gpuVersion = mesh.version;
}

GLuint textureOf(Texture* t) {
    if (!t || t->width() <= 0) return gpu.whiteTexture;
    if (!t->gpuId || t->dirty) {
        // A changed texture gets a new GL object, so the name returned earlier must not be kept
        // across changes.
        if (t->gpuId) glDeleteTextures(1, &t->gpuId);
        t->gpuId = makeTexture(t->width(), t->height(), t->pixels().data(), true);
        t->uploaded();
    }
    return t->gpuId;
}

// Skinning on the processor: each vertex follows its joints' current placement (bone world matrix times
// the inverse bind matrix), so the result is in world space. Done once a frame, whatever the cameras.
GLuint skinnedVao(const SkinnedMeshRenderer& r) {
    Mesh& mesh = *r.mesh;
    // Keyed by address, so forgetRenderer() has to remove the entry before another renderer can
    // take the same address.
    Gpu::Skin& skin = gpu.skins[&r];
    if (!skin.vao) {
        glGenVertexArrays(1, &skin.vao);
        glGenBuffers(1, &skin.vbo);
        glGenBuffers(1, &skin.ibo);
        glBindVertexArray(skin.vao);
        bindMeshAttributes(skin.vbo);
        bindInstanceAttributes();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skin.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(),
                     GL_STATIC_DRAW);
        glBindVertexArray(0);
    }
    // drawFrame() raises the counter before any camera draws, so a new entry's 0 never matches and
    // further cameras reuse the first result.
    if (skin.frame == gpu.frame) return skin.vao;
    skin.frame = gpu.frame;
    // A joint without a bone or an inverse bind matrix keeps the renderer's own placement.
    std::vector<Mat4> joints(r.bones.size(), r.transform().localToWorld());
    for (size_t j = 0; j < r.bones.size() && j < mesh.inverseBindMatrices.size(); ++j)
        if (Object* b = r.bones[j].get()) joints[j] = b->transform().localToWorld() * mesh.inverseBindMatrices[j];
    std::vector<Vec3> pos(mesh.positions.size()), nor(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Mat4 m(0);
        const auto& ji = mesh.joints[i];
        const Vec4& w = mesh.weights[i];
        // Blends up to four joints by weight: 0.75 and 0.25 place the vertex three quarters of the
        // way towards the first joint's result. Indices beyond the bone list are skipped.
        for (int k = 0; k < 4; ++k)
            if (w[k] > 0 && ji[size_t(k)] < joints.size()) m += joints[ji[size_t(k)]] * w[k];
        pos[i] = Vec3(m * Vec4(mesh.positions[i], 1));
        // The fourth component 0 leaves out translation, which must not affect a direction.
        nor[i] = Vec3(m * Vec4(i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0), 0));
    }
    auto data = interleave(mesh, &pos, &nor);
    // GL_ARRAY_BUFFER is not part of a vertex array's state, so the data can be replaced without
    // binding skin.vao.
    glBindBuffer(GL_ARRAY_BUFFER, skin.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
    return skin.vao;
}

// A renderer that was never drawn skinned has no entry, and nothing happens. Without a current
// context the GL calls are left out, but the entry still goes.
void forgetRenderer(const Renderer* r) {
    auto it = gpu.skins.find(r);
    if (it == gpu.skins.end()) return;
    if (SDL_GL_GetCurrentContext()) {
        glDeleteVertexArrays(1, &it->second.vao);
        glDeleteBuffers(1, &it->second.vbo);
        glDeleteBuffers(1, &it->second.ibo);
    }
    gpu.skins.erase(it);
}

}  // namespace eng::render
