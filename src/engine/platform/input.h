#pragma once
// Input as the game sees it. A finger or the mouse is one touch (tap count 1) with its position in pixels,
// origin at the bottom left. A press and a release within one frame are both seen. Keys act on release:
// keyUp() is true in the frame a key was released. Escape and the phone's back button are Key::Back.

#include <string>
#include <vector>

#include "engine/core.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};       // pixels, origin bottom left
    Vec2 deltaPosition{0};  // since the last frame
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class Key { Back, Left, Right, Up, Down, Space, Return, Backspace, Delete, Tab, Home, End };

class Input {
public:
    static int touchCount();
    static Touch touch(int index);
    static bool keyDown(Key k);  // pressed this frame
    static bool keyUp(Key k);    // released this frame
    static bool key(Key k);      // held
    static bool mouseButton(int button);
    static bool mouseButtonDown(int button);
    static bool mouseButtonUp(int button);
    static Vec2 mousePosition();     // pixels, origin bottom left
    static Vec2 mouseWheel();        // scroll this frame
    static std::string typedText();  // UTF-8 typed this frame
    static Vec3 acceleration();      // device tilt, in g; (0, 0, -1) lying flat; desktop: at rest
    // A page shown over the game (the host's) took this frame's press and release of the key.
    static void consumeKey(Key k);

    // --- Feeding input (the window, the scripted player, tests) ---
    // Queued events are applied at the start of the next frame, one press and one release per frame
    // at most per finger, so quick taps are never lost.
    static void pushTouch(TouchPhase phase, Vec2 pixelsBottomLeft, int fingerId = 0);
    static void pushKey(Key k, bool down);
    static void pushText(const std::string& utf8);
    static void pushWheel(Vec2 delta);
    static void setAcceleration(Vec3 g);
    static bool hasQueuedInput();
};

class Screen {
public:
    static int width();  // the game's screen in pixels (the letterboxed area of the window)
    static int height();
    static float dpi();
};

}  // namespace eng
