#pragma once
// One OpenAL device and its context: the sound card, a loopback device rendered on demand, or none (the
// game runs silent). Shared by the module and every voice, so whichever goes last closes it. Clips played
// from memory get one OpenAL buffer each, made at first use and dropped with the clip.

#include "engine/audio/audio.h"

#include <map>
#include <memory>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class AudioDevice {
public:
    explicit AudioDevice(AudioOutput output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// False when nothing is heard; voices then keep time by themselves.
    bool available() const { return context_ != nullptr; }
    bool loopback() const { return loopback_; }
    /// Makes this device's context the one OpenAL calls go to (several worlds may each have one).
    void makeCurrent() const;
    /// The buffer holding a clip played from memory; 0 when it cannot be made.
    unsigned buffer(const std::shared_ptr<AudioClip::Impl>& clip);
    /// Renders interleaved stereo float frames (loopback only).
    void render(float* out, int frames);

private:
    void openSystem();
    void openLoopback();
    void dropUnusedBuffers();

    struct CachedBuffer {
        std::weak_ptr<AudioClip::Impl> clip;
        unsigned name = 0;
    };
    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    bool loopback_ = false;
    void (*renderSamples_)(ALCdevice_struct*, void*, int) = nullptr;
    std::map<const AudioClip::Impl*, CachedBuffer> buffers_;
};

} // namespace engine
