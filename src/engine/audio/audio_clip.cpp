/*
 * Turns the bytes of a sound file into a clip, either as samples in memory or as encoded data to
 * be streamed. All work goes into a fresh data block that is attached last, so a failed decode
 * leaves the clip as it was.
 */
#include "engine/audio/audio.h"

#include "engine/audio/clip_data.h"
#include "engine/audio/sound_reader.h"

namespace engine {
namespace {

/// Longer clips (music, ambience) stay encoded and are decoded while they play.
constexpr float streamLongerThan = 8;

} // namespace

ENGINE_TYPE(AudioClip, engine::Asset) {}

bool AudioClip::decode(std::string bytes, std::string& error) {
    auto data = std::make_shared<Impl>();
    data->encoded = std::move(bytes);
    // The bytes are moved into the block first, so the reader works on the copy that a streamed
    // clip keeps.
    SoundReader reader(data->encoded);
    if (!reader.ok()) {
        error = "not a sound file: " + reader.error();
        return false;
    }
    if (reader.channels() < 1 || reader.channels() > 2) {
        error =
            "sounds must be mono or stereo, this one has " + std::to_string(reader.channels()) + " channels";
        return false;
    }
    if (reader.frequency() <= 0 || reader.frames() <= 0) {
        error = "the sound is empty";
        return false;
    }
    data->channels = reader.channels();
    data->frequency = reader.frequency();
    data->frames = reader.frames();
    float seconds = float(double(data->frames) / data->frequency);
    // A clip of exactly 8 seconds is still decoded whole.
    data->stream = seconds > streamLongerThan;
    if (!data->stream) {
        data->samples.resize(size_t(data->frames * data->channels));
        int64_t got = reader.read(data->samples.data(), data->frames);
        // The reader may deliver fewer frames than it announced, so samples, frame count and
        // length are cut to what really came.
        data->samples.resize(size_t(got * data->channels));
        data->frames = got;
        seconds = float(double(got) / data->frequency);
        // Swapping with an empty string gives the memory back, which clear() need not do; it must
        // wait until the read is over.
        std::string().swap(data->encoded);
    }
    stream = data->stream;
    length_ = seconds;
    channels_ = data->channels;
    frequency_ = data->frequency;
    impl = std::move(data);
    return true;
}

} // namespace engine
