#pragma once
// The mission map held by the game view: reports the highest unlocked level and takes cleared levels.

class MapAPI {
public:
    int getUnlockedLevel();
};
