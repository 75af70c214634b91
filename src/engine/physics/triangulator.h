#pragma once
// Splits polygon outlines into convex pieces that Box2D can take.

#include <glm/vec2.hpp>

#include <cstddef>
#include <vector>

namespace engine {

/// Convex pieces, counter-clockwise, of at most `maxVertices` points each, covering the area that an odd
/// number of `paths` surround (so an inner path cuts a hole). Paths may be concave, wound either way and may
/// cross. Pieces may still be slivers: the caller checks each one.
std::vector<std::vector<glm::vec2>> convexPieces(const std::vector<std::vector<glm::vec2>>& paths,
                                                 size_t maxVertices);

} // namespace engine
