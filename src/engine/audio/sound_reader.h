#pragma once
// Decodes an Ogg Vorbis or WAV file held in memory, a chunk at a time (libsndfile over virtual I/O).

#include <cstdint>
#include <memory>
#include <string>

typedef struct sf_private_tag SNDFILE;

namespace engine {

/// Where libsndfile reads in the bytes.
struct MemoryCursor {
    const std::string* bytes = nullptr;
    int64_t at = 0;
};

class SoundReader {
public:
    /// Reads from `bytes`, which must outlive the reader.
    explicit SoundReader(const std::string& bytes);
    ~SoundReader();
    SoundReader(const SoundReader&) = delete;
    SoundReader& operator=(const SoundReader&) = delete;

    bool ok() const { return file_ != nullptr; }
    /// libsndfile's reason when the bytes are no sound it knows.
    const std::string& error() const { return error_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int64_t frames() const { return frames_; }

    /// Reads up to `count` frames of 16-bit samples; returns the frames read (0 at the end).
    int64_t read(int16_t* out, int64_t count);
    void seek(int64_t frame);

private:
    MemoryCursor cursor_;
    SNDFILE* file_ = nullptr;
    std::string error_;
    int channels_ = 0, frequency_ = 0;
    int64_t frames_ = 0;
};

} // namespace engine
