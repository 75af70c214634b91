#pragma once
// Sound over OpenAL Soft. Clips are Ogg or WAV files from content/sound, decoded once (music streams).
// Sources play clips through mixer groups whose exposed parameters are in decibels ("musicVolume"...).
// Audio runs on at time scale 0. With no sound device the game runs silent: everything still works but
// nothing is heard. Tests listen to the mix through the loopback device.

#include "engine/base/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip : public Asset {
public:
    /// Reads an Ogg Vorbis or WAV file's bytes; false with a reason when they are not a sound. Long clips are
    /// kept encoded and streamed while they play.
    bool decode(std::string bytes, std::string& error);
    /// Seconds.
    float length() const { return length_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    bool stream = false; ///< decoded while it plays (music)
    std::string source;
    struct Impl;
    std::shared_ptr<Impl> impl;
    float length_ = 0;
    int channels_ = 0, frequency_ = 0;
};

/// A group of the mixer ("Music", "Sound", "UI", "Objects"); its volume is the product of the parameters
/// bound to it and its parents'.
class AudioMixer : public Asset {
public:
    struct Group {
        std::string name;
        std::string parent;
        std::vector<std::string> parameters; ///< exposed parameters that set its volume, in dB
        static void describe(StructFields<Group>& f);
    };
    std::vector<Group> groups;
    bool setFloat(const std::string& parameter, float decibels);
    bool getFloat(const std::string& parameter, float& decibels) const;
    /// Linear gain of a group now.
    float gain(const std::string& group) const;

private:
    std::map<std::string, float> parameters_;
};

class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnWake = false;
    /// 0: heard the same everywhere; 1: fades with distance from the listener.
    float spatialBlend = 0;
    std::string group; ///< mixer group name
    bool mute = false;

    void play();
    void pause();
    void unpause();
    void stop();
    void playOneShot(AudioClip* clip, float volumeScale = 1);
    /// False while paused.
    bool isPlaying() const;
    /// Paused in the middle of its clip: `unpause` goes on from there.
    bool isPaused() const;
    float time() const;
    void setTime(float seconds);

    void wake() override;
    void enable() override;
    void disable() override;
    void destroy() override;
    ~AudioSource() override;
    /// For the sound module: applies volume, pitch and loop to what is sounding and moves it on; false once
    /// nothing is.
    bool refresh(float realSeconds);
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

/// Where the game hears from; one is on at a time (the last enabled). Sources with a spatial blend fade
/// with their distance from it.
class AudioListener : public Component {
public:
    void enable() override;
    void disable() override;
};

/// Where the mix goes: the sound card, a loopback device that tests read with `listen`, or nowhere.
enum class AudioOutput { Device, Loopback, Silent };

class Audio : public Module {
public:
    explicit Audio(World& world, AudioOutput output = AudioOutput::Device);
    ~Audio() override;
    /// False when there is no sound device (the game runs silent).
    bool available() const;
    AudioMixer& mixer();
    void setMixer(AudioMixer* mixer);
    /// A clip at a point in the world, on its own temporary source.
    void playClipAtPoint(AudioClip* clip, glm::vec3 position, float volume = 1);
    /// A clip that belongs to no place (an interface sound), heard at full presence through a mixer group.
    void playClip(AudioClip* clip, const std::string& group, float volume = 1);
    /// For tests: renders `seconds` of the mix as interleaved stereo samples (loopback output only; empty
    /// otherwise). Streams are refilled as it goes.
    std::vector<float> listen(float seconds);
    /// Samples per second of the loopback output.
    static constexpr int loopbackFrequency = 44100;
    void afterLateFrame() override;
    struct Impl;
    Impl& impl();

private:
    std::unique_ptr<Impl> impl_;
};

/// Adds the sound module to a world; its mixer is the record "Audio/Mixer" when the world has content.
Audio& installAudio(World& world, AudioOutput output = AudioOutput::Device);

} // namespace engine
