/*
 * Serves a string in memory to libsndfile as if it were a file and decodes it to 16-bit samples.
 * The cursor travels through libsndfile as the user pointer, so each reader has its own position
 * while all share one callback table. A failed open leaves the handle null; after that, reads give
 * 0 frames and seeks do nothing.
 */
#include "engine/audio/sound_reader.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

struct MemoryIo {
    static sf_count_t length(void* user) { return sf_count_t(bytes(user).size()); }
    static sf_count_t seek(sf_count_t offset, int whence, void* user) {
        auto& at = position(user);
        sf_count_t size = length(user);
        sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? at : size;
        // Holding the position within 0..size keeps the remaining length in read from going
        // negative: a seek to 130 in 100 bytes lands on 100, and the next read returns 0.
        at = std::clamp<sf_count_t>(base + offset, 0, size);
        return at;
    }
    static sf_count_t read(void* out, sf_count_t count, void* user) {
        auto& at = position(user);
        sf_count_t n = std::min(count, length(user) - at);
        std::memcpy(out, bytes(user).data() + at, size_t(n));
        at += n;
        return n;
    }
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* user) { return position(user); }

    static const std::string& bytes(void* user) { return *static_cast<MemoryCursor*>(user)->bytes; }
    static int64_t& position(void* user) { return static_cast<MemoryCursor*>(user)->at; }
};

SF_VIRTUAL_IO memoryIo{MemoryIo::length, MemoryIo::seek, MemoryIo::read, MemoryIo::write, MemoryIo::tell};

} // namespace

SoundReader::SoundReader(const std::string& bytes) : cursor_{&bytes, 0} {
    SF_INFO info{};
    file_ = sf_open_virtual(&memoryIo, SFM_READ, &info, &cursor_);
    if (!file_) {
        // There is no handle to ask after a failed open, so null fetches the library's global
        // error.
        error_ = sf_strerror(nullptr);
        return;
    }
    channels_ = info.channels;
    frequency_ = info.samplerate;
    frames_ = info.frames;
}

SoundReader::~SoundReader() {
    if (file_) sf_close(file_);
}

int64_t SoundReader::read(int16_t* out, int64_t count) {
    return file_ ? sf_readf_short(file_, out, count) : 0;
}

void SoundReader::seek(int64_t frame) {
    if (file_) sf_seek(file_, std::clamp<int64_t>(frame, 0, frames_), SEEK_SET);
}

} // namespace engine
