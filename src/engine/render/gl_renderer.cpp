// The forward renderer on OpenGL ES 3. Per camera, by depth: clear (or sky), opaque meshes grouped by
// material and mesh into instanced draws, blob shadows, then transparent and additive meshes, trails and
// particles from back to front. Culling by layer mask and view frustum keeps the frame in its budget.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "engine/animation/animation_registry.h"
#include "engine/platform/input_feed.h"
#include "engine/render/mesh.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_system.h"
#include "engine/render/shaders.h"
#include "engine/systems.h"
#include "engine/ui/canvas_draw.h"

namespace eng {

// Marks what some camera drew, for Renderer::isVisible().
class RenderSystem {
public:
    static void setVisible(Renderer& r, bool visible) { r.visible_ = visible; }
};

namespace {

constexpr int kShadowTextureSize = 64;
constexpr float kShadowLift = 0.01f;  // above the ground it lies on, against z-fighting
constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

enum class Pass { Opaque, Blended };

struct MeshProgram {
    GLuint id = 0;
    GLint viewProjection, view, uvTransform, texture, color, emission, mode, sunDirection, sunColor, skyLight,
        groundLight, fogColor, fog;
};
struct SkyProgram {
    GLuint id = 0;
    GLint inverseViewProjection, zenith, horizon;
};

// What the GL side holds between frames.
struct Gpu {
    bool ready = false;
    bool failed = false;
    MeshProgram mesh;
    SkyProgram sky;
    GLuint skyVao = 0;
    GLuint instanceVbo = 0;
    GLuint streamVao = 0, streamVbo = 0, streamIbo = 0;
    GLuint whiteTexture = 0, shadowTexture = 0;
    struct Skin {
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint64_t frame = 0;
    };
    std::unordered_map<const Renderer*, Skin> skins;
    uint64_t frame = 0;
    // Anti-aliasing: the frame is drawn into a multisampled target and resolved into the window, so a
    // change of quality level takes effect at the next frame.
    struct Multisampled {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0, samples = 0;
        bool unusable = false;  // the driver cannot resolve into the window: drawn without
    } multisampled;
};
Gpu gpu;

// One mesh part to draw, and what it is drawn with.
struct Item {
    const Renderer* renderer;
    Mesh* mesh;
    int subMesh;
    Material* material;
    Mat4 world;
    float distance;
    bool skinned;
};

Material& fallbackMaterial() {
    static Material m;
    return m;
}

// --- GL set-up ----------------------------------------------------------------------------------------

GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        failf("a drawing program does not compile: {}", log);
    }
    return s;
}

GLuint link(const char* vertex, const char* fragment) {
    GLuint p = glCreateProgram();
    GLuint v = compile(GL_VERTEX_SHADER, vertex), f = compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        failf("a drawing program does not link: {}", log);
    }
    return p;
}

GLuint makeTexture(int w, int h, const uint8_t* rgba, bool mipmaps) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return t;
}

// A soft dark disc: full at the centre, fading to nothing at the rim.
std::vector<uint8_t> shadowDisc() {
    std::vector<uint8_t> px(size_t(kShadowTextureSize * kShadowTextureSize * 4));
    for (int y = 0; y < kShadowTextureSize; ++y)
        for (int x = 0; x < kShadowTextureSize; ++x) {
            float dx = (float(x) + 0.5f) / kShadowTextureSize * 2 - 1,
                  dy = (float(y) + 0.5f) / kShadowTextureSize * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = math::clamp01(1 - r);
            size_t i = size_t(y * kShadowTextureSize + x) * 4;
            px[i] = px[i + 1] = px[i + 2] = 255;
            px[i + 3] = uint8_t(std::lround(a * a * (3 - 2 * a) * 255));
        }
    return px;
}

void bindMeshAttributes(GLuint vbo) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += size_t(sizes[a]) * sizeof(float);
    }
}

void bindInstanceAttributes() {
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instanceVbo);
    for (GLuint c = 0; c < 4; ++c) {
        glEnableVertexAttribArray(4 + c);
        glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4), reinterpret_cast<void*>(c * sizeof(Vec4)));
        glVertexAttribDivisor(4 + c, 1);
    }
}

bool setUp() {
    if (gpu.ready) return true;
    if (gpu.failed || !SDL_GL_GetCurrentContext()) return false;
    auto& m = gpu.mesh;
    m.id = link(shaders::kMeshVertex, shaders::kMeshFragment);
    auto u = [&](const char* n) { return glGetUniformLocation(m.id, n); };
    m.viewProjection = u("uViewProjection");
    m.view = u("uView");
    m.uvTransform = u("uUvTransform");
    m.texture = u("uTexture");
    m.color = u("uColor");
    m.emission = u("uEmission");
    m.mode = u("uMode");
    m.sunDirection = u("uSunDirection");
    m.sunColor = u("uSunColor");
    m.skyLight = u("uSkyLight");
    m.groundLight = u("uGroundLight");
    m.fogColor = u("uFogColor");
    m.fog = u("uFog");
    gpu.sky.id = link(shaders::kSkyVertex, shaders::kSkyFragment);
    gpu.sky.inverseViewProjection = glGetUniformLocation(gpu.sky.id, "uInverseViewProjection");
    gpu.sky.zenith = glGetUniformLocation(gpu.sky.id, "uZenith");
    gpu.sky.horizon = glGetUniformLocation(gpu.sky.id, "uHorizon");
    glGenVertexArrays(1, &gpu.skyVao);
    glGenBuffers(1, &gpu.instanceVbo);
    glGenVertexArrays(1, &gpu.streamVao);
    glGenBuffers(1, &gpu.streamVbo);
    glGenBuffers(1, &gpu.streamIbo);
    glBindVertexArray(gpu.streamVao);
    bindMeshAttributes(gpu.streamVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.streamIbo);
    glBindVertexArray(0);
    const uint8_t white[4] = {255, 255, 255, 255};
    gpu.whiteTexture = makeTexture(1, 1, white, false);
    auto disc = shadowDisc();
    gpu.shadowTexture = makeTexture(kShadowTextureSize, kShadowTextureSize, disc.data(), false);
    gpu.ready = true;
    return true;
}

// --- The frame's target ----------------------------------------------------------------------------------

void releaseMultisampled() {
    auto& m = gpu.multisampled;
    if (m.framebuffer) glDeleteFramebuffers(1, &m.framebuffer);
    if (m.color) glDeleteRenderbuffers(1, &m.color);
    if (m.depth) glDeleteRenderbuffers(1, &m.depth);
    m = Gpu::Multisampled{.unusable = m.unusable};
}

// A multisampled target resolves only into a window of the same colour format.
GLenum windowColorFormat() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint red = 8, green = 8, blue = 8, alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE, &green);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, &blue);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    if (red == 5 && green == 6 && blue == 5) return GL_RGB565;
    return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

// Binds what this frame is drawn into: a target with the quality level's samples (as many as the driver
// has), or the window itself without anti-aliasing. True when the frame must be resolved at its end.
bool bindFrameTarget(int width, int height) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    const int samples = std::min(Quality::samples(), int(most));
    auto& m = gpu.multisampled;
    if (samples <= 0 || width <= 0 || height <= 0 || m.unusable) {
        if (m.framebuffer) releaseMultisampled();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    if (!m.framebuffer || m.width != width || m.height != height || m.samples != samples) {
        releaseMultisampled();
        const GLenum format = windowColorFormat();
        glGenFramebuffers(1, &m.framebuffer);
        glGenRenderbuffers(1, &m.color);
        glGenRenderbuffers(1, &m.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, m.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, m.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m.color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            m.unusable = true;
            releaseMultisampled();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
        m.width = width;
        m.height = height;
        m.samples = samples;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m.framebuffer);
    return true;
}

void resolveFrameTarget() {
    const auto& m = gpu.multisampled;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    while (glGetError() != GL_NO_ERROR) {
    }
    glBlitFramebuffer(0, 0, m.width, m.height, 0, 0, m.width, m.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    const bool resolved = glGetError() == GL_NO_ERROR;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!resolved) {
        warn("anti-aliasing is off: the driver cannot resolve multisampled frames into this window");
        gpu.multisampled.unusable = true;
        releaseMultisampled();
    }
}

// --- Uploads ------------------------------------------------------------------------------------------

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
    if (skin.frame == gpu.frame) return skin.vao;
    skin.frame = gpu.frame;
    std::vector<Mat4> joints(r.bones.size(), r.transform().localToWorld());
    for (size_t j = 0; j < r.bones.size() && j < mesh.inverseBindMatrices.size(); ++j)
        if (Object* b = r.bones[j].get()) joints[j] = b->transform().localToWorld() * mesh.inverseBindMatrices[j];
    std::vector<Vec3> pos(mesh.positions.size()), nor(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Mat4 m(0);
        const auto& ji = mesh.joints[i];
        const Vec4& w = mesh.weights[i];
        for (int k = 0; k < 4; ++k)
            if (w[k] > 0 && ji[size_t(k)] < joints.size()) m += joints[ji[size_t(k)]] * w[k];
        pos[i] = Vec3(m * Vec4(mesh.positions[i], 1));
        nor[i] = Vec3(m * Vec4(i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 1, 0), 0));
    }
    auto data = interleave(mesh, &pos, &nor);
    glBindBuffer(GL_ARRAY_BUFFER, skin.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
    return skin.vao;
}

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

// --- Culling ------------------------------------------------------------------------------------------

struct Frustum {
    Vec4 planes[6];
    explicit Frustum(const Mat4& m) {
        Mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
    }
    bool overlaps(const Renderer::Bounds& b) const {
        Vec3 half = b.size * 0.5f;
        for (const Vec4& p : planes) {
            float reach = half.x * std::abs(p.x) + half.y * std::abs(p.y) + half.z * std::abs(p.z);
            if (glm::dot(Vec3(p), b.center) + p.w < -reach) return false;
        }
        return true;
    }
};

bool drawnBy(const Object& o, const Camera& camera) {
    return o.layer >= 0 && o.layer < 32 && (camera.cullingMask & (1u << unsigned(o.layer))) != 0;
}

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
        Mat4 world = skinned ? Mat4(1) : r->transform().localToWorld();
        float distance = glm::length(b.center - eye);
        size_t parts = std::max<size_t>(mesh->subMeshes.size(), 1);
        for (size_t s = 0; s < parts; ++s) {
            Material* m =
                r->sharedMaterials.empty() ? nullptr : r->sharedMaterials[std::min(s, r->sharedMaterials.size() - 1)];
            if (!m) m = &fallbackMaterial();
            if (m->shader == Shader::Sky || m->shader == Shader::Ui) continue;
            Item item{r, mesh, int(s), m, world, distance, skinned};
            (blended(*m) ? blend : opaque).push_back(item);
        }
    }
}

// --- Drawing ------------------------------------------------------------------------------------------

struct SunAndFog {
    Vec3 sunDirection{0.4f, -0.8f, 0.45f};
    Vec3 sunColor{0, 0, 0};
};

SunAndFog sceneLight() {
    SunAndFog s;
    for (Light* l : renderRegistry().lights) {
        if (!l->enabled || !liveInScene(l->object())) continue;
        s.sunDirection = l->transform().forward();
        s.sunColor = Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
        break;
    }
    return s;
}

void useMeshProgram(const Camera& camera, const Mat4& viewProjection, const SunAndFog& light) {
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

void drawItems(const std::vector<Item>& items, bool group, FrameStats& stats, bool gl) {
    std::vector<Mat4> instances;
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
            glBindBuffer(GL_ARRAY_BUFFER, gpu.instanceVbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Mat4)), instances.data(),
                         GL_STREAM_DRAW);
            glBindVertexArray(vao);
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(size_t(offset) * sizeof(uint32_t)),
                                    GLsizei(instances.size()));
        }
        i = end;
    }
    glBindVertexArray(0);
}

// Triangles made this frame (shadows, trails, particles), drawn with an identity model matrix.
struct Stream {
    std::vector<float> vertices;
    std::vector<uint32_t> indices;
    void quad(const Vec3 corners[4], Color c, const Vec2 uvs[4]) {
        uint32_t base = uint32_t(vertices.size() / kFloatsPerVertex);
        for (int k = 0; k < 4; ++k) {
            const float row[kFloatsPerVertex] = {corners[k].x, corners[k].y, corners[k].z, 0,   1,   0,
                                                 uvs[k].x,     uvs[k].y,     c.r,          c.g, c.b, c.a};
            vertices.insert(vertices.end(), row, row + kFloatsPerVertex);
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    bool empty() const { return indices.empty(); }
};

// Without a texture of their own, particles are soft round dots.
void drawStream(const Stream& s, const Material& m, FrameStats& stats, bool gl, bool softDots = false) {
    if (s.empty()) return;
    stats.drawCalls += 1;
    stats.triangles += int(s.indices.size() / 3);
    if (!gl) return;
    applyMaterial(m);
    if (softDots && !m.mainTexture) glBindTexture(GL_TEXTURE_2D, gpu.shadowTexture);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(gpu.streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.streamVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(s.vertices.size() * sizeof(float)), s.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.streamIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(s.indices.size() * sizeof(uint32_t)), s.indices.data(),
                 GL_STREAM_DRAW);
    for (GLuint c = 0; c < 4; ++c) {
        Vec4 column(0);
        column[int(c)] = 1;
        glVertexAttrib4fv(4 + c, &column[0]);
    }
    glDrawElements(GL_TRIANGLES, GLsizei(s.indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

const Vec2 kQuadUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

struct GroundHit {
    Vec3 point{0}, normal{0, 1, 0};
    float distance = 0;
};

// The nearest drawn surface straight below a point, among plain meshes not on the skipped layers and not
// part of the caster itself. Meshes are tested triangle by triangle in their own frame.
std::optional<GroundHit> groundBelow(Vec3 from, float reach, uint32_t skipLayers, const Object& caster) {
    std::optional<GroundHit> best;
    for (Renderer* r : renderRegistry().renderers) {
        auto* plain = dynamic_cast<MeshRenderer*>(r);
        if (!plain || !plain->enabled || !plain->mesh || !liveInScene(r->object())) continue;
        const Object& o = r->object();
        if (o.layer >= 0 && o.layer < 32 && (skipLayers & (1u << unsigned(o.layer)))) continue;
        bool own = false;
        for (const Object* p = &o; p && !own; p = p->parent()) own = p == &caster;
        if (own) continue;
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
            Vec3 p = glm::cross(dir, e2);
            float det = glm::dot(e1, p);
            if (std::abs(det) < 1e-12f) continue;
            Vec3 s = origin - a;
            float u = glm::dot(s, p) / det;
            if (u < 0 || u > 1) continue;
            Vec3 q = glm::cross(s, e1);
            float v = glm::dot(dir, q) / det;
            if (v < 0 || u + v > 1) continue;
            float along = glm::dot(e2, q) / det;
            if (along < 0) continue;
            Vec3 point = Vec3(toWorld * Vec4(origin + dir * along, 1));
            float distance = from.y - point.y;
            if (distance > reach || (best && distance >= best->distance)) continue;
            Vec3 n = math::normalized(Vec3(glm::transpose(toLocal) * Vec4(glm::cross(e1, e2), 0)));
            if (n.y < 0) n = -n;
            best = GroundHit{point, n == Vec3(0) ? Vec3(0, 1, 0) : n, distance};
        }
    }
    return best;
}

// Each shadow looks straight down for the nearest surface not on its ignored layers, and lies there,
// fading as its caster rises towards farDistance.
void drawShadows(const Camera& camera, FrameStats& stats, bool gl) {
    Stream s;
    for (BlobShadow* b : renderRegistry().shadows) {
        if (!b->enabled || !drawnBy(b->object(), camera) || !liveInScene(b->object())) continue;
        Vec3 from = b->transform().position() + Vec3(0, 0.05f, 0);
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

// A trail is a ribbon through its points, turned to face the camera, narrowing and fading with age.
void drawTrails(const Camera& camera, FrameStats& stats, bool gl) {
    Vec3 eye = camera.transform().position();
    for (TrailRenderer* t : renderRegistry().trails) {
        if (!t->enabled || t->points.size() < 2 || !drawnBy(t->object(), camera) || !liveInScene(t->object())) continue;
        Stream s;
        for (size_t i = 0; i + 1 < t->points.size(); ++i) {
            const auto& a = t->points[i];
            const auto& b = t->points[i + 1];
            float ka = math::clamp01(a.age / std::max(t->time, 1e-4f)),
                  kb = math::clamp01(b.age / std::max(t->time, 1e-4f));
            Vec3 dir = b.position - a.position;
            Vec3 side = math::normalized(glm::cross(dir, eye - a.position));
            float wa = math::lerp(t->startWidth, t->endWidth, ka) * 0.5f;
            float wb = math::lerp(t->startWidth, t->endWidth, kb) * 0.5f;
            Vec3 corners[4] = {a.position - side * wa, a.position + side * wa, b.position + side * wb,
                               b.position - side * wb};
            Color c = Color::lerp(t->startColor, t->endColor, (ka + kb) * 0.5f);
            s.quad(corners, c, kQuadUv);
        }
        Material m = t->material ? *t->material : Material{};
        if (!t->material) m.shader = Shader::Transparent;
        drawStream(s, m, stats, gl);
    }
}

void drawParticles(const Camera& camera, FrameStats& stats, bool gl) {
    Vec3 right = camera.transform().right(), up = camera.transform().up();
    for (ParticleSystem* p : renderRegistry().particles) {
        if (p->particles.empty() || !drawnBy(p->object(), camera) || !liveInScene(p->object())) continue;
        Stream s;
        for (const auto& q : p->particles) {
            float k = math::clamp01(q.age / std::max(q.lifetime, 1e-4f));
            float h = math::lerp(p->startSize, p->endSize, k) * 0.5f;
            Vec3 corners[4] = {q.position - right * h - up * h, q.position + right * h - up * h,
                               q.position + right * h + up * h, q.position - right * h + up * h};
            s.quad(corners, Color::lerp(p->startColor, p->endColor, k), kQuadUv);
        }
        Material m;
        m.shader = Shader::Transparent;
        m.mainTexture = p->texture;
        drawStream(s, m, stats, gl, true);
    }
}

void drawSky(const Camera& camera, FrameStats& stats, bool gl) {
    const Material* sky = RenderSettings::sky;
    stats.drawCalls += 1;
    stats.triangles += 1;
    if (!gl) return;
    Color horizon = sky->emission.a > 0 ? sky->emission : RenderSettings::fogColor;
    Mat4 inverse = glm::inverse(camera.projectionMatrix() * camera.viewMatrix());
    glUseProgram(gpu.sky.id);
    glUniformMatrix4fv(gpu.sky.inverseViewProjection, 1, GL_FALSE, &inverse[0][0]);
    glUniform3f(gpu.sky.zenith, sky->color.r, sky->color.g, sky->color.b);
    glUniform3f(gpu.sky.horizon, horizon.r, horizon.g, horizon.b);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glBindVertexArray(gpu.skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

// Depth is cleared together with the stencil, which nothing draws with: the software driver clears a
// depth-and-stencil buffer in one fill, but depth alone by reading and rewriting every sample.
constexpr GLbitfield kDepthClear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

void clearFor(const Camera& camera, FrameStats& stats, bool gl) {
    bool sky = camera.clear == ClearMode::Sky && RenderSettings::sky;
    if (gl) {
        glDepthMask(GL_TRUE);
        const Color& bg = camera.background;
        switch (camera.clear) {
            case ClearMode::Sky:
            case ClearMode::SolidColor:
                glClearColor(bg.r, bg.g, bg.b, bg.a);
                glClear(GL_COLOR_BUFFER_BIT | kDepthClear);
                break;
            case ClearMode::DepthOnly:
                glClear(kDepthClear);
                break;
            case ClearMode::Nothing:
                break;
        }
    }
    if (sky) drawSky(camera, stats, gl);
}

void drawCamera(const Camera& camera, int screenX, int screenY, FrameStats& stats, bool gl) {
    PixelRect p = pixelViewport(camera);
    if (p.width <= 0 || p.height <= 0) return;
    if (gl) {
        glViewport(screenX + p.x, screenY + p.y, p.width, p.height);
        glScissor(screenX + p.x, screenY + p.y, p.width, p.height);
        glEnable(GL_SCISSOR_TEST);
    }
    clearFor(camera, stats, gl);
    Mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    std::vector<Item> opaque, blend;
    collect(camera, Frustum(viewProjection), opaque, blend);
    // Opaque by material, then mesh, so identical parts sit together and go as one instanced draw.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.subMesh < b.subMesh;
    });
    std::stable_sort(blend.begin(), blend.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
    if (gl) {
        useMeshProgram(camera, viewProjection, sceneLight());
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glFrontFace(GL_CCW);
        glCullFace(GL_BACK);
    }
    drawItems(opaque, true, stats, gl);
    if (gl) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -1);
    }
    drawShadows(camera, stats, gl);
    if (gl) glDisable(GL_POLYGON_OFFSET_FILL);
    drawItems(blend, false, stats, gl);
    drawTrails(camera, stats, gl);
    drawParticles(camera, stats, gl);
    if (gl) ui::drawCameraCanvases(camera, stats);  // depth-tested against what this camera drew
    if (gl) {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_CULL_FACE);
    }
}

}  // namespace

namespace render {

void drawFrame(FrameStats& stats) {
    bool gl = setUp();
    auto& reg = renderRegistry();
    // The game's letterboxed area of the window; the bars around it stay black.
    const ScreenArea& area = screenArea();
    reg.screenWidth = area.width;
    reg.screenHeight = area.height;
    const bool resolve = gl && bindFrameTarget(area.windowWidth, area.windowHeight);
    if (gl) {
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, area.windowWidth, area.windowHeight);
        if (area.width != area.windowWidth || area.height != area.windowHeight) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }
    ++gpu.frame;
    for (Renderer* r : reg.renderers) RenderSystem::setVisible(*r, false);
    std::vector<Camera*> cameras;
    for (Camera* c : reg.cameras)
        if (c->enabled && liveInScene(c->object()) && !c->object().isPendingDestroy()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* c : cameras) drawCamera(*c, area.x, area.y, stats, gl);
    if (gl) glViewport(area.x, area.y, area.width, area.height);
    if (gl) ui::drawOverlays(stats);
    if (resolve) resolveFrameTarget();
}

void simulateEffects(float dt) {
    auto& reg = renderRegistry();
    for (TrailRenderer* t : reg.trails)
        if (liveInScene(t->object())) t->simulate(dt);
    for (ParticleSystem* p : reg.particles)
        if (liveInScene(p->object())) p->simulate(dt);
}

void releaseGpu() {
    if (!gpu.ready) return;
    releaseMultisampled();
    for (auto& [r, skin] : gpu.skins) {
        glDeleteVertexArrays(1, &skin.vao);
        glDeleteBuffers(1, &skin.vbo);
        glDeleteBuffers(1, &skin.ibo);
    }
    gpu = Gpu{};
}

}  // namespace render

namespace {

const bool registered = [] {
    renderRegistry().forget = forgetRenderer;
    systems::Hooks hooks;
    hooks.name = "render";
    hooks.init = [](const AppConfig& config) {
        if (config.width > 0 && config.height > 0) {
            renderRegistry().screenWidth = config.width;
            renderRegistry().screenHeight = config.height;
        }
        return true;
    };
    hooks.animate = [](float dt) { render::simulateEffects(dt); };
    hooks.draw = [](FrameStats& stats) { render::drawFrame(stats); };
    hooks.shutdown = [] { render::releaseGpu(); };
    systems::add(std::move(hooks));
    return true;
}();

}  // namespace

}  // namespace eng
