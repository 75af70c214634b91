#pragma once
// On the bark state: while Zubo barks, neither the player's moves nor taps on level objects act. On the way
// out both come back as they were, unless someone else decided about his input during the bark (a cutscene
// that began or ended, the level's end): then that decision stands.

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace zubo {

class ZBOCharacterController;
class ZBOAnimationController;

class BarkBehaviour : public engine::Component, public engine::StateHook {
public:
    engine::Ref<ZBOCharacterController> characterController;
    engine::Ref<ZBOAnimationController> animationController;
    /// The hero's input and the level raycaster's switch from before the bark.
    bool inputControlled = false;
    bool touchInputControlled = false;

    void enter(engine::Animator& animator, float stateLength) override;
    void exit(engine::Animator& animator) override;

private:
    void findReferences();
    /// The hero's count of input writes just after the bark silenced him.
    uint64_t writesAfterSilencing_ = 0;
};

} // namespace zubo
