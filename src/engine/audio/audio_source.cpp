#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_voice.h"

namespace eng {

namespace {

std::vector<AudioSource::Voice*>& voices() {
    static std::vector<AudioSource::Voice*> all;
    return all;
}

bool gPausedAll = false;

// The library refuses a pitch of 0 or below; the sound clock simply stands still there.
constexpr float kLowestDevicePitch = 0.001f;

float clockRate(float pitch) {
    return pitch > 0 ? pitch : 0;
}

float devicePitch(float pitch) {
    return std::max(pitch, kLowestDevicePitch);
}

// Game positions are left-handed; the library's are right-handed: z is mirrored.
void setPosition(unsigned alSource, Vec3 p) {
    alSource3f(alSource, AL_POSITION, p.x, p.y, -p.z);
}

unsigned makeSource() {
    ALuint s = 0;
    alGenSources(1, &s);
    return s;
}

void dropSource(unsigned& s) {
    if (s && audio::hasContext()) {
        ALuint id = s;
        alSourceStop(id);
        alDeleteSources(1, &id);
    }
    s = 0;
}

// Brings a library source to the wanted state. A source that the library already played to its end is
// left silent, so a device that runs slightly ahead of the sound clock never replays a clip's tail.
void drive(unsigned id, bool wantPlaying, bool& started, double position) {
    ALint now = 0;
    alGetSourcei(id, AL_SOURCE_STATE, &now);
    if (wantPlaying) {
        if (now == AL_PAUSED) {
            alSourcePlay(id);
        } else if (now == AL_INITIAL || (now == AL_STOPPED && !started)) {
            alSourcef(id, AL_SEC_OFFSET, float(position));
            alSourcePlay(id);
            started = true;
        }
    } else if (now == AL_PLAYING) {
        alSourcePause(id);
    }
}

// Linear roll-off: full up to the near distance, silent from the far one.
float linearRollOff(float distance, float nearDistance, float farDistance) {
    if (distance <= nearDistance) return 1;
    if (distance >= farDistance) return 0;
    return 1 - (distance - nearDistance) / (farDistance - nearDistance);
}

// Where a source is heard from and how loud, before the source's own volume.
struct Placing {
    bool positional = false;  // the library places it in the world and rolls it off itself
    Vec3 where{0};            // world position, or the library's listener-relative one
    float loudness = 1;
};

// Blend 0 is plain stereo and 1 fully placed, both done by the library. In between the source is a mix
// of the two: its roll-off weighed by the blend, and its direction drawn towards straight ahead.
Placing placingOf(const AudioSource& s) {
    Placing p;
    const float blend = math::clamp01(s.spatialBlend);
    if (blend <= 0) return p;
    if (blend >= 1) {
        p.positional = true;
        p.where = s.transform().position();
        return p;
    }
    const Transform* ears = audio::heardListener();
    if (!ears) return p;
    // In the listener's frame (turned, not scaled), world units.
    const Vec3 offset = ears->inverseTransformDirection(s.transform().position() - ears->position());
    const float distance = glm::length(offset);
    const float farDistance = std::max(s.maxDistance, s.minDistance);
    p.loudness = (1 - blend) + blend * linearRollOff(distance, s.minDistance, farDistance);
    const Vec3 ahead{0, 0, 1};
    const Vec3 direction = distance > 0 ? offset / distance : ahead;
    const Vec3 heard = math::normalized(glm::mix(ahead, direction, blend));
    p.where = heard == Vec3(0) ? ahead : heard;
    return p;
}

}  // namespace

// --- Voice ---------------------------------------------------------------------------------------------

AudioSource::Voice::Voice(AudioSource* o) : owner(o) {
    voices().push_back(this);
}

AudioSource::Voice::~Voice() {
    releaseDevice();
    std::erase(voices(), this);
}

void AudioSource::Voice::releaseDevice() {
    if (!onCurrentDevice()) return;
    for (auto& shot : oneShots) dropSource(shot.alSource);
    dropSource(alSource);
    boundBuffer = 0;
}

bool AudioSource::Voice::onCurrentDevice() {
    if (generation != audio::generation()) {
        // Made on a device that is gone: those library names mean nothing now.
        alSource = 0;
        started = false;
        for (auto& shot : oneShots) shot.alSource = 0, shot.started = false;
        boundBuffer = 0;
        generation = audio::generation();
    }
    return audio::hasContext();
}

void AudioSource::Voice::apply() {
    if (!onCurrentDevice()) return;
    const AudioSource& s = *owner;
    const Placing placing = placingOf(s);
    const bool positional = placing.positional;
    const float gain = s.mute || !s.enabled ? 0.0f : s.volume() * placing.loudness;

    auto configure = [&](unsigned id, float pitch, float scale) {
        alSourcef(id, AL_GAIN, std::clamp(gain * scale, 0.0f, 1.0f));
        alSourcef(id, AL_PITCH, devicePitch(pitch));
        alSourcei(id, AL_SOURCE_RELATIVE, positional ? AL_FALSE : AL_TRUE);
        alSourcef(id, AL_REFERENCE_DISTANCE, s.minDistance);
        alSourcef(id, AL_MAX_DISTANCE, std::max(s.maxDistance, s.minDistance));
        alSourcef(id, AL_ROLLOFF_FACTOR, positional ? 1.0f : 0.0f);
        setPosition(id, placing.where);
    };

    // The source's own clip.
    if (state == State::Stopped) {
        if (alSource) alSourceStop(alSource);
        started = false;
    } else {
        const unsigned buffer = s.clip() ? audio::bufferFor(*s.clip()) : 0;
        if (!alSource) alSource = makeSource();
        if (buffer != boundBuffer) {
            alSourceStop(alSource);
            alSourcei(alSource, AL_BUFFER, ALint(buffer));
            boundBuffer = buffer;
        }
        configure(alSource, s.pitch, 1);
        alSourcei(alSource, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
        drive(alSource, state == State::Playing && !gPausedAll, started, position);
    }

    // One-shots: each on a library source of its own, so they overlap.
    for (auto& shot : oneShots) {
        AudioClip* clip = shot.clip.get();
        if (!clip) continue;
        if (!shot.alSource) {
            shot.alSource = makeSource();
            alSourcei(shot.alSource, AL_BUFFER, ALint(audio::bufferFor(*clip)));
            alSourcei(shot.alSource, AL_LOOPING, AL_FALSE);
        }
        configure(shot.alSource, shot.pitch, shot.volumeScale);
        drive(shot.alSource, !shot.paused && !gPausedAll, shot.started, shot.position);
    }
}

// --- AudioSource ---------------------------------------------------------------------------------------

AudioSource::AudioSource() : voice_(std::make_shared<Voice>(this)) {}

// A copy keeps the settings and the clip but not the playing state.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      enabled(o.enabled),
      pitch(o.pitch),
      loop(o.loop),
      mute(o.mute),
      playOnAwake(o.playOnAwake),
      spatialBlend(o.spatialBlend),
      minDistance(o.minDistance),
      maxDistance(o.maxDistance),
      clip_(o.clip_),
      volume_(o.volume_),
      voice_(std::make_shared<Voice>(this)) {}

AudioSource::~AudioSource() = default;

std::unique_ptr<Component> AudioSource::clone() const {
    return std::make_unique<AudioSource>(*this);
}

void AudioSource::setClip(AudioClip* c) {
    if (c == clip_) return;
    clip_ = c;
    voice_->state = Voice::State::Stopped;
    voice_->position = 0;
    voice_->apply();
}

void AudioSource::setVolume(float v) {
    volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    voice_->apply();
}

void AudioSource::play() {
    if (!clip_) return;
    // A stopped source starts where setTime() put it (its beginning unless told otherwise); a playing or
    // paused one starts over.
    if (voice_->state != Voice::State::Stopped) voice_->position = 0;
    voice_->state = Voice::State::Stopped;
    voice_->apply();
    voice_->state = Voice::State::Playing;
    voice_->apply();
}

void AudioSource::stop() {
    voice_->onCurrentDevice();
    voice_->state = Voice::State::Stopped;
    voice_->position = 0;
    for (auto& shot : voice_->oneShots) dropSource(shot.alSource);
    voice_->oneShots.clear();
    voice_->apply();
}

void AudioSource::pause() {
    if (voice_->state == Voice::State::Playing) voice_->state = Voice::State::Paused;
    for (auto& shot : voice_->oneShots) shot.paused = true;
    voice_->apply();
}

void AudioSource::unPause() {
    if (voice_->state == Voice::State::Paused) voice_->state = Voice::State::Playing;
    for (auto& shot : voice_->oneShots) shot.paused = false;
    voice_->apply();
}

void AudioSource::playOneShot(AudioClip* c, float volumeScale) {
    if (!c || c->length() <= 0) return;
    Voice::OneShot shot;
    shot.clip = c;
    shot.pitch = pitch;
    shot.volumeScale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    voice_->oneShots.push_back(shot);
    voice_->apply();
}

bool AudioSource::isPlaying() const {
    return voice_->state == Voice::State::Playing;
}

float AudioSource::time() const {
    return float(voice_->position);
}

void AudioSource::setTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    voice_->position = std::isnan(seconds) ? 0.0 : double(std::clamp(seconds, 0.0f, length));
    if (voice_->alSource && audio::hasContext()) alSourcef(voice_->alSource, AL_SEC_OFFSET, float(voice_->position));
}

void AudioSource::onActiveChanged(bool active) {
    if (!active) {
        stop();
    } else if (playOnAwake && enabled && !object().isTemplate()) {
        play();
    }
}

// --- The sound clock -----------------------------------------------------------------------------------

namespace audio {

void advance(float seconds) {
    if (gPausedAll || !(seconds > 0)) return;
    for (AudioSource::Voice* v : voices()) {
        const AudioSource& s = *v->owner;
        if (v->state == AudioSource::Voice::State::Playing) {
            const double length = s.clip() ? s.clip()->length() : 0.0;
            v->position += double(seconds) * clockRate(s.pitch);
            if (v->position >= length) {
                if (s.loop && length > 0) {
                    v->position = std::fmod(v->position, length);
                } else {
                    v->state = AudioSource::Voice::State::Stopped;
                    v->position = 0;
                }
            }
        }
        v->onCurrentDevice();
        for (auto& shot : v->oneShots) {
            if (!shot.paused) shot.position += double(seconds) * clockRate(shot.pitch);
        }
        std::erase_if(v->oneShots, [](AudioSource::Voice::OneShot& shot) {
            AudioClip* clip = shot.clip.get();
            if (clip && shot.position < clip->length()) return false;
            dropSource(shot.alSource);
            return true;
        });
        v->apply();
    }
}

void setPausedAll(bool paused) {
    if (gPausedAll == paused) return;
    gPausedAll = paused;
    for (AudioSource::Voice* v : voices()) v->apply();
}

bool pausedAll() {
    return gPausedAll;
}

}  // namespace audio

}  // namespace eng
