#pragma once
// A control point of a drawn rope, with its own width factor and colour. Late in each frame it notes whether
// its width, colour or placement changed since the last check, so the rope rebuilds only on change.

#include "engine/scene/component.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace zubo {

class AnimatedRopeHandle : public engine::Component {
public:
    float strokeScale = 1;
    float lastStrokeScale = 0;
    glm::vec4 color{1, 1, 1, 1};
    glm::vec4 lastColor{0, 0, 0, 0};
    glm::mat4 lastMatrix{0};
    bool _isDirty = false;

    /// Changed at its last check (or enabled since); holds until the next check.
    bool isDirty() const { return _isDirty; }

    void enable() override { _isDirty = true; }
    void lateFrame() override;
};

} // namespace zubo
