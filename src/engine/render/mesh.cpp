/*
 * Keeps mesh geometry on the CPU and derives bounds, areas and GL buffers from it on demand. Each
 * derived result remembers the mesh version it was built from and is rebuilt when that differs, so
 * code that edits the vertex or index lists must call markChanged afterwards, as the methods here
 * do. The solid outline works the other way: it is supplied from outside and lapses when the
 * version moves on.
 */
#include "engine/render/mesh.h"

#include "engine/render/mesh_impl.h"
#include "engine/render/vertex.h"

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>

namespace engine {

Mesh::Mesh() : impl_(std::make_unique<Impl>()) {}
Mesh::~Mesh() = default;

void Mesh::clear() {
    vertices.clear();
    colours.clear();
    uv.clear();
    uv2.clear();
    normals.clear();
    // One empty sub-mesh remains, so index 0 stays valid on a cleared mesh.
    submeshes.assign(1, {});
    markChanged();
}

void Mesh::copyFrom(const Mesh& other) {
    vertices = other.vertices;
    colours = other.colours;
    uv = other.uv;
    uv2 = other.uv2;
    normals = other.normals;
    submeshes = other.submeshes;
    if (submeshes.empty()) submeshes.emplace_back();
    markChanged();
    // Must follow markChanged: setSolidOutline stamps the outline with the current version, and a
    // later change would make it lapse at once.
    if (const auto* solid = other.solidOutline()) setSolidOutline(*solid);
}

void Mesh::setSolidOutline(std::vector<std::vector<glm::vec2>> paths) {
    solidOutline_ = std::move(paths);
    solidVersion_ = version_;
}

const std::vector<std::vector<glm::vec2>>* Mesh::solidOutline() const {
    // An outline set for an earlier shape is reported as null, the same as having none.
    return solidVersion_ == version_ && !solidOutline_.empty() ? &solidOutline_ : nullptr;
}

// Covers every vertex, including those no triangle uses. An empty mesh gets a zero box at the
// origin instead of the inverted limits the loop starts from.
void Mesh::Impl::updateBounds(const Mesh& mesh) {
    if (boundsVersion == mesh.version()) return;
    boundsVersion = mesh.version();
    if (mesh.vertices.empty()) {
        min = max = glm::vec3(0);
        return;
    }
    min = glm::vec3(std::numeric_limits<float>::max());
    max = -min;
    for (auto& v : mesh.vertices) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
}

// Sums each sub-mesh's triangle areas as projected on the xy plane, ignoring z, and caches them
// all together. The list size is compared as well as the version, so adding or removing a sub-mesh
// also rebuilds it. An index past the end returns 0.
float Mesh::Impl::triangleArea(const Mesh& mesh, size_t submesh) {
    if (areaVersion != mesh.version() || areas.size() != mesh.submeshes.size()) {
        areaVersion = mesh.version();
        areas.assign(mesh.submeshes.size(), 0);
        size_t n = mesh.vertices.size();
        for (size_t s = 0; s < mesh.submeshes.size(); ++s) {
            const auto& list = mesh.submeshes[s];
            for (size_t i = 0; i + 2 < list.size(); i += 3) {
                if (list[i] >= n || list[i + 1] >= n || list[i + 2] >= n) continue;
                glm::vec3 a = mesh.vertices[list[i]], b = mesh.vertices[list[i + 1]],
                          c = mesh.vertices[list[i + 2]];
                // Half the cross product, made positive so winding does not matter: each half of
                // the unit quad gives 0.5 * |-1| = 0.5, together 1.
                areas[s] += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
            }
        }
    }
    return submesh < areas.size() ? areas[submesh] : 0;
}

glm::vec3 Mesh::boundsMin() const {
    impl_->updateBounds(*this);
    return impl_->min;
}

glm::vec3 Mesh::boundsMax() const {
    impl_->updateBounds(*this);
    return impl_->max;
}

bool Mesh::Impl::upload(const Mesh& mesh) {
    if (!gl::generation() || mesh.vertices.empty()) return false;
    // Buffer names from a context that is gone mean nothing in the present one, so they are
    // forgotten without being deleted, and the zeroed sizes force fresh allocation below.
    if (!gl::owns(generation)) {
        vbo = ibo = 0;
        vboBytes = iboBytes = 0;
        uploadedVersion = 0;
        generation = gl::generation();
    }
    if (uploadedVersion == mesh.version()) return !ranges.empty();
    uploadedVersion = mesh.version();
    if (!vbo) glGenBuffers(1, &vbo);
    if (!ibo) glGenBuffers(1, &ibo);

    size_t n = mesh.vertices.size();
    std::vector<Vertex> vertices(n);
    for (size_t i = 0; i < n; ++i) {
        vertices[i].position = mesh.vertices[i];
        // Attribute lists may be shorter than the vertex list; the missing entries get defaults.
        vertices[i].colour = i < mesh.colours.size() ? mesh.colours[i] : Colour8{};
        vertices[i].uv = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0);
        vertices[i].uv2 = i < mesh.uv2.size() ? mesh.uv2[i] : glm::vec2(0);
    }
    std::vector<uint32_t> indices;
    ranges.clear();
    for (auto& list : mesh.submeshes) {
        size_t start = indices.size();
        // Indices past the vertices would read beyond the buffer: whole triangles with one are dropped.
        for (size_t i = 0; i + 2 < list.size(); i += 3)
            if (list[i] < n && list[i + 1] < n && list[i + 2] < n)
                indices.insert(indices.end(), &list[i], &list[i] + 3);
        // Every sub-mesh gets a range, even one with no indices, so ranges and sub-meshes keep the
        // same numbering. The quad's single range is (0, 6).
        ranges.emplace_back(start, indices.size() - start);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    size_t bytes = vertices.size() * sizeof(Vertex);
    // Storage only grows: a smaller mesh overwrites the front of the buffer, and the ranges keep
    // stale indices behind it from being used.
    if (bytes > vboBytes) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), vertices.data(), GL_DYNAMIC_DRAW);
        vboBytes = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices.data());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    // Room for at least one index, so a mesh without valid triangles still allocates a buffer.
    bytes = std::max<size_t>(indices.size(), 1) * sizeof(uint32_t);
    if (bytes > iboBytes) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(bytes), indices.empty() ? nullptr : indices.data(),
                     GL_DYNAMIC_DRAW);
        iboBytes = bytes;
    } else if (!indices.empty()) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(indices.size() * sizeof(uint32_t)),
                        indices.data());
    }
    return true;
}

Mesh::Impl::~Impl() {
    // In another context the same names could belong to other objects, so they are deleted only
    // while this one owns them.
    if (gl::owns(generation)) {
        if (vbo) glDeleteBuffers(1, &vbo);
        if (ibo) glDeleteBuffers(1, &ibo);
    }
}

std::shared_ptr<Mesh> Mesh::quad() {
    auto m = std::make_shared<Mesh>();
    m->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    m->uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->submeshes = {{0, 1, 2, 0, 2, 3}};
    m->markChanged();
    return m;
}

// Replaces the whole mesh with the filled outline as one sub-mesh in a single colour. When
// triangulation yields nothing, the mesh ends up cleared and the result is false.
bool Mesh::fillPolygon(const std::vector<std::vector<glm::vec2>>& paths, Colour8 colour) {
    std::vector<glm::vec2> added;
    std::vector<uint32_t> indices = triangulate(paths, &added);
    vertices.clear();
    // The order matters, because the indices refer to it: the points of all paths in sequence,
    // then those triangulate added.
    for (auto& path : paths)
        for (auto p : path)
            vertices.emplace_back(p, 0);
    for (auto p : added)
        vertices.emplace_back(p, 0);
    if (indices.empty()) {
        clear();
        return false;
    }
    colours.assign(vertices.size(), colour);
    // Texture coordinates span the outline's bounds, 0..1.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (auto& v : vertices) {
        lo = glm::min(lo, glm::vec2(v));
        hi = glm::max(hi, glm::vec2(v));
    }
    // The floor prevents division by zero for an outline with no width or height. With x running
    // from 2 to 6, a point at 3 gets u = 0.25.
    glm::vec2 extent = glm::max(hi - lo, glm::vec2(1e-6f));
    uv.clear();
    for (auto& v : vertices)
        uv.push_back((glm::vec2(v) - lo) / extent);
    uv2.clear();
    normals.clear();
    submeshes.assign(1, std::move(indices));
    markChanged();
    return true;
}

ENGINE_TYPE(Mesh, engine::Asset) {
    type.field("vertices", &Mesh::vertices);
    type.field("uv", &Mesh::uv);
    type.field("uv2", &Mesh::uv2);
    type.field("submeshes", &Mesh::submeshes);
}

} // namespace engine
