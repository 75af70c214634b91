#pragma once
// A region that a dragged or pushed platform must stay in. Points are world points (x, y); a bound answers
// where a platform starts, where a wished move ends and where a coasting step ends, and may show an outline
// while the player drags.

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace zubo {

class AbstractMovementBounds : public engine::Component {
public:
    /// Where a platform placed at `position` starts.
    virtual glm::vec2 StartPosition(glm::vec2 position) = 0;
    /// Where a point that wants to move from `from` to `to` ends.
    virtual glm::vec2 MovePoint(glm::vec2 from, glm::vec2 to) = 0;
    /// Where a point moving by `velocity` (a displacement) from `lastPosition` ends.
    virtual glm::vec2 Advance(glm::vec2 velocity, glm::vec2 lastPosition) = 0;
    virtual bool OverlapPoint(glm::vec2 /*point*/) { return true; }
    virtual void ShowBounds() {}
    virtual void HideBounds() {}
};

} // namespace zubo
