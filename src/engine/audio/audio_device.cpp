/*
 * Opens the OpenAL output, keeps one buffer for each in-memory clip in use, and renders the mix on
 * demand for loopback. A context pointer that stays null is the sign of silence, and the methods
 * that make OpenAL calls for clips or rendering check for that first. Since several contexts may
 * exist, each piece of work makes its own current beforehand.
 */
#include "engine/audio/audio_device.h"

#include "engine/audio/clip_data.h"
#include "engine/base/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {

AudioDevice::AudioDevice(AudioOutput output) {
    if (output == AudioOutput::Device) openSystem();
    if (output == AudioOutput::Loopback) openLoopback();
    if (output != AudioOutput::Silent && !context_) log::warning("no sound device: the game runs silent");
    if (context_) alDistanceModel(AL_NONE); // distance fades are computed per source
}

AudioDevice::~AudioDevice() {
    if (context_) {
        // Buffers belong to the context, so they go while it is current; then the context is
        // released and destroyed, and the device closes last.
        makeCurrent();
        for (auto& [key, cached] : buffers_)
            alDeleteBuffers(1, &cached.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

void AudioDevice::openSystem() {
    device_ = alcOpenDevice(nullptr);
    if (!device_) return;
    context_ = alcCreateContext(device_, nullptr);
    // The opened device is kept even when no context can be made; the destructor closes it.
    if (!context_) return;
    alcMakeContextCurrent(context_);
}

void AudioDevice::openLoopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    renderSamples_ =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !renderSamples_) return;
    device_ = open(nullptr);
    if (!device_) return;
    // This format must match what render promises its caller: interleaved stereo floats at
    // loopbackFrequency.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 Audio::loopbackFrequency,
                                 0};
    context_ = alcCreateContext(device_, attributes);
    if (!context_) return;
    // Set only once the context exists, so render can rely on this flag alone.
    loopback_ = true;
    alcMakeContextCurrent(context_);
}

void AudioDevice::makeCurrent() const {
    if (context_ && alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

unsigned AudioDevice::buffer(const std::shared_ptr<AudioClip::Impl>& clip) {
    // Streamed clips have no samples here and so get 0 as well.
    if (!context_ || !clip || clip->samples.empty()) return 0;
    auto found = buffers_.find(clip.get());
    // The key is a bare address, which a new clip may reuse after an old one dies; the weak
    // pointer tells them apart.
    if (found != buffers_.end() && found->second.clip.lock() == clip) return found->second.name;
    // Also clears a dead entry under this same address, whose buffer name would otherwise be
    // overwritten below and lost.
    dropUnusedBuffers();
    makeCurrent();
    ALuint name = 0;
    // Clears any earlier error, so the check below speaks only for this buffer.
    alGetError();
    alGenBuffers(1, &name);
    ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(name, format, clip->samples.data(), ALsizei(clip->samples.size() * sizeof(int16_t)),
                 clip->frequency);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &name);
        return 0;
    }
    buffers_[clip.get()] = {clip, name};
    return name;
}

void AudioDevice::dropUnusedBuffers() {
    // A clip's data dies only when no voice plays it, so its buffer is attached to no source by then.
    makeCurrent();
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.name);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

void AudioDevice::render(float* out, int frames) {
    if (!loopback_) return;
    makeCurrent();
    renderSamples_(device_, out, frames);
}

} // namespace engine
