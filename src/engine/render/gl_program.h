#pragma once
// Inside the engine: a GL program made from GLSL ES 3.00 sources, for the renderer and the canvases. A
// source that does not compile or a program that does not link is an engine error with the driver's log.

#include <cstdint>

namespace eng::render {

uint32_t linkProgram(const char* vertex, const char* fragment);

}  // namespace eng::render
