/*
 * Runs a death from the animator's entry into the state to the callback after the iris shuts.
 * enter saves the hero's input and time scale in static globals, changes both, plays the sounds
 * and gives the camera irisClosed as its completion. irisClosed sends the trigger exits first and
 * calls onDeathComplete last. unrestoredHero ties one death to the next, so that a repeat does not
 * overwrite the saved values, until ClearPendingRestore empties it.
 */
#include "hero/states/death_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"
#include "level/sound/audio_play_random.h"

namespace zubo {

engine::Global<std::function<void()>> DeathBehaviour::onDeathComplete;
engine::Global<bool> DeathBehaviour::inputControlled{false};
engine::Global<float> DeathBehaviour::characterTimeScale{1.0f};
engine::Global<engine::Ref<ZBOCharacterController>> DeathBehaviour::unrestoredHero;

void DeathBehaviour::ClearPendingRestore() {
    unrestoredHero = engine::Ref<ZBOCharacterController>();
}

void DeathBehaviour::findReferences() {
    animationController = object().componentInParent<ZBOAnimationController>();
    characterController = animationController->characterController.get();
}

void DeathBehaviour::enter(engine::Animator&, float stateLength) {
    findReferences();
    ZBOCharacterController& hero = *characterController;
    // Must come before the next two lines, which overwrite the values it saves.
    keepValuesToRestore(hero);
    hero.setInputControled(false);
    hero.timeScale = dyingTimeScale;
    playSounds();
    engine::Object& trigger = hero.trigger->object();
    // The callback captures a Ref to the hero and not this behaviour, so it does not need the
    // behaviour to be alive when the iris closes.
    CameraController::ShowTransition(
        true, stateLength, &trigger, [ref = engine::Ref<ZBOCharacterController>(&hero)] { irisClosed(ref); },
        TransitionType::DEATH);
}

void DeathBehaviour::exit(engine::Animator&) {
    findReferences();
}

void DeathBehaviour::keepValuesToRestore(ZBOCharacterController& hero) {
    // A death while the last one is still unrestored (in the opening iris, or a second kill of the
    // challenge) would otherwise keep "silenced, slowed" as the state to come back to.
    bool stillDying =
        unrestoredHero->get() == &hero && hero.timeScale == dyingTimeScale && !hero.inputControled();
    // A hero killed with input on and time scale 1 saves true and 1. Killed again while silenced
    // and at 0.1, he passes all three tests, and true and 1 stay. If either value was changed
    // since, the current ones are saved instead.
    if (!stillDying) {
        inputControlled = hero.inputControled();
        characterTimeScale = hero.timeScale;
    }
    unrestoredHero = engine::Ref<ZBOCharacterController>(&hero);
}

void DeathBehaviour::playSounds() {
    ZBOAnimationController& driver = *animationController;
    driver.normalDeathAudioSource->PlayRandom();
    // The state's own clip is optional; the usual death sound has already been started by now.
    if (!customAudioClip) return;
    engine::AudioSource& custom = *driver.customDeathAudioSource;
    custom.clip = customAudioClip.get();
    custom.play();
}

void DeathBehaviour::irisClosed(engine::Ref<ZBOCharacterController> heroRef) {
    ZBOCharacterController& hero = *heroRef;
    auto* circle = dynamic_cast<engine::CircleCollider*>(hero.trigger.get());
    // The cast gives null for any other collider shape, and the overlap query below needs a
    // radius.
    if (!circle) throw engine::MissingReference("the hero's trigger is not a circle");
    engine::Physics& physics = hero.world().module<engine::Physics>();
    glm::vec2 centre = glm::vec2(circle->transform().position()) + circle->offset;
    // He is about to be carried away without passing through them: let them see him go now.
    for (engine::Collider* other : physics.overlapCircleAll(centre, circle->radius, hero.triggerMask))
        if (other && other->enabled() && other->object().activeInHierarchy())
            physics.sendTriggerExit(*other, *circle);
    if (const auto& complete = onDeathComplete.get()) {
        // The callback may replace or clear onDeathComplete while it runs; calling a copy keeps
        // the running function alive.
        auto copy = complete;
        copy();
    }
}

ENGINE_TYPE(DeathBehaviour, engine::Component) {
    type.field("characterController", &DeathBehaviour::characterController);
    type.field("animationController", &DeathBehaviour::animationController);
    type.field("customAudioClip", &DeathBehaviour::customAudioClip);
}

} // namespace zubo
