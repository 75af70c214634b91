#pragma once
// A 2D placement as vector art uses it: position, rotation in degrees about z, and scale. Its matrix
// translates, then rotates, then scales (scale.z is 1).

#include "engine/base/codec.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace zubo {

struct Transform2D {
    glm::vec2 position{0, 0};
    float rotation = 0; ///< degrees, counter-clockwise
    glm::vec2 scale{1, 1};

    glm::mat4 matrix() const;
    static void describe(engine::StructFields<Transform2D>& f);
};

} // namespace zubo
