#pragma once
// Drives a mapper group's projection from this object: its world position and angle and its own scale,
// each with an offset, so a texture projected across several meshes follows the object.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace zubo {

class UVMapperGroup2D;

class UvMapperGroupPositionControll : public engine::Component {
public:
    engine::Ref<UVMapperGroup2D> group;
    glm::vec2 positionOffset{0, 0};
    float rotationOffset = 0; ///< degrees
    glm::vec2 scaleOffset{1, 1};

    void frame() override;
};

} // namespace zubo
