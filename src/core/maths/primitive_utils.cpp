/*
 * Builds quad meshes in the z plane and offers in-place remapping of coordinate lists. The short
 * `Quad` overloads lead to the four-vertex quad, the ones with segments to the coloured grid,
 * filling in a zero anchor and white. Both builders wind their triangles alike, so for positive
 * sizes the faces point towards -z.
 */
#include "core/maths/primitive_utils.h"

#include "core/maths/geometry_utils.h"
#include "engine/base/mathf.h"

#include <glm/geometric.hpp>

namespace zubo::PrimitiveUtils {
namespace {

/// Each vertex's normal: the normalised sum of the faces around it.
void recalculateNormals(engine::Mesh& mesh) {
    mesh.normals.assign(mesh.vertices.size(), glm::vec3(0));
    // `i + 2 < size` skips an incomplete triangle at the end of an index list.
    for (const auto& triangles : mesh.submeshes)
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            // The cross product is left unnormalised: its length is twice the triangle's area, so
            // larger faces weigh more in the sum.
            glm::vec3 face =
                glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
            for (uint32_t v : {a, b, c})
                mesh.normals[v] += face;
        }
    for (auto& n : mesh.normals)
        n = engine::mathf::normalized(n);
}

} // namespace

std::shared_ptr<engine::Mesh> Quad() {
    return Quad(1, 1);
}

std::shared_ptr<engine::Mesh> Quad(float size) {
    return Quad(size, size);
}

std::shared_ptr<engine::Mesh> Quad(float sizeX, float sizeY) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-sizeX, sizeY, 0}, {sizeX, sizeY, 0}, {-sizeX, -sizeY, 0}, {sizeX, -sizeY, 0}};
    // Vertices 0 to 3 are top left, top right, bottom left, bottom right; the two triangles share
    // the edge 1-2.
    mesh->triangles() = {0, 1, 2, 1, 3, 2};
    mesh->uv = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    mesh->colours.assign(4, engine::Colour8{0, 0, 0, 255});
    // Needs the vertices and the triangles, so it comes after both.
    recalculateNormals(*mesh);
    mesh->markChanged();
    return mesh;
}

std::shared_ptr<engine::Mesh> Quad(float sizeX, float sizeY, int hSegments, int vSegments) {
    return Quad(sizeX, sizeY, hSegments, vSegments, glm::vec3(0));
}

std::shared_ptr<engine::Mesh> Quad(float sizeX, float sizeY, int hSegments, int vSegments,
                                   glm::vec3 anchorOffset) {
    return Quad(sizeX, sizeY, hSegments, vSegments, anchorOffset, glm::vec4(1));
}

std::shared_ptr<engine::Mesh> Quad(float sizeX, float sizeY, int hSegments, int vSegments,
                                   glm::vec3 anchorOffset, glm::vec4 color) {
    // At least one segment each way also keeps the divisions by h and v below from dividing by
    // zero.
    int h = hSegments < 2 ? 1 : hSegments;
    int v = vSegments < 2 ? 1 : vSegments;
    auto mesh = std::make_shared<engine::Mesh>();
    engine::Colour8 colour = GeometryUtils::toColour8(color);
    // The bounds are inclusive because n segments need n + 1 vertices: sizeX = 4 with h = 2 puts
    // columns at x = -2, 0 and 2 from the anchor.
    for (int r = 0; r <= v; ++r)
        for (int c = 0; c <= h; ++c) {
            mesh->vertices.emplace_back(anchorOffset.x + sizeX / float(h) * float(c) - sizeX / 2,
                                        anchorOffset.y + sizeY / float(v) * float(r) - sizeY / 2,
                                        anchorOffset.z);
            mesh->uv.emplace_back(float(c) / float(h), float(r) / float(v));
            mesh->colours.push_back(colour);
        }
    auto& triangles = mesh->triangles();
    // Vertices per row, the step from one vertex to the one above it. With h = 2 it is 3, and the
    // first cell gets the triangles 0, 3, 1 and 3, 4, 1.
    uint32_t a = uint32_t(h + 1);
    for (uint32_t r = 0; r < uint32_t(v); ++r)
        for (uint32_t c = 0; c < uint32_t(h); ++c)
            triangles.insert(triangles.end(), {a * r + c, a * (r + 1) + c, a * r + c + 1, a * (r + 1) + c,
                                               a * (r + 1) + c + 1, a * r + c + 1});
    mesh->markChanged();
    return mesh;
}

std::vector<glm::vec2>& TranslateUV(std::vector<glm::vec2>& uv, glm::vec2 offset, glm::vec2 scale) {
    for (auto& p : uv)
        p = offset + scale * p;
    return uv;
}

std::vector<glm::vec3>& TranslateVertices(std::vector<glm::vec3>& vertices, glm::vec3 offset,
                                          glm::vec3 scale) {
    for (auto& p : vertices)
        p = offset + scale * p;
    return vertices;
}

} // namespace zubo::PrimitiveUtils
