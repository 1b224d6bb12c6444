// Filled by the run code: the failure stop, the end gate, the level-up after a catch and the throw's
// release. Here only so that the hero's street motion and animation tracker link; remove this file when
// the run rules land.

#include "core/hero.h"

void KRX_Hero::GameOver_AnimationSelection(int) {}
void KRX_Hero::createEndingWall() {}
void KRX_Hero::Game_LevelUp() {}
void KRX_Hero::Throw_pickedObjects() {}
