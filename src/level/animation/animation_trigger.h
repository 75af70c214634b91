#pragma once
// Cross-fades an animator as one collider enters and leaves this object's trigger, and once as it wakes
// (then as an entry too, when that collider already overlaps). KufrTrigger plays its clip at the first
// entry of anything, once.

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace zubo {

class AnimationTrigger : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<engine::Collider> triggerCollider; ///< the only collider it answers
    engine::Ref<engine::Animator> target;
    engine::Ref<engine::AnimationClip> onAwakeAnimation, onEnterAnimation, onExitAnimation;
    float awakeDuration = 0, enterDuration = 0, exitDuration = 0; ///< fractions of the state's length
    bool insideCollider = false;
    bool firstVisibleOnAwake = false;

    void wake() override;
    void triggerEnter(engine::Collider& other) override;
    void triggerExit(engine::Collider& other) override;

private:
    void entered();
    void crossFade(const engine::Ref<engine::AnimationClip>& clip, float duration);
};

class KufrTrigger : public engine::Component, public engine::ContactListener {
public:
    /// Cross-fade length, as a fraction of the state's length.
    static constexpr float fadeLength = 0.1f;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AnimationClip> clip;
    bool played = false;

    void triggerEnter(engine::Collider& other) override;
};

} // namespace zubo
