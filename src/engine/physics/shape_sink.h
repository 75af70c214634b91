#pragma once
// What a collider says about its shape, in its own frame (offset included). The physics module hands it
// sinks that build Box2D shapes, measure bounds or test points, so each collider describes itself once.

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

struct ShapeSink {
    virtual ~ShapeSink() = default;
    virtual void box(glm::vec2 center, glm::vec2 size, float edgeRadius) = 0;
    virtual void circle(glm::vec2 center, float radius) = 0;
    /// Even-odd: a point is inside when an odd number of paths surround it.
    virtual void polygon(const std::vector<std::vector<glm::vec2>>& paths, glm::vec2 offset) = 0;
    virtual void edges(const std::vector<glm::vec2>& points, glm::vec2 offset, float edgeRadius) = 0;
};

} // namespace engine
