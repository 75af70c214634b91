#pragma once
// In-place edits of a mesh's colours and vertices; each marks the mesh changed.

#include "engine/render/mesh.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace zubo::GeometryUtils {

enum class ColorChannel { RED = 0, GREEN = 1, BLUE = 2, ALPHA = 3 };

/// A float colour in 8 bits: each channel x 255 to the nearest integer.
engine::Colour8 toColour8(glm::vec4 color);

engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, engine::Colour8 color);
engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, glm::vec4 color);
/// Sets one channel of every vertex colour; a channel outside 0..3 changes nothing.
engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, ColorChannel channel, uint8_t value);
/// The value 0..1 (clamped) as a byte.
engine::Mesh& ChangeMeshColor(engine::Mesh& mesh, ColorChannel channel, float value);
engine::Mesh& TranslateMesh(engine::Mesh& mesh, glm::vec3 anchor);
engine::Mesh& ScaleMesh(engine::Mesh& mesh, glm::vec3 scale);
/// Euler angles in degrees.
engine::Mesh& RotateMesh(engine::Mesh& mesh, glm::vec3 euler);
engine::Mesh& TRSMesh(engine::Mesh& mesh, glm::vec3 position, glm::vec3 euler, glm::vec3 scale);

} // namespace zubo::GeometryUtils
