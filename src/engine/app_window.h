#pragma once
// Inside the engine: the SDL window and OpenGL ES context behind the app, and its events.

#include <cstdint>
#include <vector>

#include "engine/app.h"

namespace eng::window {

// Opens a window (or an offscreen surface) with an OpenGL ES 3 context. Without a window and without
// drawing it opens nothing and succeeds. False after printing one line naming the cause.
bool open(const AppConfig& config);
void close();
bool hasGl();
// Turns window, mouse, touch and key events into input and background changes. In the background it
// sleeps until an event comes, so the game uses no processor while away.
void pumpEvents(bool inBackground);
void finishFrame();  // presents what was drawn
bool closeRequested();
// The window size for a desktop with this usable area: portrait 2:3, as large as fits with a margin,
// never under 320 x 480.
void fitDesktop(int usableWidth, int usableHeight, int& width, int& height);
// The game's shape (width over height) in a window of this size: the window's own, as a phone's screen
// fills it, from the narrowest portrait phone (9:21) to a tablet's 3:4. A window outside that range shows the
// nearest of them, with bars.
float gameAspectIn(int width, int height);
// The game's area of the last drawn frame as RGBA rows from the top.
std::vector<uint8_t> readPixels(int& width, int& height);

}  // namespace eng::window
