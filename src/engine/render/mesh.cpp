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
}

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

float Mesh::Impl::triangleArea(const Mesh& mesh) {
    if (areaVersion == mesh.version()) return area;
    areaVersion = mesh.version();
    area = 0;
    size_t n = mesh.vertices.size();
    for (auto& list : mesh.submeshes)
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            if (list[i] >= n || list[i + 1] >= n || list[i + 2] >= n) continue;
            glm::vec3 a = mesh.vertices[list[i]], b = mesh.vertices[list[i + 1]],
                      c = mesh.vertices[list[i + 2]];
            area += 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        }
    return area;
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
        ranges.emplace_back(start, indices.size() - start);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    size_t bytes = vertices.size() * sizeof(Vertex);
    if (bytes > vboBytes) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), vertices.data(), GL_DYNAMIC_DRAW);
        vboBytes = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), vertices.data());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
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

bool Mesh::fillPolygon(const std::vector<std::vector<glm::vec2>>& paths, Colour8 colour) {
    std::vector<glm::vec2> added;
    std::vector<uint32_t> indices = triangulate(paths, &added);
    vertices.clear();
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

namespace {

/// What the tessellator's callbacks write into.
struct Tessellation {
    std::vector<glm::vec2> input;
    std::vector<glm::vec2>* added = nullptr;
    std::deque<std::array<GLdouble, 3>> coordinates;
    std::deque<uint32_t> ids; ///< stable addresses handed to the tessellator as vertex data
    std::vector<uint32_t> triangles;
    bool failed = false;

    uint32_t nearestInput(glm::vec2 p) const {
        uint32_t best = 0;
        float bestDistance = std::numeric_limits<float>::max();
        for (size_t i = 0; i < input.size(); ++i) {
            float d = glm::dot(input[i] - p, input[i] - p);
            if (d < bestDistance) {
                bestDistance = d;
                best = uint32_t(i);
            }
        }
        return best;
    }
};

constexpr float coincident = 1e-6f;

void GLAPIENTRY onVertex(void* vertex, void* data) {
    static_cast<Tessellation*>(data)->triangles.push_back(*static_cast<uint32_t*>(vertex));
}

// With an edge-flag callback the tessellator gives separate triangles only, never fans or strips.
void GLAPIENTRY onEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY onError(GLenum, void* data) {
    static_cast<Tessellation*>(data)->failed = true;
}

void GLAPIENTRY onCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
    auto& t = *static_cast<Tessellation*>(data);
    glm::vec2 p(static_cast<float>(coords[0]), static_cast<float>(coords[1]));
    uint32_t nearest = t.nearestInput(p);
    uint32_t id = nearest;
    // Paths that cross make new points; without a place for them they fall on the nearest given one.
    if (t.added && glm::distance(t.input[nearest], p) > coincident) {
        id = uint32_t(t.input.size() + t.added->size());
        t.added->push_back(p);
    }
    t.ids.push_back(id);
    *out = &t.ids.back();
}

} // namespace

std::vector<uint32_t> triangulate(const std::vector<std::vector<glm::vec2>>& paths,
                                  std::vector<glm::vec2>* added) {
    Tessellation t;
    t.added = added;
    for (auto& path : paths)
        for (auto p : path) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
            t.input.push_back(p);
        }
    if (t.input.size() < 3) return {};

    GLUtesselator* tess = gluNewTess();
    if (!tess) return {};
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&onVertex));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(&onEdgeFlag));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(&onError));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(&onCombine));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessNormal(tess, 0, 0, 1);

    gluTessBeginPolygon(tess, &t);
    uint32_t index = 0;
    for (auto& path : paths) {
        if (path.size() < 3) {
            index += uint32_t(path.size());
            continue;
        }
        gluTessBeginContour(tess);
        for (auto p : path) {
            t.coordinates.push_back({GLdouble(p.x), GLdouble(p.y), 0});
            t.ids.push_back(index++);
            gluTessVertex(tess, t.coordinates.back().data(), &t.ids.back());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);

    if (t.failed || t.triangles.size() % 3 != 0) {
        if (added) added->clear();
        return {};
    }
    return std::move(t.triangles);
}

ENGINE_TYPE(Mesh, engine::Asset) {
    type.field("vertices", &Mesh::vertices);
    type.field("uv", &Mesh::uv);
    type.field("uv2", &Mesh::uv2);
    type.field("submeshes", &Mesh::submeshes);
}

} // namespace engine
