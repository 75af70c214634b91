/*
 * Plays the wake-up sound on entering the state and clears the driver's cinematic flag on leaving
 * it. Both calls look the driver up themselves, so exit does not depend on a reference kept by
 * enter.
 */
#include "hero/states/wake_up_behaviour.h"

#include "hero/animation/zbo_animation_controller.h"
#include "hero/controller/zbo_character_controller.h"
#include "level/sound/audio_play_random.h"

namespace zubo {

void WakeUpBehaviour::enter(engine::Animator&, float) {
    animationController = object().componentInParent<ZBOAnimationController>();
    characterController = animationController->characterController.get();
    animationController->wakeUpAudioSource->PlayRandom();
}

void WakeUpBehaviour::exit(engine::Animator&) {
    animationController = object().componentInParent<ZBOAnimationController>();
    // Only exit clears the flag; enter leaves it as it finds it.
    animationController->cinematic = false;
}

ENGINE_TYPE(WakeUpBehaviour, engine::Component) {
    type.field("characterController", &WakeUpBehaviour::characterController);
    type.field("animationController", &WakeUpBehaviour::animationController);
    type.field("inputControlled", &WakeUpBehaviour::inputControlled);
}

} // namespace zubo
