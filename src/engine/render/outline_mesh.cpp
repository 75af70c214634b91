/*
 * Builds a vertex-coloured mesh from an outline when the component wakes and whenever `Rebuild` is
 * called. The points come from `paths`, or else from a collider on the same object, and go into
 * the mesh that the object's filter owns. `addFill` goes first and `addEdges` appends its bands
 * behind it in the same index list, so the bands follow the fill in drawing order. The solid
 * outline is handed over last, because the mesh forgets it at the next change.
 */
#include "engine/render/outline_mesh.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Colour8 toColour8(glm::vec4 c) {
    auto channel = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// Shoelace sum: positive for a counter-clockwise path, negative for a clockwise one. The unit
// square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float signedArea(const std::vector<glm::vec2>& path) {
    float area = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const glm::vec2& a = path[i];
        const glm::vec2& b = path[(i + 1) % path.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

/// The outward normal of the edge a -> b of a path wound counter-clockwise.
glm::vec2 outward(glm::vec2 a, glm::vec2 b) {
    // Turning the direction a quarter clockwise points away from the inside: a top edge running
    // left, (-1, 0), gives (0, 1). Two equal points give a zero vector instead of a division by
    // zero.
    glm::vec2 d = b - a;
    float l = glm::length(d);
    return l > 1e-6f ? glm::vec2(d.y, -d.x) / l : glm::vec2(0);
}

} // namespace

void OutlineMesh::wake() {
    Rebuild();
}

void OutlineMesh::Rebuild() {
    std::vector<std::vector<glm::vec2>> outline = paths;
    if (outline.empty())
        if (auto* polygon = component<PolygonCollider>()) outline = polygon->paths;
    auto* filter = component<MeshFilter>();
    if (!filter) filter = &object().add<MeshFilter>();
    if (!component<MeshRenderer>()) object().add<MeshRenderer>();
    // `mesh()` hands out the filter's own copy, so clearing it leaves a shared mesh asset
    // untouched.
    Mesh& mesh = filter->mesh();
    mesh.clear();
    if (outline.empty()) {
        log::warning("{}: an outline mesh without an outline", describe());
        mesh.markChanged();
        return;
    }
    // A failed fill does not stop the bands; it only rules out the solid outline below.
    bool filled = addFill(mesh, outline);
    if (edgeWidth > 0) addEdges(mesh, outline);
    mesh.markChanged();
    if (filled && topColour.a >= 1 && bottomColour.a >= 1) mesh.setSolidOutline(std::move(outline));
}

bool OutlineMesh::addFill(Mesh& mesh, const std::vector<std::vector<glm::vec2>>& outline) const {
    std::vector<glm::vec2> added;
    std::vector<uint32_t> indices = triangulate(outline, &added);
    if (indices.empty()) {
        log::error("{}: the outline cannot be filled (too few points, or it crosses itself)", describe());
        return false;
    }
    std::vector<glm::vec2> points;
    for (auto& path : outline)
        points.insert(points.end(), path.begin(), path.end());
    // `triangulate` counts crossing points on from the last path point, so they must be appended
    // after all the paths, in this order.
    points.insert(points.end(), added.begin(), added.end());
    float top = points.front().y, bottom = points.front().y;
    for (auto& p : points) {
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
    }
    // The floor keeps the fade below from dividing by zero when all points lie at one height.
    float height = std::max(top - bottom, 1e-4f);
    uint32_t base = uint32_t(mesh.vertices.size());
    for (auto& p : points) {
        mesh.vertices.emplace_back(p, 0);
        mesh.colours.push_back(toColour8(glm::mix(bottomColour, topColour, (p.y - bottom) / height)));
    }
    for (uint32_t i : indices)
        mesh.triangles().push_back(base + i);
    return true;
}

void OutlineMesh::addEdges(Mesh& mesh, const std::vector<std::vector<glm::vec2>>& outline) const {
    // The y of a unit normal is the cosine of the edge's slope. At 55 degrees the limit is about
    // 0.574: a 45 degree edge (0.707) gets a band, a 60 degree edge (0.5) does not.
    float minUp = std::cos(edgeMaxSlope * 3.14159265f / 180.0f);
    for (auto path : outline) {
        if (path.size() < 3) continue;
        // `outward` needs counter-clockwise order. `path` is a copy, so the caller's outline keeps
        // its own.
        if (signedArea(path) < 0) std::reverse(path.begin(), path.end());
        size_t n = path.size();
        auto faceUp = [&](size_t i) { return outward(path[i], path[(i + 1) % n]).y >= minUp; };
        // Vertex normals average the normals of the upward edges that meet there, so the band bends smoothly.
        for (size_t i = 0; i < n; ++i) {
            if (!faceUp(i)) continue;
            size_t j = (i + 1) % n;
            // Both edges at a shared point compute the same normal here, so their bands meet
            // without a gap. Where just one of them faces up, its normal is used alone.
            auto normalAt = [&](size_t v) {
                size_t before = (v + n - 1) % n;
                glm::vec2 sum(0);
                if (faceUp(before)) sum += outward(path[before], path[v]);
                if (faceUp(v)) sum += outward(path[v], path[(v + 1) % n]);
                float l = glm::length(sum);
                return l > 1e-6f ? sum / l : glm::vec2(0, 1);
            };
            glm::vec2 na = normalAt(i), nb = normalAt(j);
            glm::vec2 a = path[i], b = path[j];
            uint32_t base = uint32_t(mesh.vertices.size());
            // Outer rim (lip above the outline), the outline itself, and the band's inner edge.
            glm::vec2 rows[3][2] = {{a + na * edgeWidth * edgeLip, b + nb * edgeWidth * edgeLip},
                                    {a, b},
                                    {a - na * edgeWidth, b - nb * edgeWidth}};
            glm::vec4 colours[3] = {edgeLightColour, glm::mix(edgeLightColour, edgeColour, 0.5f), edgeColour};
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 2; ++k) {
                    mesh.vertices.emplace_back(rows[r][k], 0);
                    mesh.colours.push_back(toColour8(colours[r]));
                }
            for (uint32_t r = 0; r < 2; ++r) {
                uint32_t t = base + r * 2;
                // Each row holds two vertices, so t + 2 and t + 3 lie on the next row. With base
                // 10 the first strip is 10, 11, 13 and 10, 13, 12.
                mesh.triangles().insert(mesh.triangles().end(), {t, t + 1, t + 3, t, t + 3, t + 2});
            }
        }
    }
}

ENGINE_TYPE(OutlineMesh, engine::Component) {
    type.field("paths", &OutlineMesh::paths);
    type.field("topColour", &OutlineMesh::topColour);
    type.field("bottomColour", &OutlineMesh::bottomColour);
    type.field("edgeWidth", &OutlineMesh::edgeWidth);
    type.field("edgeColour", &OutlineMesh::edgeColour);
    type.field("edgeLightColour", &OutlineMesh::edgeLightColour);
    type.field("edgeMaxSlope", &OutlineMesh::edgeMaxSlope);
    type.field("edgeLip", &OutlineMesh::edgeLip);
    type.operation("Rebuild", &OutlineMesh::Rebuild);
}

} // namespace engine
