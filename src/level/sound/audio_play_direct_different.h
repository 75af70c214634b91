#pragma once
// Plays one clip of its list by index, from the start each time.

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

#include <vector>

namespace zubo {

class AudioPlayDirectDifferent : public engine::Component {
public:
    static constexpr float ZPOSITION = -5.0f;
    std::vector<engine::Ref<engine::AudioClip>> m_AudioClips;
    engine::Ref<engine::AudioSource> source;

    void Play(int index);
    void Stop();

    void wake() override;
};

} // namespace zubo
