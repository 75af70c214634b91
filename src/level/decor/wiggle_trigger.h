#pragma once
// Turns its object through an eased angle over a short tween, on call (WiggleTrigger) or when the player
// taps its collider (WobbleOnTapEffect). The curve shapes the whole wiggle: one that returns to 0 brings the
// object back.

#include "engine/base/curve.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <memory>

namespace zubo {

class TinyTween;

class WiggleTrigger : public engine::Component {
public:
    engine::Curve easing = engine::Curve::easeInOut();
    float duration = 0.5f; ///< seconds
    float angle = 45;      ///< degrees
    std::shared_ptr<TinyTween> tween;
    float startRotation = 0; ///< world angle about z when it woke

    void Wiggle();

    void wake() override;
    void destroy() override;

private:
    void turn();
};

class WobbleOnTapEffect : public WiggleTrigger {
public:
    void HandleOnTap(int finger, glm::vec2 screen);

    void enable() override;
    void disable() override;

private:
    uint64_t subscription_ = 0;
};

} // namespace zubo
