#pragma once
// Free spinners: turn their object steadily, about local z at a settable rate, or about any axis by Euler
// degrees per second on the smoothed frame time.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

namespace zubo {

class RotationAnimation : public engine::Component {
public:
    float speed = 1; ///< degrees per second about local z
    void SetSpeed(float newSpeed) { speed = newSpeed; }
    void frame() override;
};

class RotateTransformBehaviour : public engine::Component {
public:
    glm::vec3 Amount{0, 1, 0}; ///< Euler degrees per second, local axes
    void frame() override;
};

class SimpleAutoRotation : public RotateTransformBehaviour {};

} // namespace zubo
