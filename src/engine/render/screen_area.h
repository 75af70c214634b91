#pragma once
// Pixels that triangles cover on screen, for the renderer's overdraw figure: what lies outside the target
// or its clip rectangle costs no fragments, so it is cut away before the area is counted.

#include <glm/glm.hpp>

namespace engine {

/// Area of the triangle abc inside the rectangle `bounds` (min x, min y, max x, max y); same units squared.
float clippedTriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 bounds);

/// Intersection of two rectangles given as (min x, min y, max x, max y); empty ones have max below min.
glm::vec4 intersectBounds(glm::vec4 a, glm::vec4 b);

} // namespace engine
