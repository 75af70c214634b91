#pragma once
// One sound playing one clip: an OpenAL source fed from the clip's buffer, or from a few queued buffers that
// are refilled as a streamed clip plays. Without a device it keeps its own clock, so that is-playing and time
// behave the same when nothing is heard.

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_reader.h"

#include <deque>
#include <memory>
#include <vector>

namespace engine {

class Voice {
public:
    Voice(std::shared_ptr<AudioDevice> device, const AudioClip& clip);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void play(float fromSeconds);
    void pause();
    void resume();
    void stop();
    /// True from play until it ends or stops; false while paused.
    bool playing() const;
    bool paused() const { return state_ == State::Paused; }
    /// Seconds into the clip.
    float time() const;
    void seek(float seconds);

    void setGain(float gain);
    /// 0 holds the sound where it is.
    void setPitch(float pitch);
    void setLoop(bool loop);

    /// Refills a stream, restarts one that ran dry, and moves the clock of a silent voice by `realSeconds`.
    void update(float realSeconds);

private:
    enum class State { Stopped, Playing, Paused };
    bool audible() const { return source_ != 0; }
    bool streaming() const { return reader_ != nullptr; }
    void startStream(int64_t frame);
    void refill();
    bool queueChunk(unsigned buffer);
    void unqueueAll();
    bool sourceStopped() const;
    int64_t streamFrame() const;

    std::shared_ptr<AudioDevice> device_;
    std::shared_ptr<AudioClip::Impl> clip_;
    float length_ = 0;
    unsigned source_ = 0;
    State state_ = State::Stopped;
    bool loop_ = false;
    float pitch_ = 1;
    float clock_ = 0; ///< seconds, for silent voices and stopped ones

    // Streaming.
    std::unique_ptr<SoundReader> reader_;
    std::vector<unsigned> streamBuffers_;
    std::deque<int64_t> queuedFrames_; ///< frames in each queued buffer, oldest first
    int64_t playedFrames_ = 0;         ///< frames in buffers already played, counted from the clip's start
    bool readerDone_ = false;
    std::vector<int16_t> chunk_;
};

} // namespace engine
