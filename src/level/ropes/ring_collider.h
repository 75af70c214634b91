#pragma once
// Fills the object's polygon collider with a ring: an outer circle with a circular hole. It does not run by
// itself: bind `UpdateCollider` to an event (a wake-up trigger, say).

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace zubo {

class RingCollider : public engine::Component {
public:
    static constexpr float PI2 = 6.2831855f;

    int innerSegments = 32;
    float innerRadius = 0.25f;
    int outerSegments = 32;
    float outerRadius = 1;

    void UpdateCollider();
    /// `segments` points counter-clockwise from (radius, 0).
    static std::vector<glm::vec2> GetCirclePath(float radius, int segments);
};

} // namespace zubo
