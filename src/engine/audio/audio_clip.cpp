/*
 * Turns Ogg Vorbis bytes into 16-bit samples and builds clips that hold on to the encoded form
 * only. Making a clip decodes it once in full, which proves the bytes good and gives the length,
 * and then drops the samples. A clip loaded from an asset file goes through the same check but
 * keeps just its path. Asking for samples later repeats the whole decode, from the kept bytes or
 * from the file read again.
 */
#include <vorbis/vorbisfile.h>

#include <cstring>

#include "engine/audio/audio.h"
#include "engine/resources/resources.h"

namespace eng {

namespace {

// Reads the encoded bytes from memory for libvorbisfile.
struct MemoryReader {
    // Not owned: the vector must outlive the reader and stay unchanged while decoding runs.
    const std::vector<uint8_t>* bytes;
    size_t at = 0;

    static size_t read(void* out, size_t size, size_t count, void* self) {
        auto& r = *static_cast<MemoryReader*>(self);
        const size_t left = r.bytes->size() - r.at;
        const size_t n = size * count < left ? size * count : left;
        std::memcpy(out, r.bytes->data() + r.at, n);
        r.at += n;
        // Counts whole items, as fread does; at the end of the bytes this is 0, which the library
        // takes as end of file.
        return size ? n / size : 0;
    }
    static int seek(void* self, ogg_int64_t offset, int whence) {
        auto& r = *static_cast<MemoryReader*>(self);
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? ogg_int64_t(r.at)
                                                      : ogg_int64_t(r.bytes->size());
        const ogg_int64_t to = base + offset;
        // Landing exactly on the end is allowed, since the library seeks there to find the
        // stream's length.
        if (to < 0 || to > ogg_int64_t(r.bytes->size())) return -1;
        r.at = size_t(to);
        return 0;
    }
    static long tell(void* self) { return long(static_cast<MemoryReader*>(self)->at); }
};

// Decodes Vorbis bytes into 16-bit samples; false when they do not decode or have other than one or two
// channels.
bool decode(const std::vector<uint8_t>& bytes, std::vector<int16_t>& pcm, int& channels, int& rate) {
    MemoryReader reader{&bytes};
    // No close callback, because the bytes belong to the caller; ov_clear then frees the decoder's
    // own state only.
    ov_callbacks callbacks{&MemoryReader::read, &MemoryReader::seek, nullptr, &MemoryReader::tell};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return false;
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        ov_clear(&file);
        return false;
    }
    channels = info->channels;
    rate = int(info->rate);
    pcm.clear();
    // Only a reservation: the total can be an error code below zero, and the loop sizes the result
    // by what really arrives.
    if (const ogg_int64_t frames = ov_pcm_total(&file, -1); frames > 0) pcm.reserve(size_t(frames) * size_t(channels));
    char chunk[16384];
    int section = 0;
    for (;;) {
        // Little-endian, 16-bit, signed.
        const long got = ov_read(&file, chunk, sizeof chunk, 0, 2, 1, &section);
        if (got == 0) break;
        // A gap or damaged data rejects the whole clip, even when earlier chunks decoded well.
        if (got < 0) {
            ov_clear(&file);
            return false;
        }
        const size_t at = pcm.size();
        // ov_read counts bytes: 4096 of them add 2048 samples, which is 1024 stereo frames.
        pcm.resize(at + size_t(got) / 2);
        std::memcpy(pcm.data() + at, chunk, size_t(got) / 2 * 2);
    }
    ov_clear(&file);
    return true;
}

}  // namespace

// A clip that does not decode comes back empty (nullptr); the caller names the file.
std::unique_ptr<AudioClip> AudioClip::decodeOgg(std::vector<uint8_t> bytes, std::string name) {
    auto clip = std::make_unique<AudioClip>();
    std::vector<int16_t> pcm;
    if (!decode(bytes, pcm, clip->channels_, clip->rate_)) return nullptr;
    clip->name = std::move(name);
    // A frame is one sample per channel: 88200 stereo samples make 44100 frames, or one second at
    // 44100 Hz.
    const size_t frames = pcm.size() / size_t(clip->channels_);
    clip->length_ = float(double(frames) / double(clip->rate_));
    clip->encoded_ = std::move(bytes);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::load(const std::string& file, std::string name) {
    std::optional<std::vector<uint8_t>> bytes = Resources::bytes(file);
    if (!bytes) return nullptr;
    std::unique_ptr<AudioClip> clip = decodeOgg(std::move(*bytes), std::move(name));
    // The lines below use clip unchecked, so they depend on failf not returning.
    if (!clip) failf("{}: not a Vorbis sound", file);
    // Swapping with an empty vector releases the memory, which clear() would leave reserved.
    std::vector<uint8_t>().swap(clip->encoded_);
    clip->file_ = file;
    return clip;
}

std::vector<int16_t> AudioClip::samples() const {
    std::vector<int16_t> pcm;
    int channels = 0, rate = 0;
    if (file_.empty()) {
        // A failed decode can leave the chunks read so far in pcm, so they are dropped and the
        // caller sees an empty result.
        if (!decode(encoded_, pcm, channels, rate)) pcm.clear();
        return pcm;
    }
    std::optional<std::vector<uint8_t>> bytes = Resources::bytes(file_);
    if (!bytes || !decode(*bytes, pcm, channels, rate)) pcm.clear();
    return pcm;
}

}  // namespace eng
