#pragma once
// States that only make a sound as they begin: the jump, the wobble on an edge, the howl and the sniffing.
// Each plays its sound from the hero's animation driver.

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace zubo {

class ZBOAnimationController;
class AudioPlayRandom;

/// Finds the driver above the animated object and plays one of its sounds on entry.
class SoundStateHook : public engine::Component, public engine::StateHook {
public:
    void enter(engine::Animator& animator, float stateLength) override;

protected:
    virtual AudioPlayRandom& sound(ZBOAnimationController& driver) const = 0;
    ZBOAnimationController& driver();
};

class JumpBehaviour : public SoundStateHook {
public:
    engine::Ref<ZBOAnimationController> animationController;
    void enter(engine::Animator& animator, float stateLength) override;

protected:
    AudioPlayRandom& sound(ZBOAnimationController& driver) const override;
};

class HowlBehaviour : public SoundStateHook {
protected:
    AudioPlayRandom& sound(ZBOAnimationController& driver) const override;
};

class SniffingBehaviour : public SoundStateHook {
protected:
    AudioPlayRandom& sound(ZBOAnimationController& driver) const override;
};

class EdgeBehaviour : public SoundStateHook {
protected:
    AudioPlayRandom& sound(ZBOAnimationController& driver) const override;
};

} // namespace zubo
