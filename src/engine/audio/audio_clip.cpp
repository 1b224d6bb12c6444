#include <vorbis/vorbisfile.h>

#include <cstring>

#include "engine/audio/audio.h"

namespace eng {

namespace {

// Reads the encoded bytes from memory for libvorbisfile.
struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;

    static size_t read(void* out, size_t size, size_t count, void* self) {
        auto& r = *static_cast<MemoryReader*>(self);
        const size_t left = r.bytes->size() - r.at;
        const size_t n = size * count < left ? size * count : left;
        std::memcpy(out, r.bytes->data() + r.at, n);
        r.at += n;
        return size ? n / size : 0;
    }
    static int seek(void* self, ogg_int64_t offset, int whence) {
        auto& r = *static_cast<MemoryReader*>(self);
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? ogg_int64_t(r.at)
                                                      : ogg_int64_t(r.bytes->size());
        const ogg_int64_t to = base + offset;
        if (to < 0 || to > ogg_int64_t(r.bytes->size())) return -1;
        r.at = size_t(to);
        return 0;
    }
    static long tell(void* self) { return long(static_cast<MemoryReader*>(self)->at); }
};

}  // namespace

// A clip that does not decode comes back empty (nullptr); the caller names the file.
std::unique_ptr<AudioClip> AudioClip::decodeOgg(const std::vector<uint8_t>& bytes, std::string name) {
    MemoryReader reader{&bytes};
    ov_callbacks callbacks{&MemoryReader::read, &MemoryReader::seek, nullptr, &MemoryReader::tell};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return nullptr;
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->channels > 2) {
        ov_clear(&file);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::move(name);
    clip->channels_ = info->channels;
    clip->rate_ = int(info->rate);
    char chunk[16384];
    int section = 0;
    for (;;) {
        // Little-endian, 16-bit, signed.
        const long got = ov_read(&file, chunk, sizeof chunk, 0, 2, 1, &section);
        if (got == 0) break;
        if (got < 0) {
            ov_clear(&file);
            return nullptr;
        }
        const size_t at = clip->pcm_.size();
        clip->pcm_.resize(at + size_t(got) / 2);
        std::memcpy(clip->pcm_.data() + at, chunk, size_t(got) / 2 * 2);
    }
    ov_clear(&file);
    const size_t frames = clip->pcm_.size() / size_t(clip->channels_);
    clip->length_ = float(double(frames) / double(clip->rate_));
    return clip;
}

}  // namespace eng
