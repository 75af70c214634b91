#pragma once
// What a decoded clip holds; shared by the clip and the voices playing it, so a clip dropped from the
// resource cache finishes its sounds.

#include "engine/audio/audio.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip::Impl {
    std::string encoded;          ///< the file's bytes, kept for streamed clips
    std::vector<int16_t> samples; ///< interleaved, for clips played from memory
    int64_t frames = 0;
    int channels = 0;
    int frequency = 0;
    bool stream = false;
};

} // namespace engine
