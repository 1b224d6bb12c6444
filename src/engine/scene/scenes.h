#pragma once
// Scenes: JSON files of root objects, listed by index in "Scenes/index" (resource path). Loading one
// replaces every root object that was not kept across scenes.

#include <string>

#include "engine/scene/object.h"

namespace eng {

class SceneLoad;

class Scenes {
public:
    // Starts loading the scene at that index; it is built over the next frames and replaces the current
    // scene in the frame after progress reached 1. The returned handle stays valid until then.
    static SceneLoad* loadAsync(int index);
    // Loads at once (start-up, tests).
    static void load(int index);
    static int currentIndex();
    // Time in game seconds since the current scene was loaded.
    static double timeSinceLoad();
};

class SceneLoad {
public:
    float progress() const { return progress_; }  // 0..1
    bool isDone() const { return done_; }

private:
    friend class World;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace eng
