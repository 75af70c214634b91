#pragma once
// An object that drops to the ground below it when tapped, along an eased curve and turning as it goes,
// then stays there. With no ground within 10 units the tap is still reported and nothing falls.

#include "engine/base/curve.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

#include <memory>

namespace zubo {

class TinyTween;

class FallOnTapEffect : public engine::Component, public engine::PointerListener {
public:
    engine::LayerMask raycastMask; ///< the ground it falls onto
    engine::Curve easing = engine::Curve::easeInOut();
    float speed = 5;    ///< units per second; sets the fall's duration
    float rotation = 0; ///< degrees turned about z over the fall
    bool tapable = true;
    engine::Event<engine::PointerPtr> onClick;
    std::shared_ptr<TinyTween> tween;
    float startRotation = 0;
    glm::vec3 startPosition{0}, endPosition{0};
    bool falling = false; ///< never cleared

    unsigned pointerEvents() const override { return Down; }
    void pointerDown(const engine::PointerPtr& p) override;

    void wake() override;
    void destroy() override;

private:
    void fallStep(float eased);
};

} // namespace zubo
