#pragma once
// Inside the render folder: what the renderer's files share. The GL objects kept between frames, the
// vertex layout, the parts a camera draws and the triangles made each frame. GL names are held as the
// plain integers they are, so only the .cpp files include GL.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/app.h"
#include "engine/render/mesh.h"
#include "engine/render/render.h"

namespace eng {

// Marks what some camera drew, for Renderer::isVisible().
class RenderSystem {
public:
    static void setVisible(Renderer& r, bool visible) { r.visible_ = visible; }
};

namespace render {

inline constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

struct MeshProgram {
    uint32_t id = 0;
    int viewProjection, view, uvTransform, texture, color, emission, mode, sunDirection, sunColor, skyLight,
        groundLight, fogColor, fog;
};
struct SkyProgram {
    uint32_t id = 0;
    int inverseViewProjection, zenith, horizon;
};

// What the GL side holds between frames.
struct Gpu {
    bool ready = false;
    bool failed = false;
    MeshProgram mesh;
    SkyProgram sky;
    uint32_t skyVao = 0;
    uint32_t instanceVbo = 0;
    uint32_t streamVao = 0, streamVbo = 0, streamIbo = 0;
    uint32_t whiteTexture = 0, shadowTexture = 0;
    struct Skin {
        uint32_t vao = 0, vbo = 0, ibo = 0;
        uint64_t frame = 0;
    };
    std::unordered_map<const Renderer*, Skin> skins;
    uint64_t frame = 0;
    // Anti-aliasing: the frame is drawn into a multisampled target and resolved into the window, so a
    // change of quality level takes effect at the next frame.
    struct Multisampled {
        uint32_t framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0, samples = 0;
        bool unusable = false;  // the driver cannot resolve into the window: drawn without
    } multisampled;
};
extern Gpu gpu;

// --- Set-up (gpu_setup.cpp) ---------------------------------------------------------------------------

// Compiles the programs and makes the fixed buffers and textures once; false without a GL context.
bool setUp();
uint32_t makeTexture(int w, int h, const uint8_t* rgba, bool mipmaps);
// The vertex layout of kFloatsPerVertex floats, at attribute locations 0..3.
void bindMeshAttributes(uint32_t vbo);
// The per-instance model matrix, at attribute locations 4..7.
void bindInstanceAttributes();

// --- The frame's target (frame_target.cpp) -----------------------------------------------------------

// Binds what this frame is drawn into: a target with the quality level's samples (as many as the driver
// has), or the window itself without anti-aliasing. True when the frame must be resolved at its end.
bool bindFrameTarget(int width, int height);
void resolveFrameTarget();
void releaseMultisampled();

// --- Uploads (gpu_uploads.cpp) -----------------------------------------------------------------------

// Sends a mesh's vertices and triangles to the GPU when they changed since the last upload.
void upload(Mesh& mesh);
// The texture's GL name, uploaded when new or changed; white for none.
uint32_t textureOf(Texture* t);
// The skinned renderer's vertex array, its vertices placed in world space once a frame.
uint32_t skinnedVao(const SkinnedMeshRenderer& r);
// Frees a renderer's own buffers when it goes away.
void forgetRenderer(const Renderer* r);

// --- What a camera draws (draw_list.cpp) -------------------------------------------------------------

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

inline bool drawnBy(const Object& o, const Camera& camera) {
    return o.layer >= 0 && o.layer < 32 && (camera.cullingMask & (1u << unsigned(o.layer))) != 0;
}

// The mesh parts inside the camera's view, marked visible: the opaque ones by material and mesh, so that
// identical parts sit together and go as one instanced draw; the blended ones from back to front.
void buildDrawLists(const Camera& camera, const Mat4& viewProjection, std::vector<Item>& opaque,
                    std::vector<Item>& blend);

// --- Mesh draws (mesh_draws.cpp) ---------------------------------------------------------------------

// The mesh program with the camera's matrices, the scene's sun, ambient light and fog.
void useMeshProgram(const Camera& camera, const Mat4& viewProjection);
void applyMaterial(const Material& m);
// Draws the items in order; with `group`, runs of the same mesh part and material go as one instanced draw.
void drawItems(const std::vector<Item>& items, bool group, FrameStats& stats, bool gl);

// --- Triangles made each frame (stream_draws.cpp, blob_shadows.cpp) ----------------------------------

inline const Vec2 kQuadUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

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
void drawStream(const Stream& s, const Material& m, FrameStats& stats, bool gl, bool softDots = false);
void drawShadows(const Camera& camera, FrameStats& stats, bool gl);
void drawTrails(const Camera& camera, FrameStats& stats, bool gl);
void drawParticles(const Camera& camera, FrameStats& stats, bool gl);

}  // namespace render
}  // namespace eng
