/*
 * Puts the chosen clip into one shared source, so a new Play cuts off the clip before it.
 */
#include "level/sound/audio_play_direct_different.h"

#include "level/sound/audio.h"

namespace zubo {

ENGINE_TYPE(AudioPlayDirectDifferent, engine::Component) {
    type.field("m_AudioClips", &AudioPlayDirectDifferent::m_AudioClips);
    type.operation("Play", &AudioPlayDirectDifferent::Play);
    type.operation("Stop", &AudioPlayDirectDifferent::Stop);
}

void AudioPlayDirectDifferent::wake() {
    Audio::PlaceAtSoundDepth(object());
    source = component<engine::AudioSource>();
}

void AudioPlayDirectDifferent::Play(int index) {
    source->clip = engine::at(m_AudioClips, index);
    // Stopping first makes play begin at the start even if the source is still sounding.
    source->stop();
    source->play();
}

void AudioPlayDirectDifferent::Stop() {
    source->stop();
}

} // namespace zubo
