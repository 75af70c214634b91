#pragma once
// A strip mesh through points: one vertex pair per point, set across the averaged directions of the
// segments either side, with a width and colour per point and the texture's v running 0..1 along the length.

#include "engine/render/mesh.h"

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace zubo::LineStrip {

/// Writes the strip into `mesh`, resizing its buffers only when the point count changed. `normals` and
/// `magnitudes` are working buffers of one entry per point. At least two points.
void Build(std::span<const glm::vec3> positions, std::span<const engine::Colour8> colours,
           std::span<const float> sizes, std::vector<glm::vec3>& normals, std::vector<float>& magnitudes,
           engine::Mesh& mesh);

} // namespace zubo::LineStrip
