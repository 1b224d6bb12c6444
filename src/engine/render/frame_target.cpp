// The frame's target: with the quality level's samples above 0 each frame is drawn into a multisampled
// target of the window's size and resolved into the window at its end. Where the driver cannot resolve
// into the window, frames are drawn without.

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gpu.h"

namespace eng::render {

namespace {

// A multisampled target resolves only into a window of the same colour format.
GLenum windowColorFormat() {
    // The size queries read the bound framebuffer, so the window has to be bound first. It stays
    // bound on return.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A failed query leaves its variable untouched, so these starting values then lead to GL_RGB8.
    GLint red = 8, green = 8, blue = 8, alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE, &green);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE, &blue);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    if (red == 5 && green == 6 && blue == 5) return GL_RGB565;
    return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

void releaseMultisampled() {
    auto& m = gpu.multisampled;
    if (m.framebuffer) glDeleteFramebuffers(1, &m.framebuffer);
    if (m.color) glDeleteRenderbuffers(1, &m.color);
    if (m.depth) glDeleteRenderbuffers(1, &m.depth);
    // Zeroes the names and sizes so that the next bind builds anew, but carries the unusable mark
    // over; otherwise a failing driver would be tried again each frame.
    m = Gpu::Multisampled{.unusable = m.unusable};
}

bool bindFrameTarget(int width, int height) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // The driver's limit caps the setting: 8 samples asked for with a limit of 4 gives 4.
    const int samples = std::min(Quality::samples(), int(most));
    auto& m = gpu.multisampled;
    if (samples <= 0 || width <= 0 || height <= 0 || m.unusable) {
        if (m.framebuffer) releaseMultisampled();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return false;
    }
    // Storage is fixed in size and sample count, so a resized window or a new quality level
    // rebuilds all three objects.
    if (!m.framebuffer || m.width != width || m.height != height || m.samples != samples) {
        releaseMultisampled();
        // Asked before the new framebuffer is bound, because the query itself binds the window.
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
            // Marked before the release, which preserves the mark, so later frames go straight to
            // the window.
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

// Call only after bindFrameTarget() returned true in the same frame, once everything is drawn.
// Afterwards the window is bound.
void resolveFrameTarget() {
    const auto& m = gpu.multisampled;
    // The scissor test also clips blits, so a rectangle left on would cut the copied picture.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Drains errors left by earlier calls, so that the check below judges the blit alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    // OpenGL ES 3 requires equal source and destination rectangles when resolving samples. Only
    // colour is copied; the window's depth is left as it was.
    glBlitFramebuffer(0, 0, m.width, m.height, 0, 0, m.width, m.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    const bool resolved = glGetError() == GL_NO_ERROR;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!resolved) {
        warn("anti-aliasing is off: the driver cannot resolve multisampled frames into this window");
        gpu.multisampled.unusable = true;
        releaseMultisampled();
    }
}

}  // namespace eng::render
