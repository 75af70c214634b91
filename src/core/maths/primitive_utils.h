#pragma once
// Quad meshes for effects and masks.

#include "engine/render/mesh.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace zubo::PrimitiveUtils {

std::shared_ptr<engine::Mesh> Quad();
std::shared_ptr<engine::Mesh> Quad(float size);
/// Corners at (±sizeX, ±sizeY): the quad spans twice the given size. Black vertex colours.
std::shared_ptr<engine::Mesh> Quad(float sizeX, float sizeY);
/// A grid spanning sizeX x sizeY centred on the anchor, rows from the bottom; fewer than 2 segments make 1.
std::shared_ptr<engine::Mesh> Quad(float sizeX, float sizeY, int hSegments, int vSegments);
std::shared_ptr<engine::Mesh> Quad(float sizeX, float sizeY, int hSegments, int vSegments,
                                   glm::vec3 anchorOffset);
std::shared_ptr<engine::Mesh> Quad(float sizeX, float sizeY, int hSegments, int vSegments,
                                   glm::vec3 anchorOffset, glm::vec4 color);

/// offset + scale * each coordinate, in place.
std::vector<glm::vec2>& TranslateUV(std::vector<glm::vec2>& uv, glm::vec2 offset, glm::vec2 scale);
std::vector<glm::vec3>& TranslateVertices(std::vector<glm::vec3>& vertices, glm::vec3 offset,
                                          glm::vec3 scale);

} // namespace zubo::PrimitiveUtils
