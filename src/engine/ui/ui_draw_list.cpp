#include "engine/ui/ui_draw_list.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/render/render.h"
#include "engine/ui/font_face.h"

namespace eng::ui {

namespace {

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

GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        failf("canvas drawing: shader does not compile: {}", log);
    }
    return s;
}

Gl& gl() {
    static Gl g = [] {
        Gl made;
        made.program = glCreateProgram();
        glAttachShader(made.program, compile(GL_VERTEX_SHADER, kVertexShader));
        glAttachShader(made.program, compile(GL_FRAGMENT_SHADER, kFragmentShader));
        glLinkProgram(made.program);
        made.screen = glGetUniformLocation(made.program, "uScreen");
        made.coverage = glGetUniformLocation(made.program, "uCoverage");
        made.sampler = glGetUniformLocation(made.program, "uTexture");
        glGenVertexArrays(1, &made.vao);
        glGenBuffers(1, &made.vbo);
        glBindVertexArray(made.vao);
        glBindBuffer(GL_ARRAY_BUFFER, made.vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(5 * sizeof(float)));
        glBindVertexArray(0);
        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &made.white);
        glBindTexture(GL_TEXTURE_2D, made.white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        return made;
    }();
    return g;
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
    if (t.pixels().size() >= size_t(t.width()) * size_t(t.height()) * 4 && t.width() > 0)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     t.pixels().data());
    linearClamped();
    t.dirty = false;
    return t.gpuId;
}

GLuint atlasId(Atlas& a) {
    if (a.gpuId != 0 && !a.dirty) return a.gpuId;
    if (a.gpuId == 0) {
        GLuint id = 0;
        glGenTextures(1, &id);
        a.gpuId = id;
    }
    glBindTexture(GL_TEXTURE_2D, a.gpuId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, a.size, a.size, 0, GL_RED, GL_UNSIGNED_BYTE, a.coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    linearClamped();
    a.dirty = false;
    return a.gpuId;
}

}  // namespace

void DrawList::begin() {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture_ && last.coverage == coverage_ && last.clip == clip_) return;
    }
    batches_.push_back(Batch{texture_, coverage_, clip_, vertices_.size(), 0});
}

void DrawList::setTexture(Texture* t) {
    texture_ = t ? textureId(*t) : gl().white;
    coverage_ = false;
}

void DrawList::setAtlas(Atlas& a) {
    texture_ = atlasId(a);
    coverage_ = true;
}

void DrawList::setClip(const Rect& clip) {
    clip_ = clip;
}

void DrawList::quad(const Vec2 (&p)[4], const Vec2 (&uv)[4], const Color& c) {
    if (c.a <= 0) return;
    begin();
    constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) vertices_.push_back({p[i].x, p[i].y, depth_, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a});
    batches_.back().count += 6;
}

void DrawList::triangle(const Vec2 (&p)[3], const Vec2 (&uv)[3], const Color& c) {
    if (c.a <= 0) return;
    begin();
    for (int i = 0; i < 3; ++i) vertices_.push_back({p[i].x, p[i].y, depth_, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a});
    batches_.back().count += 3;
}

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
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
    } else {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& b : batches_) {
        if (b.count == 0 || b.clip.width <= 0 || b.clip.height <= 0) continue;
        const GLint x = viewport[0] + GLint(std::floor(b.clip.x)), y = viewport[1] + GLint(std::floor(b.clip.y));
        glScissor(x, y, GLsizei(std::ceil(std::min(b.clip.width, 1e6f))),
                  GLsizei(std::ceil(std::min(b.clip.height, 1e6f))));
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glUniform1i(g.coverage, b.coverage ? 1 : 0);
        glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
        if (stats) {
            ++stats->drawCalls;
            stats->triangles += int(b.count / 3);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    clear();
}

}  // namespace eng::ui
