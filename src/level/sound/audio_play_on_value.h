#pragma once
// Plays its sound once in its life, the first time a reported value crosses its threshold (strictly).

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

#include <array>
#include <utility>

namespace zubo {

class AudioPlayOnValue : public engine::Component {
public:
    enum class Behaviour { PLAY_MORE_THAN_VALUE = 0, PLAY_LESS_THAN_VALUE = 1 };
    static constexpr float ZPOSITION = -5.0f;

    float m_Value = 0;
    Behaviour m_Behaviour = Behaviour::PLAY_LESS_THAN_VALUE;
    bool m_WasPlayed = false;
    engine::Ref<engine::AudioSource> audioSource;

    void Play(float value);
    /// Stops the sound; it still will not play again.
    void Stop();

    void wake() override;
};

inline std::array<std::pair<const char*, AudioPlayOnValue::Behaviour>, 2>
enumNames(AudioPlayOnValue::Behaviour) {
    return {{{"PLAY_MORE_THAN_VALUE", AudioPlayOnValue::Behaviour::PLAY_MORE_THAN_VALUE},
             {"PLAY_LESS_THAN_VALUE", AudioPlayOnValue::Behaviour::PLAY_LESS_THAN_VALUE}}};
}

} // namespace zubo
