// The bystander and hero models made by the hero controller's start-up.

#include "core/hero.h"

// Filled by the robbers code: the ten bystander models.
void KRX_Hero::Surprise_CharInstantiation() {}

// Filled by the robbers code: the hero materials and models, and the game view attached to "Player".
void KRX_Hero::HeroCharInstantiation() {}
