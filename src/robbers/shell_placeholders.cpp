// Filled by the robbers code: switching the played hero. Here only so that the
// screen shell links; remove this file when the character selection lands.

#include "core/hero.h"

int KRX_Hero::charDisplayMapping(int i) {
    return Character_DisplayOrder[i];
}
void KRX_Hero::changeCharacter(int) {}
