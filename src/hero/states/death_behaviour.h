#pragma once
// On both death states of Zubo's animator. Entering one silences the player, slows the hero to a tenth of
// his pace for the length of the animation, plays the death sounds and closes the camera's iris on him. When
// the iris has shut, whatever he was standing in sees him leave, and whoever asked for the death is told.
// Input and time scale come back through whoever that leads to (the respawn), from the values kept here.

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/global.h"
#include "engine/scene/component.h"

#include <functional>

namespace zubo {

class ZBOCharacterController;
class ZBOAnimationController;

class DeathBehaviour : public engine::Component, public engine::StateHook {
public:
    /// The hero's pace while a death plays.
    static constexpr float dyingTimeScale = 0.1f;

    /// Called once the iris has closed over a death; set by the kill code before it asks for one.
    static engine::Global<std::function<void()>> onDeathComplete;
    /// The hero's input and own time scale from before the death, for the respawn to restore. A hero who
    /// dies again before they were given back keeps the values of his first death.
    static engine::Global<bool> inputControlled;
    static engine::Global<float> characterTimeScale;
    /// The values above have been given back (or the level they belong to is gone): the next death keeps
    /// its own.
    static void ClearPendingRestore();

    engine::Ref<ZBOCharacterController> characterController;
    engine::Ref<ZBOAnimationController> animationController;
    /// This state's own sound, played besides the usual death sounds.
    engine::Ref<engine::AudioClip> customAudioClip;

    void enter(engine::Animator& animator, float stateLength) override;
    void exit(engine::Animator& animator) override;

private:
    void findReferences();
    void keepValuesToRestore(ZBOCharacterController& hero);
    void playSounds();
    static void irisClosed(engine::Ref<ZBOCharacterController> hero);
    /// The hero whose last death has not been given its input and time scale back yet.
    static engine::Global<engine::Ref<ZBOCharacterController>> unrestoredHero;
};

} // namespace zubo
