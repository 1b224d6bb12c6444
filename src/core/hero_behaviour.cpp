// The hero controller's entry in the behaviour table: the methods that delayed and repeating calls, clip
// events and the host may call by name. Each folder adds the names its own methods are called by.

#include "core/hero.h"

void KRX_Hero::describe(eng::Describer<KRX_Hero>& d) {
    // core/: the music steps, started by name from many screens.
    d.method("PlayMusicWithFade", &KRX_Hero::PlayMusicWithFade)
        .method("PlayMusicWithFadeAfterDelay", &KRX_Hero::PlayMusicWithFadeAfterDelay)
        .method("StopMusicWithFade", &KRX_Hero::StopMusicWithFade)
        .method("StopMusicWithFadeAndPlayAnother", &KRX_Hero::StopMusicWithFadeAndPlayAnother)
        .method("StopMusicWithFadeAndPlayAfterDelay", &KRX_Hero::StopMusicWithFadeAndPlayAfterDelay)
        .method("ResumeMusicWithFade", &KRX_Hero::ResumeMusicWithFade);
}

ENG_REGISTER(KRX_Hero)
