#pragma once
// The mission map held by the game view. So far it keeps the player's unlock progress: the highest map
// level that may be played and the map point the map opens on, both in the preference store.

#include <string>

class MapAPI {
public:
    static inline const std::string kUNLOCKLEVELPOINT = "unlocklevelpointkey";
    static inline const std::string kCurrentCameraPosIndex = "kcurrentcameraposindex";

    int nCurrentClickedBtnPosIdx = 0;

    int getUnlockedLevel();  // 1-based; 1 for a new player
    int getCurrentClickedBtnPosIdx();
    void setClickedPoint(int n);
    // Map level n is done: the next level becomes the current point, and is unlocked when n was the last.
    void levUnlockPoints(int n);
    void insertLevelStarData(int n, int stars = 0);
};
