// Filled by the run code: the level-up after a catch. Here only so that the hero's animation tracker
// links; remove this file when the catch rules land.

#include "core/hero.h"

void KRX_Hero::Game_LevelUp() {}
