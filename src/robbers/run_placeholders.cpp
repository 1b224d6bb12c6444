// Filled by the robbers code: the surprise runner's behaviour and its clip events. Here only so that the
// run loop and the surprise runner's set-up link; remove this file when the surprise runner lands.

#include "robbers/surprise_ai_player.h"

void KRX_SurpriseAIplayer::describe(eng::Describer<KRX_SurpriseAIplayer>&) {}
void KRX_SurpriseAIplayer::EndOfAnimCheck(int) {}
ENG_REGISTER(KRX_SurpriseAIplayer)
