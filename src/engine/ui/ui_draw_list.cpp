/*
 * Turns shapes in screen pixels into batches of triangles and draws them with one GL program. The
 * setters choose the texture, clip area and depth for the shapes that follow; quad() and
 * triangle() build corners from that state, and polygon() cuts them and appends the result to the
 * newest batch. flush() uploads the vertices together, issues a draw call per batch and empties
 * the list. Textures and atlases are uploaded when they are chosen, so setTexture() and setAtlas()
 * already need a current GL context.
 */
#include "engine/ui/ui_draw_list.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/render/gl_program.h"
#include "engine/render/render.h"
#include "engine/ui/font_face.h"

namespace eng::ui {

namespace {

// Maps pixels to clip space: on a screen 1920 wide, x = 480 gives 480 / 1920 * 2 - 1 = -0.5. Depth
// passes through unchanged because w is 1.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.xy / uScreen * 2.0 - 1.0, aPos.z, 1.0);
}
)";

// A glyph atlas has one channel, so with uCoverage set its red value becomes the alpha and the
// vertex colour supplies the rest.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uCoverage;
out vec4 outColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    outColor = vColor * (uCoverage ? vec4(1.0, 1.0, 1.0, t.r) : t);
}
)";

struct Gl {
    GLuint program = 0, vao = 0, vbo = 0, white = 0;
    GLint screen = -1, coverage = -1, sampler = -1;
};

Gl gMade;  // made in the current GL context, forgotten with it

// Builds the shared GL objects on first use. A program of 0 means not made yet, the state
// releaseDrawListGpu() restores.
Gl& gl() {
    if (gMade.program == 0) {
        Gl made;
        made.program = render::linkProgram(kVertexShader, kFragmentShader);
        made.screen = glGetUniformLocation(made.program, "uScreen");
        made.coverage = glGetUniformLocation(made.program, "uCoverage");
        made.sampler = glGetUniformLocation(made.program, "uTexture");
        glGenVertexArrays(1, &made.vao);
        glGenBuffers(1, &made.vbo);
        glBindVertexArray(made.vao);
        glBindBuffer(GL_ARRAY_BUFFER, made.vbo);
        glEnableVertexAttribArray(0);
        // The attributes follow UiVertex float by float: position at 0, uv after 3 floats, colour
        // after 5. Reordering that struct means changing these offsets too.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(5 * sizeof(float)));
        glBindVertexArray(0);
        // Multiplying by a white texel leaves the vertex colour as it is, so plain shapes need no
        // shader of their own.
        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &made.white);
        glBindTexture(GL_TEXTURE_2D, made.white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // GL's default minifying filter expects mipmaps; a texture with a single level would be
        // incomplete under it.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        gMade = made;
    }
    return gMade;
}

void linearClamped() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Textures are RGBA rows from the top; uploaded once, and again when their pixels change.
GLuint textureId(Texture& t) {
    if (t.gpuId != 0 && !t.dirty) return t.gpuId;
    if (t.gpuId == 0) {
        GLuint id = 0;
        glGenTextures(1, &id);
        t.gpuId = id;
    }
    glBindTexture(GL_TEXTURE_2D, t.gpuId);
    // glTexImage2D reads width * height * 4 bytes, so a shorter pixel array must not reach it.
    if (t.pixels().size() >= size_t(t.width()) * size_t(t.height()) * 4 && t.width() > 0)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.pixels().data());
    linearClamped();
    t.uploaded();
    return t.gpuId;
}

GLuint atlasId(Atlas& a) {
    if (a.gpuId != 0 && a.gpuSize == a.size && !a.changed()) return a.gpuId;
    if (a.gpuId == 0) {
        GLuint id = 0;
        glGenTextures(1, &id);
        a.gpuId = id;
    }
    glBindTexture(GL_TEXTURE_2D, a.gpuId);
    // Rows hold one byte per texel, and the default alignment of 4 would skip bytes after any row
    // whose length is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A new size needs new storage, so the whole atlas goes up; otherwise the changed rectangle is
    // enough.
    if (a.gpuSize != a.size) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, a.size, a.size, 0, GL_RED, GL_UNSIGNED_BYTE, a.coverage.data());
        linearClamped();
        a.gpuSize = a.size;
        a.uploadedPixels += size_t(a.size) * size_t(a.size);
    } else {
        // Only the rectangle around the glyphs added since the last upload, read out of the atlas's rows.
        const int w = a.changedX1 - a.changedX0, h = a.changedY1 - a.changedY0;
        // The row length makes GL step by full atlas rows while reading a narrower rectangle. In
        // an atlas 1024 wide, a rectangle at (10, 20) starts at byte 20 * 1024 + 10 = 20490.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, a.size);
        glTexSubImage2D(GL_TEXTURE_2D, 0, a.changedX0, a.changedY0, w, h, GL_RED, GL_UNSIGNED_BYTE,
                        &a.coverage[size_t(a.changedY0) * size_t(a.size) + size_t(a.changedX0)]);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        a.uploadedPixels += size_t(w) * size_t(h);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    a.clearChanged();
    return a.gpuId;
}

}  // namespace

// Needs the old context still current for the deletes. Ids held by textures and atlases are not
// touched here.
void releaseDrawListGpu() {
    if (gMade.program == 0) return;
    glDeleteProgram(gMade.program);
    glDeleteVertexArrays(1, &gMade.vao);
    glDeleteBuffers(1, &gMade.vbo);
    glDeleteTextures(1, &gMade.white);
    gMade = Gl{};
}

void DrawList::begin() {
    if (!batches_.empty()) {
        // Only the last batch may be extended: joining an earlier one with the same texture would
        // change which shape is drawn on top.
        Batch& last = batches_.back();
        if (last.texture == texture_ && last.coverage == coverage_) return;
    }
    batches_.push_back(Batch{texture_, coverage_, vertices_.size(), 0});
}

void DrawList::setTexture(Texture* t) {
    texture_ = t ? textureId(*t) : gl().white;
    coverage_ = false;
}

void DrawList::setAtlas(Atlas& a) {
    texture_ = atlasId(a);
    coverage_ = true;
}

void DrawList::setClip(const ClipArea& clip) {
    clip_ = clip;
}

namespace {

UiVertex between(const UiVertex& a, const UiVertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.u, b.u), mix(a.v, b.v),
            mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

bool allInside(const std::vector<UiVertex>& polygon, const ClipArea& clip) {
    for (const UiVertex& v : polygon)
        if (!clip.contains(Vec2(v.x, v.y))) return false;
    return true;
}

}  // namespace

void DrawList::polygon(std::vector<UiVertex>& corners) {
    if (clip_.isEmpty()) return;
    if (!clip_.isWhole() && !allInside(corners, clip_)) {
        // Cut by each edge of the area in turn, carrying texture and colour along the cut.
        const std::vector<Vec2>& edge = clip_.corners();
        // After each edge the polygon is smaller or equal, and the next edge cuts what is left.
        // Fewer than three corners means nothing remains.
        for (size_t e = 0; e < edge.size() && corners.size() >= 3; ++e) {
            const Vec2 a = edge[e], b = edge[(e + 1) % edge.size()];
            std::vector<UiVertex> kept;
            for (size_t i = 0; i < corners.size(); ++i) {
                const UiVertex& p = corners[i];
                const UiVertex& q = corners[(i + 1) % corners.size()];
                const float dp = insideOf(a, b, Vec2(p.x, p.y)), dq = insideOf(a, b, Vec2(q.x, q.y));
                if (dp >= 0) kept.push_back(p);
                // A side that crosses the edge gains a corner at the crossing. With dp = 3 and dq
                // = -1, t is 3 / 4; the signs differ here, so the divisor cannot be zero.
                if ((dp >= 0) != (dq >= 0)) kept.push_back(between(p, q, dp / (dp - dq)));
            }
            corners = std::move(kept);
        }
    }
    if (corners.size() < 3) return;
    // Called after the cut, so a shape clipped away entirely leaves no empty batch.
    begin();
    // The fan shares corner 0: four corners give 6 vertices, and a quad cut to five corners gives
    // 9.
    for (size_t i = 1; i + 1 < corners.size(); ++i)
        for (const UiVertex* v : {&corners[0], &corners[i], &corners[i + 1]}) vertices_.push_back(*v);
    batches_.back().count += (corners.size() - 2) * 3;
}

void DrawList::quad(const Vec2 (&p)[4], const Vec2 (&uv)[4], const Color& c) {
    if (c.a <= 0) return;
    corners_.clear();
    for (int i = 0; i < 4; ++i) corners_.push_back({p[i].x, p[i].y, depth_, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a});
    polygon(corners_);
}

void DrawList::triangle(const Vec2 (&p)[3], const Vec2 (&uv)[3], const Color& c) {
    if (c.a <= 0) return;
    corners_.clear();
    for (int i = 0; i < 3; ++i) corners_.push_back({p[i].x, p[i].y, depth_, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a});
    polygon(corners_);
}

// The chosen texture, clip and depth stay in force for the next shapes.
void DrawList::clear() {
    vertices_.clear();
    batches_.clear();
}

void DrawList::flush(bool depthTest, FrameStats* stats) {
    if (vertices_.empty()) return;
    Gl& g = gl();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glUseProgram(g.program);
    glUniform2f(g.screen, float(viewport[2]), float(viewport[3]));
    glUniform1i(g.sampler, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(UiVertex)), vertices_.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's alpha builds up: 0.5 drawn over 0.5 gives
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Quad corners run clockwise, which GL treats as back faces by default.
    glDisable(GL_CULL_FACE);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so later shapes of one canvas cover earlier ones at the same depth.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
    } else {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }
    for (const Batch& b : batches_) {
        if (b.count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glUniform1i(g.coverage, b.coverage ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
        if (stats) {
            ++stats->drawCalls;
            stats->triangles += int(b.count / 3);
        }
    }
    // The depth mask also governs glClear, so leaving it off would stop a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    clear();
}

}  // namespace eng::ui
