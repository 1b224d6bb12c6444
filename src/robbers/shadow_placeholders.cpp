// Filled by the character code: the shadow projectors of the hero and of the robber, and the hero's
// see-through look. Here only so that the robber's set-up and the run rules link; remove this file when
// the shadows and transparency land.

#include "core/hero.h"

void KRX_Hero::shadowprojectorCreation(bool) {}
void KRX_Hero::ReducingPlayerAlphaWhileUsingUseKey(bool) {}
