#pragma once
// The hero's animator and the current robber's state relay as the run's steps read and drive them;
// each does nothing while the animator or the robber is missing.

#include "robbers/ai_player.h"
#include "streets/anim_states_cntrler.h"

namespace run_anim {

// KRX_AnimStatesCntrler::nGameOverAnimFinshd, which the clip events set: the stop animation (or the caught
// robber's fall) is done; the next robber's throw has let the bag go.
constexpr int kStopAnimationDone = 1;
constexpr int kBagReleased = 6;

inline eng::Animator* heroAnimator() {
    return KRX_AnimStatesCntrler::HeroAnimator.get();
}

// The hero's base layer is in that state.
inline bool heroPlaying(const char* state) {
    eng::Animator* a = heroAnimator();
    return a && a->currentState().is(state);
}

// Plays the state on the hero's base layer, from the given time (below 0: kept when already current).
inline void playHero(const char* state, float from = -1) {
    if (eng::Animator* a = heroAnimator()) a->play(state, 0, from);
}

// The hero runs again from his idle-to-run clip, from the given time. The animator is handed the running
// state with the clip: the state number it still holds from a crash would take the idle-to-run clip
// straight back to the crash's clip, which leaves for nothing, and the hero would run in his fallen pose,
// deaf to every jump and slide for the rest of the run.
inline void heroRunsOn(float from) {
    KRX_AnimStatesCntrler::nHeroAnimState = Human_Anim_Running;
    eng::Animator* a = heroAnimator();
    if (!a) return;
    a->setInteger(KRX_AnimStatesCntrler::kStateParameter, Human_Anim_Running);
    a->play("IdleToRun", 0, from);
}

// The robber's Human_Animation_Types state, or -1 without a robber.
inline int robberState() {
    return KRX_AIPlayer::pAIPlayerAnimController ? KRX_AIPlayer::pAIPlayerAnimController->nHeroAnimState : -1;
}

inline void setRobberState(int state) {
    if (KRX_AIPlayer::pAIPlayerAnimController) KRX_AIPlayer::pAIPlayerAnimController->nHeroAnimState = state;
}

}  // namespace run_anim
