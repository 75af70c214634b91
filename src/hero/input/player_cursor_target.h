#pragma once
// Marks the point of a level object on which the TV remote's pointer rests when the object is selected.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zubo {

class PlayerCursorTarget : public engine::Component {
public:
    /// The object whose position counts; this one's own when not set.
    engine::Ref<engine::Object> target;
    /// Apply `offset` in this object's own space rather than along the world's axes.
    bool localTransform = false;
    glm::vec2 offset{0};

    /// The world point, z 0 unless the offset is applied in this object's space.
    glm::vec3 position() const;
};

} // namespace zubo
