// Filled by the robbers and characters code: the robber's set-up and relay, the surprise runner, and the
// see-through look. Here only so that the run loop and the hand-over link; remove this file when the
// robbers and the characters land.

#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/surprise_ai_player.h"

void KRX_AIPlayer::describe(eng::Describer<KRX_AIPlayer>&) {}
void KRX_AIPlayer::init(int, int) {}
void KRX_AIPlayer::init_AiPlayerDatas(int, int) {}
void KRX_AIPlayer::init_AiplayerComponents() {}
ENG_REGISTER(KRX_AIPlayer)

void KRX_AIPlayerAnimStateCtrl::describe(eng::Describer<KRX_AIPlayerAnimStateCtrl>&) {}
void KRX_AIPlayerAnimStateCtrl::EndOfAnimCheck(int) {}
ENG_REGISTER(KRX_AIPlayerAnimStateCtrl)

void KRX_SurpriseAIplayer::describe(eng::Describer<KRX_SurpriseAIplayer>&) {}
void KRX_SurpriseAIplayer::EndOfAnimCheck(int) {}
ENG_REGISTER(KRX_SurpriseAIplayer)

void KRX_Hero::ReducingPlayerAlphaWhileUsingUseKey(bool) {}
