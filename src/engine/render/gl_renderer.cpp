// The forward renderer on OpenGL ES 3. Per camera, by depth: clear (or sky), opaque meshes grouped by
// material and mesh into instanced draws, blob shadows, then transparent and additive meshes, trails and
// particles from back to front. Culling by layer mask and view frustum keeps the frame in its budget.
// This file is the frame and its cameras; gpu.h names the files that hold each step.

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/animation/animation_registry.h"
#include "engine/platform/input_feed.h"
#include "engine/render/gpu.h"
#include "engine/render/render_registry.h"
#include "engine/render/render_system.h"
#include "engine/systems.h"
#include "engine/ui/canvas_draw.h"
#include "engine/ui/ui_draw_list.h"

namespace eng::render {

Gpu gpu;

namespace {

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
    buildDrawLists(camera, viewProjection, opaque, blend);
    if (gl) {
        useMeshProgram(camera, viewProjection);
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
    ui::releaseDrawListGpu();
    if (!gpu.ready) return;
    releaseMultisampled();
    for (auto& [r, skin] : gpu.skins) {
        glDeleteVertexArrays(1, &skin.vao);
        glDeleteBuffers(1, &skin.vbo);
        glDeleteBuffers(1, &skin.ibo);
    }
    gpu = Gpu{};
}

}  // namespace eng::render

namespace eng {
namespace {

const bool registered = [] {
    renderRegistry().forget = render::forgetRenderer;
    systems::Hooks hooks;
    hooks.name = "render";
    hooks.init = [](const AppConfig& config) {
        // The size asked for, or the registry's own until a frame is drawn: the same at every start.
        const bool sized = config.width > 0 && config.height > 0;
        renderRegistry().screenWidth = sized ? config.width : RenderRegistry::kStartWidth;
        renderRegistry().screenHeight = sized ? config.height : RenderRegistry::kStartHeight;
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
