#pragma once
// The main camera on the mission map: it travels the map's path above the level buttons, glides towards
// the current level when the map opens and follows vertical drags.

class MapLevelCamMove {
public:
    static inline bool bMapScreenStartAnim = false;

    void setCameraStartPos();  // on entering the map
    void checkLateUpdate();    // each frame on the map, after every other step
};
