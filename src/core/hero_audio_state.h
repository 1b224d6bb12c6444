#pragma once
// The hero controller's sound: the five sources (music, environment, heartbeat, effects, voice) with the
// scene objects that carry them, and the clip tables.

#include <vector>

#include "engine/engine.h"

struct HeroAudioState {
    static constexpr float kMusicStepPeriod = 0.1f;  // seconds between two ticks of a music step
    eng::Ref<eng::AudioSource> _AudioSource;         // music
    eng::Ref<eng::Object> _AudioSourceObj;
    eng::Ref<eng::AudioSource> _AudioSource2;  // looping 3D environment sound
    eng::Ref<eng::Object> _AudioSource2Obj;
    eng::Ref<eng::AudioSource> _AudioSource3;  // heartbeat at low energy
    eng::Ref<eng::Object> _AudioSource3Obj;
    eng::Ref<eng::AudioSource> _AudioSource4;  // one-shot effects
    eng::Ref<eng::Object> _AudioSource4Obj;
    eng::Ref<eng::AudioSource> _AudioSource5;  // the hero's body sounds, pitched per hero
    eng::Ref<eng::Object> _AudioSource5Obj;
    std::vector<eng::AudioClip*> _AudioClips;       // by SoundIdx; empty slots stay null
    std::vector<eng::AudioClip*> _AudioClips_Coin;  // 6 coin clips
    std::vector<eng::AudioClip*> _AudioClips_BGM;   // by BGM
    eng::Ref<eng::Object> heartSound;
    eng::Ref<eng::AudioSource> heartSource;
};
