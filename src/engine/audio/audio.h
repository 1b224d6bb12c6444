#pragma once
// Sound: clips, sources (2D or 3D with linear roll-off) and the listener, which rides the camera.
// Sources clamp volume to 0..1; paused is not playing; one-shots overlap and take the source's pitch;
// unpausing a stopped source does nothing; a newly assigned clip starts from its beginning at the next play.
// Without a sound device everything works silently (clips still have their lengths): play positions run
// on the engine's real frame time in every case, so the game behaves the same with and without sound.
// Loops and one-shots play on; a source that is not looping stops at the end of its clip. isPlaying() is
// about the source's own clip, not its one-shots; stop() and pause() take the one-shots along.
// Spatial blend 0 is plain stereo; above 0 the source is positional (mono clips), 1 at minDistance and
// fading linearly to silence at maxDistance.
//
// In object JSON: {"type":"AudioSource","clip":"Audio/coin","volume":1,"pitch":1,"loop":false,"mute":false,
//                  "playOnAwake":false,"spatialBlend":0,"minDistance":1,"maxDistance":20}
//                 {"type":"AudioListener"}

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace eng {

class AudioClip : public Tracked {
public:
    std::string name;
    float length() const { return length_; }  // seconds
    int channels() const { return channels_; }
    int sampleRate() const { return rate_; }
    // 16-bit samples, channels interleaved, decoded afresh from the Vorbis bytes (read again from the file
    // for a clip that came from one): the sound device holds its own copy, so none is kept here.
    std::vector<int16_t> samples() const;
    unsigned bufferId = 0;  // for the audio system
    // Checks that the whole clip decodes; nullptr when it does not. The clip keeps the bytes.
    static std::unique_ptr<AudioClip> decodeOgg(std::vector<uint8_t> bytes, std::string name);
    // The same from a file below the asset folder, which the clip reads again when it needs its samples;
    // nullptr when the file is missing, and an error naming it when it does not decode.
    static std::unique_ptr<AudioClip> load(const std::string& file, std::string name);

protected:
    float length_ = 0;
    int channels_ = 1, rate_ = 44100;
    std::vector<uint8_t> encoded_;
    std::string file_;  // where the bytes are, when they are not kept
};

class AudioSource : public Component {
public:
    bool enabled = true;
    AudioClip* clip() const { return clip_; }
    void setClip(AudioClip* c);
    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    float spatialBlend = 0;  // 0: 2D, 1: 3D
    float minDistance = 1, maxDistance = 20;

    void play();
    void stop();
    void pause();
    void unPause();
    void playOneShot(AudioClip* c, float volumeScale = 1);
    bool isPlaying() const;
    float time() const;  // seconds into the clip
    void setTime(float seconds);

    std::unique_ptr<Component> clone() const override;
    void onActiveChanged(bool active) override;
    const char* kindName() const override { return "AudioSource"; }
    ~AudioSource() override;
    AudioSource();
    AudioSource(const AudioSource&);
    AudioSource& operator=(const AudioSource&) = delete;

    // Inside the sound system: the playing state, kept on a clock of its own so that timing is the same
    // with or without a device.
    struct Voice;

private:
    AudioClip* clip_ = nullptr;
    float volume_ = 1;
    std::shared_ptr<Voice> voice_;
};

// The ears of the game: the most recently enabled listener is the one heard. Positions are mirrored once
// here, from the game's left-handed world into the library's right-handed one.
class AudioListener : public Component {
public:
    AudioListener();
    AudioListener(const AudioListener&);
    ~AudioListener() override;
    std::unique_ptr<Component> clone() const override;
    const char* kindName() const override { return "AudioListener"; }
};

class Audio {
public:
    static bool hasDevice();
    static void setPaused(bool paused);  // the background pauses everything
    // Tests: mixes what the listener would hear into samples without a device (loopback).
    static std::vector<float> renderLoopback(float seconds, int rate = 44100);
    static bool openLoopback();
};

}  // namespace eng
