// The surprise runner's animation state, written by the hero's rules and by the runner itself.

#include "robbers/surprise_ai_player.h"

void KRX_SurpriseAIplayer::setSurprisePlayerAction(int action) {
    if (surpriseAIAnimator) surpriseAIAnimator->setInteger(ANIMATOR_VALUE, action);
}
