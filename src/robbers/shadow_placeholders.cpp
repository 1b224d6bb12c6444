// Filled by the character code: the shadow projectors of the hero and of the robber. Here only so that
// the robber's set-up links; remove this file when the shadows land.

#include "core/hero.h"

void KRX_Hero::shadowprojectorCreation(bool) {}
