#pragma once
// Small 2D vector helpers for the hero's step.

#include "engine/base/mathf.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>

namespace zubo {

/// `v` turned counter-clockwise by `degrees` about the z axis.
inline glm::vec2 rotated(glm::vec2 v, float degrees) {
    float r = degrees * engine::mathf::deg2rad;
    float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

/// The direction of a vector, in degrees.
inline float directionDegrees(glm::vec2 v) {
    return std::atan2(v.y, v.x) * engine::mathf::rad2deg;
}

} // namespace zubo
