#pragma once
// On the "wake up" state, which every spawn and respawn plays: a yawn, and once he is up, scripted control
// of the hero ends.

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace zubo {

class ZBOCharacterController;
class ZBOAnimationController;

class WakeUpBehaviour : public engine::Component, public engine::StateHook {
public:
    engine::Ref<ZBOCharacterController> characterController;
    engine::Ref<ZBOAnimationController> animationController;
    bool inputControlled = false;

    void enter(engine::Animator& animator, float stateLength) override;
    void exit(engine::Animator& animator) override;
};

} // namespace zubo
