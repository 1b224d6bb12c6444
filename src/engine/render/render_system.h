#pragma once
// Inside the engine: the renderer's entry points, which the frame loop reaches through its hooks and
// tests may call directly with a GL context of their own current.

#include "engine/app.h"

namespace eng::render {

// Draws every enabled camera, by depth, into the current framebuffer's viewport (the game's screen);
// without a GL context it still culls and counts, so the budget can be checked headless.
void drawFrame(FrameStats& stats);
// Ages trails and particles by dt game seconds.
void simulateEffects(float dt);
// Frees the GL objects (before the context goes away).
void releaseGpu();

}  // namespace eng::render
