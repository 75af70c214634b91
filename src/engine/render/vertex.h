#pragma once
// The one vertex layout the renderer draws: streamed batches and mesh buffers alike.

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Vertex {
    glm::vec3 position;
    Colour8 colour;
    glm::vec2 uv, uv2;
};
static_assert(sizeof(Vertex) == 32);

/// Points the four attributes at the bound GL_ARRAY_BUFFER.
void bindVertexLayout();

} // namespace engine
