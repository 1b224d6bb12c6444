// Filled by the run code: the magnet and smoke effects of the powers. Here only so that the hero
// controller's start-up links; remove this file when the powers land.

#include "core/hero.h"

void KRX_Hero::splPowers_Instantiation() {}
