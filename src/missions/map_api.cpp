#include "missions/map_api.h"

// Filled by the missions code: the map's unlock progress (a new player has level 0 unlocked).
int MapAPI::getUnlockedLevel() {
    return 0;
}
