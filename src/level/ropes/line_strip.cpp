/*
 * A first pass measures each segment and stores its unit direction; a second places a left and
 * right vertex at each point and joins each pair to the one before with two triangles. Despite the
 * name, normals holds directions along the line, entry i being the segment that ends at point i.
 */
#include "level/ropes/line_strip.h"

#include "engine/base/mathf.h"

#include <glm/geometric.hpp>

namespace zubo::LineStrip {

namespace {
/// The right-hand side of a direction in the plane: direction x (0, 0, 1).
glm::vec3 side(glm::vec3 d) {
    // A direction of (1, 0, 0) gives (0, -1, 0).
    return glm::cross(d, glm::vec3(0, 0, 1));
}
} // namespace

void Build(std::span<const glm::vec3> positions, std::span<const engine::Colour8> colours,
           std::span<const float> sizes, std::vector<glm::vec3>& normals, std::vector<float>& magnitudes,
           engine::Mesh& mesh) {
    const size_t n = positions.size();
    normals.resize(n);
    magnitudes.resize(n);
    float total = 0;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec3 d = positions[i] - positions[i > 0 ? i - 1 : 0];
        magnitudes[i] = glm::length(d);
        total += magnitudes[i];
        // Repeated points keep a zero direction instead of dividing by zero.
        normals[i] = magnitudes[i] != 0 ? d / magnitudes[i] : d;
    }
    // No segment ends at the first point, so it borrows the direction of the one that starts
    // there.
    normals[0] = engine::mathf::normalized(positions[1] - positions[0]);

    mesh.vertices.resize(2 * n);
    mesh.colours.resize(2 * n);
    mesh.uv.resize(2 * n);
    mesh.uv2.clear();
    mesh.submeshes.resize(1);
    std::vector<uint32_t>& triangles = mesh.triangles();
    // Six indices per segment: three points make 6 vertices and 12 indices.
    triangles.resize(6 * n - 6);
    float along = 0;
    for (size_t i = 0; i < n; ++i) {
        // Segments of length 1 and 3 give v values of 0, 0.25 and 1.
        if (i > 0) along += magnitudes[i];
        // Points that all coincide have no length to run along.
        const float c = total != 0 ? along / total : 0.0f;
        const glm::vec3 q = side(normals[i]);
        const glm::vec3 r = i + 1 < n ? side(normals[i + 1]) : q;
        // The offset keeps unit length at corners, so the strip narrows there: at a right-angle
        // turn to about 0.71 of its width.
        const glm::vec3 d = engine::mathf::normalized((q + r) * 0.5f);
        const float half = sizes[i] / 2;
        mesh.vertices[2 * i] = positions[i] - d * half;
        mesh.vertices[2 * i + 1] = positions[i] + d * half;
        mesh.colours[2 * i] = mesh.colours[2 * i + 1] = colours[i];
        mesh.uv[2 * i] = {0, c};
        mesh.uv[2 * i + 1] = {1, c};
        if (i == 0) continue;
        // For the first segment a, b, e and f are 0, 2, 3 and 1, giving triangles 0-2-3 and 0-3-1.
        const auto a = uint32_t(2 * i - 2), b = uint32_t(2 * i), e = uint32_t(2 * i + 1),
                   f = uint32_t(2 * i - 1);
        const uint32_t quad[6] = {a, b, e, a, e, f};
        std::copy(std::begin(quad), std::end(quad), triangles.begin() + std::ptrdiff_t(6 * (i - 1)));
    }
    // The last pair lies across the last direction alone.
    const glm::vec3 last = side(normals[n - 1]) * (sizes[n - 1] / 2);
    mesh.vertices[2 * n - 2] = positions[n - 1] - last;
    mesh.vertices[2 * n - 1] = positions[n - 1] + last;
    mesh.markChanged();
}

} // namespace zubo::LineStrip
