/*
 * Compares each reported value with the threshold until one passes, then sets m_WasPlayed, which
 * blocks later calls.
 */
#include "level/sound/audio_play_on_value.h"

#include "level/sound/audio.h"

namespace zubo {

ENGINE_TYPE(AudioPlayOnValue, engine::Component) {
    type.field("m_Value", &AudioPlayOnValue::m_Value);
    type.field("m_Behaviour", &AudioPlayOnValue::m_Behaviour);
    type.operation("Play", &AudioPlayOnValue::Play);
    type.operation("Stop", &AudioPlayOnValue::Stop);
}

void AudioPlayOnValue::wake() {
    Audio::PlaceAtSoundDepth(object());
    audioSource = component<engine::AudioSource>();
}

void AudioPlayOnValue::Play(float value) {
    if (m_WasPlayed) return;
    // With a threshold of 5, a value of 5 plays in neither mode. A value that fails leaves the
    // single play unused.
    bool crossed = m_Behaviour == Behaviour::PLAY_MORE_THAN_VALUE ? value > m_Value : value < m_Value;
    if (!crossed) return;
    m_WasPlayed = true;
    audioSource->play();
}

void AudioPlayOnValue::Stop() {
    audioSource->stop();
}

} // namespace zubo
