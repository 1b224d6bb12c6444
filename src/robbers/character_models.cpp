// The bystander and hero models made by the hero controller's start-up.

#include "core/hero.h"
#include "ui/game_view.h"

// Filled by the robbers code: the ten bystander models.
void KRX_Hero::Surprise_CharInstantiation() {}

// The game view is attached to "Player" first (its creation makes every canvas) and started at once.
// Filled further by the robbers code: the hero materials and models.
void KRX_Hero::HeroCharInstantiation() {
    if (!object().get<KRX_GameView>()) object().add<KRX_GameView>()->_Start();
}
