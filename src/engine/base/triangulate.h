#pragma once
// Splits polygons into triangles: concave outlines, several paths where inner ones cut holes (even-odd),
// paths that cross. Needs no GL context. Meshes fill outlines with it and physics cuts colliders with it.

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// Triangle corners as indices into the paths laid end to end; where paths cross, the new points are
/// appended to `added` (their indices follow the paths' own) or, without it, fall on the nearest point.
/// Empty for a degenerate polygon.
std::vector<uint32_t> triangulate(const std::vector<std::vector<glm::vec2>>& paths,
                                  std::vector<glm::vec2>* added = nullptr);

} // namespace engine
