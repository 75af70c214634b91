#pragma once
// Plays the clips of a list one after another in shuffled order, endlessly, until stopped.

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

#include <vector>

namespace zubo {

class AudioPlayMultiLoop : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioClip>> audioClips;
    bool playOnAwake = false;
    int lastListIndex = -1;
    engine::Ref<engine::AudioSource> audioSource;
    engine::RoutineHandle playLoop;
    bool m_Awaked = false;

    /// A loop already running is stopped first, so two never cut each other's clips.
    void StartLoop();
    void StopLoop();

    void wake() override;
    void frame() override;

private:
    engine::Routine loop();
};

} // namespace zubo
