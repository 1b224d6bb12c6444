/*
 * Turns a vertex and a fragment source into one linked GL program, which needs a current GL
 * context and whose name passes to the caller, with both stages going through one helper that
 * checks each before linking.
 */
#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

#include "engine/core.h"

namespace eng::render {

namespace {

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

}  // namespace

GLuint linkProgram(const char* vertex, const char* fragment) {
    GLuint p = glCreateProgram();
    GLuint v = compile(GL_VERTEX_SHADER, vertex), f = compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Deletion is only flagged here: GL keeps an attached shader until its program goes.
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

}  // namespace eng::render
