#pragma once
// Scenes: JSON files of root objects, listed by index in "Scenes/index" (resource path). Loading one
// replaces every root object that was not kept across scenes.

#include <string>
#include <string_view>
#include <vector>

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
    friend class SceneLoading;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace eng

namespace eng {

// The scene's waypoint paths: objects carrying a WaypointPath component, whose children (in order) are the
// waypoints. The registry lists them in scene order; count and read by position, or look up by name.
class WaypointPath : public Component {
public:
    std::vector<Transform*> waypoints() const;  // the object's children, in order
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "WaypointPath"; }
};

class PathRegistry {
public:
    static int count();
    static WaypointPath* at(int position);
    // Every path in registry order. The scene is walked once and again only after its tree changes.
    static std::vector<WaypointPath*> all();
    static WaypointPath* find(std::string_view name);
};

}  // namespace eng
