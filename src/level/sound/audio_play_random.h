#pragma once
// A shuffle bag of clips: each call plays the next clip of a shuffled list, and a new pass never begins
// with the clip that ended the last one (given three or more clips). It may also play by itself at random
// intervals of game time.

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

#include <vector>

namespace zubo {

class AudioPlayRandom : public engine::Component {
public:
    std::vector<engine::Ref<engine::AudioClip>> audioClips; ///< reordered in place by the shuffles
    engine::Ref<engine::AudioSource> audioSource;
    bool useRandomTime = false;
    float minTime = 2;      ///< seconds
    float maxTime = 4;      ///< seconds
    int lastListIndex = -1; ///< -1 until the list is first shuffled
    bool m_Awaked = false;

    void PlayRandom();

    void wake() override;
    void enable() override;
    void frame() override;

private:
    /// Shuffles again until the first clip is not `last`, when any entry differs from it.
    void reshuffleAvoiding(const engine::Ref<engine::AudioClip>& last);
    void play(const engine::Ref<engine::AudioClip>& clip);
    engine::Routine playAtRandomTimes();
    engine::RoutineHandle randomRoutine_;
};

} // namespace zubo
