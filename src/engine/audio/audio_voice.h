#pragma once
// Inside the sound system: a source's playing state and its one-shots, on the sound clock. The clock is
// advanced by the engine's real frame time, so play positions, loops and ends are the same whether or not
// a device is there to hear them; the device only mirrors what the clock says.

#include <vector>

#include "engine/audio/audio.h"

namespace eng {

struct AudioSource::Voice {
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        Ref<AudioClip> clip;
        double position = 0;
        float pitch = 1;
        float volumeScale = 1;
        bool paused = false;
        bool started = false;
        unsigned alSource = 0;
    };

    AudioSource* owner = nullptr;
    State state = State::Stopped;
    double position = 0;  // seconds into the clip
    std::vector<OneShot> oneShots;
    unsigned alSource = 0;
    bool started = false;     // the library source was set going since the last stop
    unsigned generation = 0;  // of the device the library source was made on
    unsigned boundBuffer = 0;

    explicit Voice(AudioSource* o);
    ~Voice();
    // Pushes the source's settings, position and state to the library (nothing without a device).
    void apply();
    void releaseDevice();
    // Forgets library sources made on an earlier device; false when there is no device at all.
    bool onCurrentDevice();
};

namespace audio {
// Moves every voice on by real seconds (nothing while the sound is paused for the background).
void advance(float seconds);
void setPausedAll(bool paused);
bool pausedAll();
// Places the library's listener where the current AudioListener is.
void placeListener();
// The transform of the listener that is heard now, or nullptr.
const Transform* heardListener();
}  // namespace audio

}  // namespace eng
