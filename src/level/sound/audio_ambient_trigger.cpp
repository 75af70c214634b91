/*
 * Hands its own source, or the controller's default one, to the ambient controller when a scene
 * event calls it. The two flags choose separately for each direction whether this trigger's curve
 * and duration are used or the controller's.
 */
#include "level/sound/audio_ambient_trigger.h"

#include "level/sound/audio_ambient_controller.h"

namespace zubo {

ENGINE_TYPE(AudioAmbientTrigger, engine::Component) {
    using A = AudioAmbientTrigger;
    type.field("m_UseSettingForActivate", &A::m_UseSettingForActivate);
    type.field("m_UseSettingForDeactivate", &A::m_UseSettingForDeactivate);
    type.field("m_CrossFadeDuration", &A::m_CrossFadeDuration);
    type.field("m_FadeoutCurve", &A::m_FadeoutCurve);
    type.operation("ActivateCustomAmbient", &A::ActivateCustomAmbient);
    type.operation("DeactivateToDefaultAmbient", &A::DeactivateToDefaultAmbient);
}

void AudioAmbientTrigger::wake() {
    audioSource = component<engine::AudioSource>();
    // Zero volume and a pause are the state that a fade expects of an incoming source: it starts
    // to sound as the volume rises.
    audioSource->volume = 0;
    audioSource->pause();
}

// Looked up at each call and not in wake, so it does not matter which of the two objects wakes
// first.
AudioAmbientController& AudioAmbientTrigger::controller() const {
    AudioAmbientController* found = AudioAmbientController::instance();
    if (!found)
        throw engine::MissingReference("no AudioAmbientController in the level for " + object().path());
    return *found;
}

void AudioAmbientTrigger::ActivateCustomAmbient() {
    AudioAmbientController& c = controller();
    if (m_UseSettingForActivate)
        c.ActivateCustomAmbient(audioSource.get(), m_FadeoutCurve, m_CrossFadeDuration);
    else
        c.ActivateCustomAmbient(audioSource.get());
}

void AudioAmbientTrigger::DeactivateToDefaultAmbient() {
    AudioAmbientController& c = controller();
    // There is no check that this trigger's source is the current one, so the call also switches
    // away from another trigger's ambience.
    if (m_UseSettingForDeactivate)
        c.ActivateCustomAmbient(c.defaultAudioSource.get(), m_FadeoutCurve, m_CrossFadeDuration);
    else
        c.ActivateCustomAmbient(c.defaultAudioSource.get());
}

} // namespace zubo
