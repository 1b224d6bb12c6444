#pragma once
// The mission map held by the game view: reports the highest unlocked level and takes cleared levels.

#include <vector>

#include "engine/engine.h"

class MapAPI {
public:
    int getUnlockedLevel();
    // Records map level (1-based) as cleared: the next one unlocks.
    void insertLevelStarData(int level, int stars);
    // The map path's points; the home screen points the map's tutorial hand at point 1.
    std::vector<eng::Vec3> listVectorPos;
};
