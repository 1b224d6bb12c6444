#pragma once
// The back key acts on release, and only once a frame: the screen or popup drawn on top takes it. Every
// screen polls the key while it shows, so without this one release would close a popup and the screen
// beneath it in the same frame (the nickname over settings, the shop over a result screen).

#include "engine/engine.h"

namespace screens {

class BackKey {
public:
    // True in the frame the back key was released, when canvas is the topmost shown canvas that takes
    // the key and nothing took this release yet; the release then counts as taken.
    static bool takenBy(const eng::Object& canvas);
    // The topmost shown canvas that takes the key (toasts and the loading card never do), or nullptr.
    static const eng::Object* topmost();
    // Marks this frame's release as taken by code that does not ask takenBy (for the shell's own keys).
    static void markTaken();

    static inline long takenInFrame = -1;  // the frame whose release was taken
};

}  // namespace screens
