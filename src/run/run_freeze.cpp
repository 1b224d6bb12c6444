/*
 * Holds animators by clearing their enabled flag, or resets them for good when the run is left.
 * Both entry points visit the same characters, and reach the robber and the surprise runner only
 * while the hero's flags say they are there.
 */
#include "run/run_freeze.h"

#include "core/hero.h"
#include "robbers/ai_player.h"
#include "robbers/surprise_ai_player.h"
#include "streets/anim_states_cntrler.h"

namespace run_freeze {

namespace {
void freeze(eng::Animator* a, bool on) {
    if (a) a->enabled = !on;
}

void drop(eng::Animator* a) {
    if (!a) return;
    // The pause may have left the animator disabled, so a reset alone would keep it still; it is
    // enabled again as well.
    a->reset();
    a->enabled = true;
}
}  // namespace

void freezeCharacters(const KRX_Hero& hero, bool on) {
    freeze(KRX_AnimStatesCntrler::HeroAnimator.get(), on);
    if (hero.isAIplayerAvailable && KRX_AIPlayer::pAIPlayerAnimController) {
        freeze(KRX_AIPlayer::pAIPlayerAnimController->AIHeroAnimator.get(), on);
    }
    if (hero.isSurpriseAiAvailable) freeze(KRX_SurpriseAIplayer::surpriseAIAnimator.get(), on);
}

void dropRunClips(const KRX_Hero& hero) {
    drop(KRX_AnimStatesCntrler::HeroAnimator.get());
    if (hero.isAIplayerAvailable && KRX_AIPlayer::pAIPlayerAnimController) {
        drop(KRX_AIPlayer::pAIPlayerAnimController->AIHeroAnimator.get());
    }
    if (hero.isSurpriseAiAvailable) drop(KRX_SurpriseAIplayer::surpriseAIAnimator.get());
}

}  // namespace run_freeze
