// The sound system's place in the frame: the device at start-up, the listener and the sound clock after
// drawing, everything paused in the background, and the component kinds that templates name.

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_voice.h"
#include "engine/platform/time.h"
#include "engine/resources/resources.h"
#include "engine/systems.h"

namespace eng {

namespace {

std::vector<AudioListener*>& listeners() {
    static std::vector<AudioListener*> all;
    return all;
}

template <class T>
void readIf(const nlohmann::json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end()) out = it->get<T>();
}

void readSource(Object& target, const nlohmann::json& j, systems::LoadContext& ctx) {
    auto* s = target.add<AudioSource>();
    if (auto it = j.find("clip"); it != j.end()) {
        const std::string path = it->get<std::string>();
        AudioClip* clip = Resources::audioClip(path);
        if (!clip) failf("{}: no sound clip {}", ctx.file, path);
        s->setClip(clip);
    }
    float volume = 1;
    readIf(j, "volume", volume);
    s->setVolume(volume);
    readIf(j, "pitch", s->pitch);
    readIf(j, "loop", s->loop);
    readIf(j, "mute", s->mute);
    readIf(j, "playOnAwake", s->playOnAwake);
    readIf(j, "spatialBlend", s->spatialBlend);
    readIf(j, "minDistance", s->minDistance);
    readIf(j, "maxDistance", s->maxDistance);
    readIf(j, "enabled", s->enabled);
}

// Sound clips: "PATH.ogg", Vorbis. One that does not decode is an error naming the file.
std::shared_ptr<void> loadClip(std::string_view path) {
    const std::string file = std::string(path) + ".ogg";
    std::unique_ptr<AudioClip> clip = AudioClip::load(file, std::string(path));
    if (!clip) return nullptr;
    audio::bufferFor(*clip);  // handed to the device while loading, not at its first play
    return std::shared_ptr<AudioClip>(std::move(clip));
}

const bool registered = [] {
    systems::addResourceLoader(systems::ResourceKind::AudioClip, loadClip);
    systems::Hooks hooks;
    hooks.name = "sound";
    hooks.init = [](const AppConfig& config) {
        if (config.sound && !audio::openDefault()) info("no sound device: the game plays silent");
        audio::setPausedAll(false);  // the app starts in the foreground
        return true;
    };
    hooks.shutdown = [] { audio::close(); };
    hooks.frameEnd = [](float) {
        audio::placeListener();
        audio::advance(Time::unscaledDeltaTime());
    };
    hooks.background = [](bool background) { audio::setPausedAll(background); };
    systems::add(std::move(hooks));
    systems::addComponentKind("AudioSource", readSource);
    systems::addComponentKind("AudioListener", [](Object& target, const nlohmann::json&, systems::LoadContext&) {
        target.add<AudioListener>();
    });
    return true;
}();

}  // namespace

AudioListener::AudioListener() {
    listeners().push_back(this);
}

AudioListener::AudioListener(const AudioListener& o) : Component(o) {
    listeners().push_back(this);
}

AudioListener::~AudioListener() {
    std::erase(listeners(), this);
}

std::unique_ptr<Component> AudioListener::clone() const {
    return std::make_unique<AudioListener>(*this);
}

void Audio::setPaused(bool paused) {
    audio::setPausedAll(paused);
}

namespace audio {

const Transform* heardListener() {
    auto& all = listeners();
    auto it = std::find_if(all.rbegin(), all.rend(), [](AudioListener* l) {
        const Object& o = l->object();
        return !o.isTemplate() && o.activeInHierarchy();
    });
    return it == all.rend() ? nullptr : &(*it)->transform();
}

void placeListener() {
    if (!hasContext()) return;
    const Transform* heard = heardListener();
    if (!heard) return;
    const Transform& t = *heard;
    const Vec3 p = t.position(), f = t.forward(), u = t.up();
    // Mirrored once into the library's right-handed frame, as the sources are.
    alListener3f(AL_POSITION, p.x, p.y, -p.z);
    const float orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace audio

}  // namespace eng
