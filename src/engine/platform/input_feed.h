#pragma once
// Inside the engine: the app's side of input.h and of Screen. The app queues events as they come and
// applies them at the start of each frame; it also tells where the game's letterboxed area lies.

#include "engine/core.h"

namespace eng {

namespace inputfeed {
void beginFrame(float frameSeconds);
void reset();
}  // namespace inputfeed

// The game keeps its aspect; the window around it shows bars.
struct ScreenArea {
    int x = 0, y = 0;  // offset of the game's area in the window, pixels from the bottom left
    int width = 640, height = 960;
    int windowWidth = 640, windowHeight = 960;
    float aspect = 2.0f / 3.0f;  // width over height, from the first window size
};
const ScreenArea& screenArea();
// Sets the game's aspect from the first size; later sizes letterbox that aspect.
void setGameAspect(int width, int height);
void setWindowSize(int width, int height);
void setScreenDpi(float dpi);
// A window pixel (origin top left) in the game's pixels (origin bottom left).
Vec2 windowToGame(float x, float y);

}  // namespace eng
