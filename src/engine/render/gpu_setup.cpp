// The renderer's fixed GL side, made once on the first drawn frame: the mesh and sky programs, the vertex
// layouts, the stream buffers for triangles made each frame, and the plain white and soft shadow textures.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cmath>

#include "engine/render/gl_program.h"
#include "engine/render/gpu.h"
#include "engine/render/shaders.h"

namespace eng::render {

namespace {

constexpr int kShadowTextureSize = 64;

// A soft dark disc: full at the centre, fading to nothing at the rim.
std::vector<uint8_t> shadowDisc() {
    std::vector<uint8_t> px(size_t(kShadowTextureSize * kShadowTextureSize * 4));
    for (int y = 0; y < kShadowTextureSize; ++y)
        for (int x = 0; x < kShadowTextureSize; ++x) {
            // Maps texel centres to -1..1: x = 0 gives about -0.984 and x = 63 gives 0.984, so the
            // disc is symmetric.
            float dx = (float(x) + 0.5f) / kShadowTextureSize * 2 - 1,
                  dy = (float(y) + 0.5f) / kShadowTextureSize * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            // In the corners r exceeds 1, and the clamp keeps their alpha at 0.
            float a = math::clamp01(1 - r);
            size_t i = size_t(y * kShadowTextureSize + x) * 4;
            px[i] = px[i + 1] = px[i + 2] = 255;
            // A smoothstep curve, flat at both centre and rim so that no edge shows: a = 0.5 gives
            // 0.5 * 255 = 127.5, stored as 128. Only alpha carries the shape.
            px[i + 3] = uint8_t(std::lround(a * a * (3 - 2 * a) * 255));
        }
    return px;
}

}  // namespace

// The caller owns the returned name, and the texture stays bound. The mipmaps flag also picks the
// wrapping: repeat with them, clamp to the edge without.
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
        // GL's default minifying filter expects mipmaps; without this line a texture with a single
        // level would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return t;
}

// The layout is recorded in the vertex array bound at the time, so bind that first. The vbo stays
// bound to GL_ARRAY_BUFFER.
void bindMeshAttributes(GLuint vbo) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // These add up to kFloatsPerVertex and follow the order in which rows are written. The byte
    // offsets come out as 0, 12, 24 and 32 in a stride of 48.
    const int sizes[] = {3, 3, 2, 4};
    size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += size_t(sizes[a]) * sizeof(float);
    }
}

// A matrix attribute takes four locations, one per 16-byte column. The divisor of 1 advances it
// per instance instead of per vertex. This replaces the GL_ARRAY_BUFFER binding with the instance
// buffer, which setUp() must have made.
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
    // Without a context nothing is recorded, so a later call tries again.
    if (gpu.failed || !SDL_GL_GetCurrentContext()) return false;
    auto& m = gpu.mesh;
    m.id = linkProgram(shaders::kMeshVertex, shaders::kMeshFragment);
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
    gpu.sky.id = linkProgram(shaders::kSkyVertex, shaders::kSkyFragment);
    gpu.sky.inverseViewProjection = glGetUniformLocation(gpu.sky.id, "uInverseViewProjection");
    gpu.sky.zenith = glGetUniformLocation(gpu.sky.id, "uZenith");
    gpu.sky.horizon = glGetUniformLocation(gpu.sky.id, "uHorizon");
    // Has no attributes enabled: drawSky() draws three vertices without any buffer.
    glGenVertexArrays(1, &gpu.skyVao);
    glGenBuffers(1, &gpu.instanceVbo);
    glGenVertexArrays(1, &gpu.streamVao);
    glGenBuffers(1, &gpu.streamVbo);
    glGenBuffers(1, &gpu.streamIbo);
    glBindVertexArray(gpu.streamVao);
    bindMeshAttributes(gpu.streamVbo);
    // The index buffer binding is part of the vertex array, so it is made before the array is
    // unbound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.streamIbo);
    glBindVertexArray(0);
    const uint8_t white[4] = {255, 255, 255, 255};
    gpu.whiteTexture = makeTexture(1, 1, white, false);
    auto disc = shadowDisc();
    gpu.shadowTexture = makeTexture(kShadowTextureSize, kShadowTextureSize, disc.data(), false);
    // Set last, since releaseGpu() and later calls take it to mean that everything above exists.
    gpu.ready = true;
    return true;
}

}  // namespace eng::render
