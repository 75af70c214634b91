/*
 * Plays a clip through one OpenAL source, either from a buffer the device supplies or by cycling a
 * few buffers filled by a decoder. With no source, the state and a clock moved by update stand in
 * for playback. A stream goes from the reader through queueChunk into the source's queue; refill
 * takes finished buffers back and adds their frames to the played total, from which time is worked
 * out. update must be called regularly, since it refills streams and moves an ended voice to
 * Stopped.
 */
#include "engine/audio/voice.h"

#include "engine/audio/clip_data.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A few buffers of about a third of a second each: enough to ride over a slow frame or a scene load.
constexpr int streamBufferCount = 4;
// At 44100 Hz a chunk lasts about 0.37 s, so four cover about 1.5 s between updates.
constexpr int64_t streamChunkFrames = 16384;

} // namespace

Voice::Voice(std::shared_ptr<AudioDevice> device, const AudioClip& clip)
    : device_(std::move(device)), clip_(clip.impl), length_(clip.length()) {
    // Returning here leaves source_ at 0, so the voice is silent but still keeps its state and
    // time.
    if (!device_ || !device_->available() || !clip_ || clip_->frequency <= 0) return;
    device_->makeCurrent();
    // Clears any earlier error, so the check below sees only the result of alGenSources.
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) {
        source_ = 0; // out of sources: this one is silent
        return;
    }
    // A position of zero relative to the listener keeps the sound centred wherever the listener
    // moves.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source_, AL_POSITION, 0, 0, 0);
    if (clip_->stream) {
        // The reader points into the clip's encoded bytes; clip_ keeps them alive and, being
        // declared before reader_, is destroyed after it.
        reader_ = std::make_unique<SoundReader>(clip_->encoded);
        streamBuffers_.resize(streamBufferCount);
        alGenBuffers(streamBufferCount, streamBuffers_.data());
        chunk_.resize(size_t(streamChunkFrames * clip_->channels));
        return;
    }
    unsigned buffer = device_->buffer(clip_);
    if (buffer == 0) {
        alDeleteSources(1, &source_);
        source_ = 0;
        return;
    }
    alSourcei(source_, AL_BUFFER, ALint(buffer));
}

Voice::~Voice() {
    if (!audible()) return;
    device_->makeCurrent();
    alSourceStop(source_);
    // OpenAL refuses to delete a buffer still attached to a source, so the source lets go of them
    // first.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
    if (!streamBuffers_.empty()) alDeleteBuffers(ALsizei(streamBuffers_.size()), streamBuffers_.data());
}

void Voice::play(float fromSeconds) {
    stop();
    float from = std::clamp(fromSeconds, 0.0f, length_);
    clock_ = from;
    state_ = State::Playing;
    if (!audible()) return;
    device_->makeCurrent();
    if (streaming()) {
        startStream(int64_t(double(from) * clip_->frequency));
    } else {
        alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
        alSourcePlay(source_);
        if (from > 0) alSourcef(source_, AL_SEC_OFFSET, from);
    }
    // The state stays Playing while the source is paused, which lets setPitch start it once the
    // pitch rises above 0.
    if (pitch_ <= 0) alSourcePause(source_);
}

void Voice::pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (!audible()) return;
    device_->makeCurrent();
    alSourcePause(source_);
}

void Voice::resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (!audible() || pitch_ <= 0) return;
    device_->makeCurrent();
    alSourcePlay(source_);
}

void Voice::stop() {
    state_ = State::Stopped;
    clock_ = 0;
    if (!audible()) return;
    device_->makeCurrent();
    alSourceStop(source_);
    if (streaming()) unqueueAll();
}

bool Voice::playing() const {
    if (state_ != State::Playing) return false;
    if (!audible()) return true;
    if (!sourceStopped()) return true;
    // A stream that ran dry between refills is still playing; one whose file has ended is not.
    return streaming() && !readerDone_;
}

float Voice::time() const {
    if (state_ == State::Stopped || !audible()) return clock_;
    device_->makeCurrent();
    if (streaming()) {
        // The frame count of a looping stream runs on past the clip's end: 115000 frames played of
        // a 100000-frame clip is frame 15000.
        int64_t frame = clip_->frames > 0 ? streamFrame() % clip_->frames : 0;
        return float(double(frame) / clip_->frequency);
    }
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void Voice::seek(float seconds) {
    float to = std::clamp(seconds, 0.0f, length_);
    clock_ = to;
    if (state_ == State::Stopped || !audible()) return;
    device_->makeCurrent();
    if (!streaming()) {
        alSourcef(source_, AL_SEC_OFFSET, to);
        return;
    }
    unqueueAll();
    startStream(int64_t(double(to) * clip_->frequency));
    // startStream always starts the source, so a paused or held voice has to be paused again.
    if (state_ == State::Paused || pitch_ <= 0) alSourcePause(source_);
}

void Voice::setGain(float gain) {
    if (!audible()) return;
    device_->makeCurrent();
    alSourcef(source_, AL_GAIN, std::max(gain, 0.0f));
}

void Voice::setPitch(float pitch) {
    pitch = std::max(pitch, 0.0f);
    if (pitch == pitch_) return;
    bool wasHeld = pitch_ <= 0;
    pitch_ = pitch;
    if (!audible()) return;
    device_->makeCurrent();
    // A pitch of 0 is a source held in place; OpenAL wants a positive one.
    if (pitch > 0) alSourcef(source_, AL_PITCH, pitch);
    if (state_ != State::Playing) return;
    if (pitch <= 0 && !wasHeld) alSourcePause(source_);
    if (pitch > 0 && wasHeld) alSourcePlay(source_);
}

void Voice::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    // A stream loops in queueChunk instead, so a change takes effect with the next chunk queued,
    // not in those already waiting.
    if (!audible() || streaming()) return;
    device_->makeCurrent();
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::update(float realSeconds) {
    if (state_ != State::Playing) return;
    if (!audible()) {
        clock_ += realSeconds * pitch_;
        if (clock_ < length_) return;
        // Wrapping keeps the overshoot: 2.5 s in a 2 s clip becomes 0.5 s. A zero length cannot be
        // wrapped, so that voice stops.
        if (loop_ && length_ > 0)
            clock_ = std::fmod(clock_, length_);
        else
            stop();
        return;
    }
    device_->makeCurrent();
    if (streaming()) {
        // Refilling comes first: it removes the played buffers, so a restart below begins with
        // audio not yet heard, and an empty queue means nothing is left.
        refill();
        if (!sourceStopped() || pitch_ <= 0) return;
        if (readerDone_ && queuedFrames_.empty())
            stop();
        else if (!queuedFrames_.empty())
            alSourcePlay(source_); // it ran dry while the frame was slow
        return;
    }
    if (sourceStopped()) stop();
}

// Expects an empty queue, so that every stream buffer is free to fill.
void Voice::startStream(int64_t frame) {
    reader_->seek(frame);
    playedFrames_ = frame;
    readerDone_ = false;
    // A short clip may need fewer buffers: 40000 frames without looping fill 16384, 16384 and
    // 7232, and the fourth read ends the stream.
    for (unsigned buffer : streamBuffers_)
        if (!queueChunk(buffer)) break;
    alSourcePlay(source_);
}

void Voice::refill() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0 && !queuedFrames_.empty()) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        // Buffers come back in the order they were queued, so the front count belongs to the one
        // just removed.
        playedFrames_ += queuedFrames_.front();
        queuedFrames_.pop_front();
        if (!readerDone_) queueChunk(buffer);
    }
}

bool Voice::queueChunk(unsigned buffer) {
    int channels = clip_->channels;
    int64_t got = reader_->read(chunk_.data(), streamChunkFrames);
    // Looping fills the chunk across the clip's end, leaving no gap: a 6000-frame clip gives 6000,
    // 6000 and then 4384 frames. A read that yields nothing ends the loop, which would otherwise
    // never finish.
    while (got < streamChunkFrames && loop_ && clip_->frames > 0) {
        reader_->seek(0);
        int64_t more = reader_->read(chunk_.data() + got * channels, streamChunkFrames - got);
        if (more <= 0) break;
        got += more;
    }
    if (got <= 0) {
        readerDone_ = true;
        return false;
    }
    ALenum format = channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, chunk_.data(), ALsizei(got * channels * ALsizei(sizeof(int16_t))),
                 clip_->frequency);
    alSourceQueueBuffers(source_, 1, &buffer);
    queuedFrames_.push_back(got);
    return true;
}

void Voice::unqueueAll() {
    alSourceStop(source_);
    // Detaches the whole queue at once, played or not, which OpenAL allows only on a stopped or
    // initial source.
    alSourcei(source_, AL_BUFFER, 0);
    queuedFrames_.clear();
    readerDone_ = false;
}

bool Voice::sourceStopped() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || state == AL_INITIAL;
}

int64_t Voice::streamFrame() const {
    ALint offset = 0;
    // The offset counts from the first buffer still queued, including finished ones refill has not
    // taken back, so no frame is counted twice.
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    return playedFrames_ + offset;
}

} // namespace engine
