#pragma once
// The GPU copy of a Mesh, uploaded only when its version moved (renderer only).

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

#include <utility>
#include <vector>

namespace engine {

struct Mesh::Impl {
    uint64_t boundsVersion = 0;
    glm::vec3 min{0}, max{0};
    uint64_t areaVersion = 0;
    std::vector<float> areas; ///< of each sub-mesh's triangles in the xy plane, local units, for overdraw

    uint64_t generation = 0, uploadedVersion = 0;
    GLuint vbo = 0, ibo = 0;
    size_t vboBytes = 0, iboBytes = 0;
    /// Offset and count of each sub-mesh in the index buffer.
    std::vector<std::pair<size_t, size_t>> ranges;

    Impl() = default;
    Impl(const Impl&) = delete;
    ~Impl();
    void updateBounds(const Mesh& mesh);
    float triangleArea(const Mesh& mesh, size_t submesh);
    /// Uploads the mesh if it changed; false when there is nothing to draw or no context.
    bool upload(const Mesh& mesh);
};

} // namespace engine
