/*
 * Fades ambient sources in routines that take one step per frame and share normalVolume as their
 * progress, so only one may run at a time. The first frame starts the fade-in. Every switch ends
 * in the three-argument ActivateCustomAmbient, which moves the current source to oldAudioSource
 * and, once the fade-in is complete, starts a cross-fade. Callers find the controller through the
 * static instance that wake sets.
 */
#include "level/sound/audio_ambient_controller.h"

#include "engine/scene/time.h"

#include "engine/base/log.h"
#include "level/sound/audio.h"

namespace zubo {

engine::Global<engine::Ref<AudioAmbientController>> AudioAmbientController::_instance;

ENGINE_TYPE(AudioAmbientController, engine::Component) {
    using A = AudioAmbientController;
    type.field("fadeoutCurve", &A::fadeoutCurve);
    type.field("crossFadeDuration", &A::crossFadeDuration);
    type.field("defaultAudio", &A::defaultAudio);
    type.operation("ActivateCustomAmbient",
                   static_cast<void (A::*)(engine::AudioSource*)>(&A::ActivateCustomAmbient));
    type.operation(
        "ActivateCustomAmbient",
        static_cast<void (A::*)(engine::AudioSource*, engine::Curve, float)>(&A::ActivateCustomAmbient));
    type.operation("DeactivateToDefaultAmbient", static_cast<void (A::*)()>(&A::DeactivateToDefaultAmbient));
    type.operation("DeactivateToDefaultAmbient",
                   static_cast<void (A::*)(engine::Curve, float)>(&A::DeactivateToDefaultAmbient));
}

void AudioAmbientController::wake() {
    if (instance() && instance() != this) {
        engine::log::warning("AudioAmbientController is singleton!!!");
        object().setActive(false);
        engine::destroy(&object());
        return;
    }
    _instance = engine::Ref<AudioAmbientController>(this);
    engine::AudioSource* own = component<engine::AudioSource>();
    // All three references start on the same source, so a return to the default before any switch
    // finds it already current and does nothing.
    actualAudioSource = own;
    oldAudioSource = own;
    defaultAudioSource = own;
}

void AudioAmbientController::destroy() {
    // A rejected duplicate is destroyed too, and it must not clear the reference to the controller
    // that stays.
    if (instance() == this) _instance = engine::Ref<AudioAmbientController>();
}

void AudioAmbientController::frame() {
    // The flag makes this a one-time start. A switch made before the first frame has only replaced
    // actualAudioSource, and this fade-in then raises that source.
    if (m_Awaked) return;
    m_Awaked = true;
    run(fadeIn(fadeoutCurve, crossFadeDuration));
}

bool AudioAmbientController::advance(float duration) {
    // Also keeps the division below from a zero duration. With 2 s and frames of 0.5 s the
    // progress runs 0.25, 0.5, 0.75, 1, and the fourth call returns true.
    if (duration <= 0) {
        normalVolume = 1;
        return true;
    }
    normalVolume += time().deltaTime / duration;
    if (normalVolume < 1) return false;
    normalVolume = 1;
    return true;
}

engine::Routine AudioAmbientController::fadeIn(engine::Curve curve, float duration) {
    normalVolume = 0;
    for (;;) {
        // Read anew each step: a switch before the fade-in ends hands it another source.
        engine::AudioSource& current = *actualAudioSource;
        bool done = advance(duration);
        current.volume = done ? 1 : curve.evaluate(normalVolume);
        Audio::CheckMuted(current);
        if (done) break;
        co_await engine::endOfFrame();
    }
    fadeInCompleted = true;
}

engine::Routine AudioAmbientController::crossFade(engine::Curve curve, float duration) {
    normalVolume = 0;
    for (;;) {
        engine::AudioSource& incoming = *actualAudioSource;
        engine::AudioSource& outgoing = *oldAudioSource;
        bool done = advance(duration);
        // The last step sets exactly 1 and 0, whatever value the curve ends on, because CheckMuted
        // pauses a source only at exactly 0.
        float level = done ? 1 : curve.evaluate(normalVolume);
        incoming.volume = level;
        outgoing.volume = done ? 0 : 1 - level;
        Audio::CheckMuted(incoming);
        Audio::CheckMuted(outgoing);
        if (done) break;
        co_await engine::endOfFrame();
    }
}

void AudioAmbientController::ActivateCustomAmbient(engine::AudioSource* source) {
    ActivateCustomAmbient(source, fadeoutCurve, crossFadeDuration);
}

void AudioAmbientController::ActivateCustomAmbient(engine::AudioSource* source, engine::Curve curve,
                                                   float duration) {
    // Without this return both references would name one source, and the cross-fade would end by
    // setting its volume to 0.
    if (source == actualAudioSource.get()) return;
    oldAudioSource = actualAudioSource;
    actualAudioSource = source;
    if (!fadeInCompleted) return;
    // A cross-fade still running would go on advancing normalVolume beside the new one, so it has
    // to end first.
    stopAllRoutines();
    run(crossFade(std::move(curve), duration));
}

void AudioAmbientController::DeactivateToDefaultAmbient() {
    ActivateCustomAmbient(defaultAudioSource.get());
}

void AudioAmbientController::DeactivateToDefaultAmbient(engine::Curve curve, float duration) {
    ActivateCustomAmbient(defaultAudioSource.get(), std::move(curve), duration);
}

} // namespace zubo
