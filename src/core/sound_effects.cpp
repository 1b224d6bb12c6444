// Sound effects and the sources that carry them: one-shots on the effects source or, for the hero's own
// voice, on the pitched voice source; the looping 3D environment sound of the street; pausing the level's
// sounds with the game.

#include <array>

#include "content/obj_placing.h"
#include "content/objects.h"
#include "core/constants.h"
#include "core/hero.h"
#include "core/hero_voice.h"
#include "core/sound_ids.h"
#include "robbers/surprise_ai_player.h"
#include "streets/path_info.h"

namespace {

// The position in this table is the sound id, so the order must follow the Sound_ constants. A
// name too many stops the build, but a name too few leaves a null pointer at the end, which
// loadAudios would then append to a path. Slot 0 is a placeholder that is not loaded.
constexpr std::array<const char*, Sound_Count> kEffectClips = {"",
                                                               "shortscream_and_smokebomb",
                                                               "coin",
                                                               "levelup",
                                                               "glassbreaking",
                                                               "slap",
                                                               "buttonclick",
                                                               "powerpick",
                                                               "slide",
                                                               "jump",
                                                               "glassfalling",
                                                               "kick",
                                                               "throwing",
                                                               "water",
                                                               "forest",
                                                               "wind",
                                                               "scoreup",
                                                               "car",
                                                               "market",
                                                               "icecreamtruck",
                                                               "policevehicle",
                                                               "shortscream_and_barrelhit",
                                                               "aihit",
                                                               "shortscream_and_woodhit1",
                                                               "shortscream_and_woodhit3",
                                                               "swipe",
                                                               "humanroll",
                                                               "footstep",
                                                               "pitfalling",
                                                               "manscreaming",
                                                               "countdown",
                                                               "ballbounce",
                                                               "construction",
                                                               "ballmiss",
                                                               "gateclose",
                                                               "invinsiblestate",
                                                               "shortscream_and_carhit",
                                                               "lowenergy",
                                                               "spin_single"};

// Indexed by the BG_ ids in the same way, except that slot 0 is a real clip and is loaded too.
constexpr std::array<const char*, BG_Count> kMusicClips = {"bg_matrix", "bg_chaseaction", "bg_hybridtension",
                                                           "bg_chase", "bg_menu"};
// The coin clips have numbers for names, 0 to 5, so adding one needs a new file and a higher count
// here.
constexpr int kCoinClips = 6;
constexpr float kEnvironmentFullFrom = 6;     // world units from the listener
constexpr float kEnvironmentSilentFrom = 14;  // world units

// The hero's screams, jumps, slides, throws, rolls, footsteps and falls.
bool isVoiceSound(int idx) {
    // A new sound made by the hero must be listed here, or it falls to the default and plays on
    // the unpitched effects source.
    switch (idx) {
        case Sound_SmokeBomb:
        case Sound_Slide:
        case Sound_Jump:
        case Sound_Throw:
        case Sound_BarrelHit:
        case Sound_AIHit:
        case Sound_Collision_Wood1:
        case Sound_Collision_Wood3:
        case Sound_HumanRoll:
        case Sound_Footstep:
        case Sound_PitFall:
        case Sound_CarHit:
            return true;
        default:
            return false;
    }
}

// Gives back two things: the new object through carrier and its audio source as the result. The
// caller keeps both, and sets the clip, looping and volume itself.
eng::AudioSource* makeSource(const char* objectName, eng::Ref<eng::Object>& carrier) {
    eng::Object* o = eng::Object::create(objectName);
    carrier = o;
    return o->add<eng::AudioSource>();
}

// A missing file becomes a null entry instead of a failed load, and playSound skips such entries
// silently.
eng::AudioClip* clipOrNull(const std::string& path) {
    return eng::Resources::exists(path) ? eng::Resources::audioClip(path) : nullptr;
}

// Does nothing for a null object or one without an audio source, so isPausedSounds can pass whole
// object lists without filtering them.
void pauseSourceOf(eng::Object* o, bool pause) {
    if (!o) return;
    if (auto* s = o->get<eng::AudioSource>()) pause ? s->pause() : s->unPause();
}

}  // namespace

// Makes two of the five sources; loadAudios makes the other three. Voice sounds sent to
// _AudioSource5 are dropped by playSound while that reference is empty.
void KRX_Hero::createMusicAndVoiceSources() {
    _AudioSource = makeSource("AudioSource_1", _AudioSourceObj);
    _AudioSource->loop = true;
    _AudioSource5 = makeSource("AudioSource_5", _AudioSource5Obj);
}

void KRX_Hero::loadAudios() {
    // Sized to the full id range before filling, so an id stays a valid index even when its file
    // is missing. playSound checks its ids against this size.
    _AudioClips.assign(Sound_Count, nullptr);
    for (int i = 1; i < Sound_Count; ++i)
        _AudioClips[i] = clipOrNull(std::string(KRX_Constants::AudioClipsPath) + kEffectClips[i]);
    _AudioClips_BGM.assign(BG_Count, nullptr);
    for (int i = 0; i < BG_Count; ++i)
        _AudioClips_BGM[i] = clipOrNull(std::string(KRX_Constants::AudioClipsPath) + kMusicClips[i]);
    _AudioClips_Coin.assign(kCoinClips, nullptr);
    for (int i = 0; i < kCoinClips; ++i)
        _AudioClips_Coin[i] = clipOrNull(std::string(KRX_Constants::AudioClipsPath_Coins) + std::to_string(i));

    // Runs after the music table has been filled. The repeated step is named by text, so the
    // compiler does not notice if the method is renamed and this string is not.
    MusicAudioSelector();
    invokeRepeating("PlayMusicWithFade", 0, kMusicStepPeriod);

    // The environment sound fades out linearly between these distances from the listener.
    eng::AudioSource* env = makeSource("AudioSource_2", _AudioSource2Obj);
    env->loop = true;
    // These are starting values; playEnvironmentSound sets the volume, looping and blend again
    // each time it starts a sound.
    env->setVolume(0.6f);
    env->spatialBlend = 1;
    env->minDistance = kEnvironmentFullFrom;
    env->maxDistance = kEnvironmentSilentFrom;
    _AudioSource2 = env;

    eng::AudioSource* heart = makeSource("HeartSound", _AudioSource3Obj);
    // Takes its clip from the effects table, so this must come after the loop that loads it.
    heart->setClip(_AudioClips[Sound_HeartSound]);
    heart->loop = true;
    _AudioSource3 = heart;
    // These are second names for the same object and source, not copies: pausing _AudioSource3
    // also pauses what heartSource refers to.
    heartSound = _AudioSource3Obj;
    heartSource = _AudioSource3;

    _AudioSource4 = makeSource("SoundEffects Source", _AudioSource4Obj);
    _AudioSource4->loop = false;
}

void KRX_Hero::playSound(int idx, float _volumeScale, bool bIsCoinSound) {
    if (!soundOn()) return;
    // The flag selects the table that idx refers to: 3 is the coin clip named "3" with it and the
    // effect "levelup" without it. Coin sounds stay on the effects source whichever hero is
    // running.
    if (bIsCoinSound) {
        if (idx < 0 || idx >= int(_AudioClips_Coin.size()) || !_AudioSource4) return;
        if (_AudioClips_Coin[idx]) _AudioSource4->playOneShot(_AudioClips_Coin[idx], _volumeScale);
        return;
    }
    // The range is tested before the lookup, so a bad id ends here without reading past the table.
    if (idx <= Sound_None || idx >= int(_AudioClips.size()) || !_AudioClips[idx]) return;
    // The voice source is used only if the hero has a high voice and the sound is one of the
    // hero's own; a coin or a button click sounds the same for every hero.
    eng::Ref<eng::AudioSource>& source = hasHighVoice(nHeroIndex) && isVoiceSound(idx) ? _AudioSource5 : _AudioSource4;
    if (source) source->playOneShot(_AudioClips[idx], _volumeScale);
}

void KRX_Hero::playEnvironmentSound(int SoundID, int action, eng::Vec3 pos, float volume, bool is3dSound, bool isloop,
                                    float mindistanceVal, float maxdistanceVal) {
    if (!_AudioSource2) return;
    eng::AudioSource& env = *_AudioSource2;
    // Action 0 starts a sound, 1 stops it, and other values do nothing. There is one environment
    // source, so starting a sound replaces the clip of the one before.
    if (action == 0) {
        if (SoundID < 0 || SoundID >= int(_AudioClips.size())) return;
        env.setClip(_AudioClips[SoundID]);
        env.loop = isloop;
        env.setVolume(volume);
        if (is3dSound) {
            env.spatialBlend = 1;
            env.minDistance = mindistanceVal;
            env.maxDistance = maxdistanceVal;
        } else {
            // The distances keep their earlier values here; the next 3D start sets them again.
            env.spatialBlend = 0;
        }
        // Placed before play(), so the sound starts from its new position and not from that of the
        // previous one.
        env.transform().setPosition(pos);
        env.play();
    } else if (action == 1) {
        if (env.isPlaying()) env.stop();
    }
}

// True pauses and false resumes, and the two calls should come in pairs. The sources for
// one-shots, _AudioSource4 and _AudioSource5, are not touched here, so this call does not cut off
// an effect that has already started.
void KRX_Hero::isPausedSounds(bool flag) {
    if (flag)
        PauseMusicWithFade();
    else
        invokeRepeating("ResumeMusicWithFade", 0, kMusicStepPeriod);
    // The list holds pointers to the members, so the references themselves are used, and an empty
    // one is skipped.
    for (eng::Ref<eng::AudioSource>* s : {&_AudioSource2, &_AudioSource3})
        if (*s) flag ? (*s)->pause() : (*s)->unPause();

    // The surprise robber is looked up only while the flag says there is one.
    if (isSurpriseAiAvailable) pauseSourceOf(KRX_SurpriseAIplayer::SurpriseAI.get(), flag);
    for (auto& o : KRX_ObjPlacing::dynObjList) pauseSourceOf(o.get(), flag);
    for (auto& o : KRX_MovingObjPlacing::MovObjList) pauseSourceOf(o.get(), flag);
    // Both pointers are tested before the array is reached, so the call also works while there is
    // no player object.
    if (PlayerObj && PlayerObj->pObj)
        for (auto& o : PlayerObj->pObj->StaticGameObjectsArray) pauseSourceOf(o.get(), flag);
}
