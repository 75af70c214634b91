#pragma once
// Pixels that triangles cover on screen, for the renderer's overdraw figure: what lies outside the target
// or its clip rectangle costs no fragments, so it is cut away before the area is counted.

#include <glm/glm.hpp>

#include <vector>

namespace engine {

/// Area of the triangle abc inside the rectangle `bounds` (min x, min y, max x, max y); same units squared.
float clippedTriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 bounds);

/// Intersection of two rectangles given as (min x, min y, max x, max y); empty ones have max below min.
glm::vec4 intersectBounds(glm::vec4 a, glm::vec4 b);

/// How high the rectangle [x0, x1] x [bottom, y] can reach while it lies wholly inside the polygon `paths`
/// (even-odd, as they are filled), at most `top`: what is drawn behind a solid shape below that height
/// cannot show. `bottom` when not even a sliver of the rectangle is inside.
float solidHeight(const std::vector<std::vector<glm::vec2>>& paths, float x0, float x1, float bottom,
                  float top);

} // namespace engine
