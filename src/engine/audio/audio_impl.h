#pragma once
// The sound module's insides, shared by the module, sources and listeners.

#include "engine/audio/audio.h"
#include "engine/audio/voice.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Audio::Impl {
    explicit Impl(World& w, AudioOutput output);

    World& world;
    std::shared_ptr<AudioDevice> device;
    std::unique_ptr<AudioMixer> ownMixer;      ///< the game's groups, until a mixer record is set
    Ref<AudioMixer> mixerRecord;               ///< set by setMixer; the own mixer serves while it is absent
    std::vector<Ref<AudioListener>> listeners; ///< enabled ones, the newest last
    std::vector<Ref<AudioSource>> sources;     ///< those with sounds under way

    /// A one-shot on a temporary voice: at a point of the world through "Objects", or, unplaced, through
    /// its own group at full presence.
    struct PointSound {
        std::unique_ptr<Voice> voice;
        glm::vec3 position;
        float volume;
        std::optional<std::string> group;
    };
    std::vector<PointSound> pointSounds;

    AudioMixer& currentMixer();
    /// 0..1: how much of a sound at `position` reaches the listener, at full spatial blend.
    float distanceFade(glm::vec3 position) const;
    float gainOf(const AudioSource& source, float scale);
    float gainOf(const PointSound& sound);
    void track(AudioSource& source);
    /// Gains, streams and clocks of everything sounding; `realSeconds` since the last call.
    void update(float realSeconds);
};

struct AudioSource::Impl {
    std::unique_ptr<Voice> main;
    const AudioClip* mainClip = nullptr;
    std::shared_ptr<AudioClip::Impl> mainData; ///< to tell a swapped clip from the one the voice plays
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float scale;
    };
    std::vector<OneShot> oneShots;
    float startAt = 0; ///< where the next play starts, set by setTime while stopped
};

} // namespace engine
