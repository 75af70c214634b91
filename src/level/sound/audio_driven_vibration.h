#pragma once
// A source and two buffers of 64 samples for a vibration driven by sound. It only holds them: the game
// reads nothing from it.

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

#include <vector>

namespace zubo {

class AudioDrivenVibration : public engine::Component {
public:
    static constexpr int sampleCount = 64;
    float amplification = 1;
    float startAt = 0;
    engine::Ref<engine::AudioSource> source;
    std::vector<float> leftSamples, rightSamples;

    void wake() override;
};

} // namespace zubo
