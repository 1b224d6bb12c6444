#include "core/hero.h"

// Filled by the missions code: the kind of a map level (0 until the level table is built).
int KRX_Hero::getMissionModeInfo(int) {
    return 0;
}
