/*
 * Holds the one OpenAL device and context, real or loopback, and the sample buffers uploaded to
 * it. Opening either kind closes the other first, and all the functions work on the same shared
 * state. Buffers are made the first time a clip is asked for and live until the device closes. The
 * loopback path renders the mix into memory on request, so its output can be read without sound
 * hardware.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <utility>

#include "engine/audio/audio.h"

namespace eng::audio {

namespace {

struct Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int rate = 0;
    // Goes up each time an open device closes, so a holder of OpenAL names can compare it with the
    // value it saved and tell that they died with the old context.
    uint32_t generation = 1;
    // Keyed by the clip's handle slot and generation, so a clip that is gone never matches a new one.
    std::map<std::pair<uint32_t, uint32_t>, ALuint> buffers;
};

Device& dev() {
    static Device d;
    return d;
}

// Takes over the device: on failure it is closed here, so callers just return false and must not
// close it again. The shared state is filled in only once the context is current.
bool makeCurrent(ALCdevice* device, const ALCint* attributes) {
    Device& d = dev();
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    d.device = device;
    d.context = context;
    // Linear roll-off between each source's minimum and maximum distance.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    return true;
}

}  // namespace

bool hasContext() {
    return dev().context != nullptr;
}

void close() {
    Device& d = dev();
    if (!d.device) return;
    // Buffers go while the context is still current, because OpenAL calls need one; the context
    // then has to be released before it is destroyed, and the device closes last.
    for (auto& [key, buffer] : d.buffers) alDeleteBuffers(1, &buffer);
    d.buffers.clear();
    alcMakeContextCurrent(nullptr);
    if (d.context) alcDestroyContext(d.context);
    alcCloseDevice(d.device);
    d.device = nullptr;
    d.context = nullptr;
    d.loopback = false;
    d.rate = 0;
    ++d.generation;
}

bool openDefault() {
    close();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return false;
    return makeCurrent(device, nullptr);
}

bool openLoopback(int rate) {
    close();
    // Loopback is an extension, so both its presence and its entry point are checked before use.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto openDevice =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    if (!openDevice) return false;
    ALCdevice* device = openDevice(nullptr);
    if (!device) return false;
    // A loopback device has no hardware format to follow, so channels, sample type and rate are
    // all fixed here; renderInto relies on stereo floats. The 0 ends the list.
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    if (!makeCurrent(device, attributes)) return false;
    dev().loopback = true;
    dev().rate = rate;
    return true;
}

bool isLoopback() {
    return dev().loopback;
}

int loopbackRate() {
    return dev().rate;
}

void renderInto(float* stereo, int frames) {
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (render && dev().loopback) render(dev().device, stereo, frames);
}

uint32_t generation() {
    return dev().generation;
}

// Returns the clip's buffer, uploading it on first use. The result is 0, OpenAL's null buffer,
// without a context or when the clip gives no samples; that outcome is not cached, so the next
// call tries again.
unsigned bufferFor(const AudioClip& clip) {
    Device& d = dev();
    if (!d.context) return 0;
    auto key = std::make_pair(clip.slot(), clip.generation());
    if (auto it = d.buffers.find(key); it != d.buffers.end()) return it->second;
    const std::vector<int16_t> samples = clip.samples();
    if (samples.empty()) return 0;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // OpenAL copies the samples during this call, so the local vector may go afterwards.
    alBufferData(buffer, format, samples.data(), ALsizei(samples.size() * sizeof(int16_t)), clip.sampleRate());
    d.buffers[key] = buffer;
    return buffer;
}

}  // namespace eng::audio

namespace eng {

bool Audio::hasDevice() {
    return audio::hasContext();
}

bool Audio::openLoopback() {
    return audio::openLoopback(44100);
}

std::vector<float> Audio::renderLoopback(float seconds, int rate) {
    if (!audio::isLoopback()) fail("sound: renderLoopback needs the loopback device (Audio::openLoopback)");
    // The rate was fixed when the device opened and nothing resamples here, so any other rate is
    // refused.
    if (rate != audio::loopbackRate())
        failf("sound: the loopback device renders at {} Hz, not {} Hz", audio::loopbackRate(), rate);
    const int frames = int(seconds * float(rate));
    // Two floats per frame: half a second at 44100 Hz is 22050 frames and 44100 floats. Zero or
    // negative time gives an empty result and renders nothing.
    std::vector<float> stereo(size_t(frames > 0 ? frames : 0) * 2);
    if (!stereo.empty()) audio::renderInto(stereo.data(), frames);
    return stereo;
}

}  // namespace eng
