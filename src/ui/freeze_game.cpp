// Freezing a run in place, as the pause does but without its popup: the bring-back demonstration holds
// the run still until the player taps.

#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/surprise_ai_player.h"
#include "streets/anim_states_cntrler.h"
#include "ui/game_view.h"

namespace {

// A frozen animator keeps its pose and stops advancing.
void holdStill(eng::Animator* animator, bool frozen) {
    if (animator) animator->enabled = !frozen;
}

}  // namespace

void KRX_GameView::freezeGame(bool flag) {
    if (!pHero) return;
    KRX_Hero::bPauseButton = flag;
    if (flag) pHero->bCanResume = false;
    holdStill(KRX_AnimStatesCntrler::HeroAnimator, flag);
    if (pHero->isAIplayerAvailable && KRX_AIPlayer::pAIPlayerAnimController)
        holdStill(KRX_AIPlayer::pAIPlayerAnimController->AIHeroAnimator, flag);
    if (pHero->isSurpriseAiAvailable) holdStill(KRX_SurpriseAIplayer::surpriseAIAnimator, flag);
    pHero->isPausedSounds(flag);
}
