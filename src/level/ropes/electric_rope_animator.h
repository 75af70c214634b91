#pragma once
// Makes a rope crackle: its texture scrolls along it at a random speed each frame, and during each build
// noise pushes the samples sideways (most in the middle, none at the ends) and pulses their width.

#include "engine/scene/component.h"

namespace zubo {

class AnimatedRope;

class ElectricRopeAnimator : public engine::Component {
public:
    float minSpeed = -10, maxSpeed = 10; ///< texture lengths per second
    float pulseSpeed = 10;
    float pulseMinSize = 0.25f, pulseMaxSize = 1;
    float pulseRadius = 0.5f;
    float pulseSizeSpeed = 10;
    float pulseSizeMinSize = 0.25f, pulseSizeMaxSize = 1;
    float pulseSizeRadius = 0.5f;
    engine::Ref<AnimatedRope> animatedRope;

    /// Runs inside the rope's build.
    void onPreRender();

    void wake() override;
    void enable() override;
    void disable() override;
    void lateFrame() override;

private:
    engine::ListenerId listener_ = 0;
};

} // namespace zubo
