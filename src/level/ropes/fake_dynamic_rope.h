#pragma once
// A three-handle rope that sags: the middle handle, made when the rope wakes, trails smoothly toward the
// midpoint of the two ends pulled down by gravity.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace zubo {

class AnimatedRope;
class AnimatedRopeHandle;

class FakeDynamicRope : public engine::Component {
public:
    engine::Ref<AnimatedRopeHandle> startPoint, endPoint;
    engine::Ref<AnimatedRopeHandle> midPoint;
    float gravity = 1; ///< sag, in hundredths of the world's gravity
    float speed = 1;   ///< the middle's largest speed, units per second
    glm::vec2 velocity{0, 0};
    engine::Ref<AnimatedRope> animatedRope;

    /// Where the middle handle comes to rest.
    glm::vec2 GetMidPointPosition() const;

    void wake() override;
    void enable() override;
    void frame() override;
};

} // namespace zubo
