#pragma once
// For the drawing tests: an offscreen GLES 3 context of a given size, pixel reads from it, and a few
// shapes built in code (a unit cube, a flat square) with their own materials.

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/input_feed.h"
#include "engine/render/render_system.h"

namespace rendertest {

struct OffscreenGl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int width, height;

    OffscreenGl(int w, int h) : width(w), height(h) {
        eng::setGameAspect(w, h);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window) context = SDL_GL_CreateContext(window);
        if (context) glViewport(0, 0, w, h);
    }
    ~OffscreenGl() {
        eng::render::releaseGpu();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    bool ready() const { return context != nullptr; }
    // Pixel (x, y) counted from the bottom left, as RGBA 0..255.
    std::array<int, 4> pixel(int x, int y) const {
        uint8_t p[4] = {0, 0, 0, 0};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2], p[3]};
    }
    eng::FrameStats draw() const {
        eng::FrameStats stats;
        eng::render::drawFrame(stats);
        glFinish();
        return stats;
    }
};

// A cube of side 1 around its origin, fronts outwards, with normals per face.
inline std::unique_ptr<eng::Mesh> cube() {
    auto m = std::make_unique<eng::Mesh>();
    m->name = "Cube";
    const eng::Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& n : normals) {
        eng::Vec3 u = std::abs(n.y) > 0.5f ? eng::Vec3(1, 0, 0) : eng::Vec3(0, 1, 0);
        eng::Vec3 v = glm::cross(n, u);
        uint32_t base = uint32_t(m->positions.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            m->positions.push_back(n * 0.5f + u * (0.5f * c[0]) + v * (0.5f * c[1]));
            m->normals.push_back(n);
        }
        // Counter-clockwise seen from outside in the left-handed frame.
        m->indices.insert(m->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    m->subMeshes.push_back({0, uint32_t(m->indices.size())});
    m->recalculateBounds();
    return m;
}

// A flat square of the given side on the xz plane, facing up.
inline std::unique_ptr<eng::Mesh> square(float side) {
    auto m = std::make_unique<eng::Mesh>();
    m->name = "Square";
    float h = side * 0.5f;
    m->positions = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    m->normals.assign(4, eng::Vec3(0, 1, 0));
    m->indices = {0, 1, 2, 0, 2, 3};
    m->subMeshes.push_back({0, 6});
    m->recalculateBounds();
    return m;
}

inline std::unique_ptr<eng::Material> material(eng::Color c, eng::Shader s = eng::Shader::Unlit) {
    auto m = std::make_unique<eng::Material>();
    m->color = c;
    m->shader = s;
    return m;
}

inline eng::Object* place(eng::Mesh& mesh, eng::Material& mat, eng::Vec3 at, int layer = 0) {
    eng::Object* o = eng::Object::create(mesh.name);
    o->layer = layer;
    o->transform().setLocalPosition(at);
    auto* r = o->add<eng::MeshRenderer>();
    r->mesh = &mesh;
    r->sharedMaterials = {&mat};
    return o;
}

// A camera at the given place looking along +z, clearing to a plain colour.
inline eng::Camera* lookingForward(eng::Vec3 at, eng::Color background = {0, 0, 1, 1}) {
    eng::Object* o = eng::Object::create("Camera");
    o->transform().setLocalPosition(at);
    auto* c = o->add<eng::Camera>();
    c->clear = eng::ClearMode::SolidColor;
    c->background = background;
    c->farClip = 50;
    return c;
}

inline bool near(std::array<int, 4> p, int r, int g, int b, int tolerance = 12) {
    return std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
}

}  // namespace rendertest
