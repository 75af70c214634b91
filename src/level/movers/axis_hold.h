#pragma once
// What the target movers share: when they count as arrived, and the hold of one axis.

#include "engine/base/mathf.h"

#include <glm/vec2.hpp>

namespace zubo {

/// A mover within this distance of its target has arrived.
inline constexpr float arrivedWithin = 0.01f;

/// `next` with one axis kept at `current`; holding both axes holds neither.
inline glm::vec2 holdAxes(glm::vec2 next, glm::vec2 current, bool holdX, bool holdY) {
    if (holdX && !holdY) next.x = current.x;
    if (holdY && !holdX) next.y = current.y;
    return next;
}

} // namespace zubo
