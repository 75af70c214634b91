/*
 * On wake, takes the source from the same object and sizes both sample buffers to the same length,
 * filled with zeros.
 */
#include "level/sound/audio_driven_vibration.h"

namespace zubo {

ENGINE_TYPE(AudioDrivenVibration, engine::Component) {
    type.field("amplification", &AudioDrivenVibration::amplification);
    type.field("startAt", &AudioDrivenVibration::startAt);
}

void AudioDrivenVibration::wake() {
    source = component<engine::AudioSource>();
    leftSamples.assign(sampleCount, 0.0f);
    rightSamples.assign(sampleCount, 0.0f);
}

} // namespace zubo
