/*
 * Splits an entry sound into a fixed part and a choice: SoundStateHook::enter finds the driver,
 * asks the virtual sound for one of its sources and calls PlayRandom on it. The subclasses supply
 * the source, and JumpBehaviour also keeps the driver it found.
 */
#include "hero/states/sound_state_hooks.h"

#include "hero/animation/zbo_animation_controller.h"
#include "level/sound/audio_play_random.h"

namespace zubo {

ZBOAnimationController& SoundStateHook::driver() {
    // Looked up again on each call; a missing driver throws with the object's path instead of
    // being dereferenced as null.
    ZBOAnimationController* found = object().componentInParent<ZBOAnimationController>();
    if (!found) throw engine::MissingReference("no animation driver above " + object().path());
    return *found;
}

void SoundStateHook::enter(engine::Animator&, float) {
    sound(driver()).PlayRandom();
}

void JumpBehaviour::enter(engine::Animator& animator, float stateLength) {
    // Set before the base call, which looks the driver up for itself and does not use this field.
    animationController = &driver();
    SoundStateHook::enter(animator, stateLength);
}

AudioPlayRandom& JumpBehaviour::sound(ZBOAnimationController& d) const {
    return *d.jumpAudioSource;
}
AudioPlayRandom& HowlBehaviour::sound(ZBOAnimationController& d) const {
    return *d.howlAudioSource;
}
AudioPlayRandom& SniffingBehaviour::sound(ZBOAnimationController& d) const {
    return *d.sniffingAudioSource;
}
AudioPlayRandom& EdgeBehaviour::sound(ZBOAnimationController& d) const {
    return *d.edgeAudioSource;
}

ENGINE_TYPE(SoundStateHook, engine::Component) {}
ENGINE_TYPE(JumpBehaviour, SoundStateHook) {
    type.field("animationController", &JumpBehaviour::animationController);
}
ENGINE_TYPE(HowlBehaviour, SoundStateHook) {}
ENGINE_TYPE(SniffingBehaviour, SoundStateHook) {}
ENGINE_TYPE(EdgeBehaviour, SoundStateHook) {}

} // namespace zubo
