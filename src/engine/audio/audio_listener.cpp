/*
 * Keeps the module's list of enabled listeners in order of enabling; the last live one is what
 * distance fades are measured from.
 */
#include "engine/audio/audio_impl.h"

namespace engine {

ENGINE_TYPE(AudioListener, engine::Component) {}

void AudioListener::enable() {
    Audio* audio = world().findModule<Audio>();
    if (!audio) return;
    auto& listeners = audio->impl().listeners;
    // Removing its own entry first keeps it unique and moves it to the end.
    std::erase_if(listeners, [this](const Ref<AudioListener>& l) { return !l || l.get() == this; });
    listeners.emplace_back(this);
}

void AudioListener::disable() {
    Audio* audio = world().findModule<Audio>();
    if (!audio) return;
    std::erase_if(audio->impl().listeners,
                  [this](const Ref<AudioListener>& l) { return !l || l.get() == this; });
}

} // namespace engine
