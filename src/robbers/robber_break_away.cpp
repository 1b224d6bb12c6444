// The two robber-side calls the run rules make: the robber's break-away when the hero slows down, and
// the surprise runner's animation state.

#include "robbers/ai_player.h"
#include "robbers/surprise_ai_player.h"

void KRX_AIPlayer::setDissconnectSpdCalc() {
    bRobberDisconnect = true;
    bRobberHighSpd = true;
    fRobberHighSpdStrtTime = static_cast<float>(eng::Time::time());
}

void KRX_SurpriseAIplayer::setSurprisePlayerAction(int action) {
    if (surpriseAIAnimator) surpriseAIAnimator->setInteger(ANIMATOR_VALUE, action);
}
