/*
 * Builds the iris as a ring of vertex pairs, one on the hole's edge and one on the outer border,
 * joined by two triangles per segment. Two free helpers equip an object with what a mask draws
 * with, and wake and Init go through them. UpdateMesh needs the mesh holder from Init and has to
 * run again after a change to the size, radius or centre.
 */
#include "hero/camera/circle_mask.h"

#include "engine/base/mathf.h"
#include "engine/render/material.h"

#include <cmath>
#include <stdexcept>

namespace zubo {

ENGINE_TYPE(CircleMask, engine::Component) {
    type.field("rectangle", &CircleMask::rectangle);
    type.field("segments", &CircleMask::segments);
    type.field("radius", &CircleMask::radius);
    type.field("center", &CircleMask::center);
    type.field("meshFilter", &CircleMask::meshFilter);
    type.field("meshRenderer", &CircleMask::meshRenderer);
    type.operation("Init", &CircleMask::Init);
    type.operation("UpdateMesh", &CircleMask::UpdateMesh);
}

namespace {
/// The outer border: a circle of this share of the view's diagonal, cut to this share of its size.
constexpr float borderShare = 0.55f;
} // namespace

void addMaskCompanions(engine::Object& object) {
    if (!object.component<engine::MeshFilter>()) object.add<engine::MeshFilter>();
    if (!object.component<engine::MeshRenderer>()) object.add<engine::MeshRenderer>();
}

void initMaskRenderer(engine::Object& object, engine::Ref<engine::MeshFilter>& filter,
                      engine::Ref<engine::MeshRenderer>& renderer) {
    // Runs before the lookups below so that they find a component even on a bare object.
    addMaskCompanions(object);
    if (!filter) filter = object.component<engine::MeshFilter>();
    if (!renderer) renderer = object.component<engine::MeshRenderer>();
    if (renderer->sharedMaterial) return;
    auto material = std::make_shared<engine::Material>(engine::Shader::find("Zubo/Color"));
    material->setColour("_Color", {0, 0, 0, 1});
    renderer->sharedMaterial = material;
}

void CircleMask::wake() {
    addMaskCompanions(object());
}

void CircleMask::Init() {
    initMaskRenderer(object(), meshFilter, meshRenderer);
}

void CircleMask::UpdateMesh() {
    // With 1 the angle step below would divide by zero.
    if (segments == 1) throw std::invalid_argument("a circle mask of 1 segment has no angle step");
    const int n = std::max(segments, 4);
    if (!mesh_) mesh_ = std::make_shared<engine::Mesh>();
    engine::Mesh& m = *mesh_;
    // Two spare vertices and six spare indices stay zero.
    m.vertices.assign(size_t(2 * n + 4), glm::vec3(0));
    auto& triangles = m.triangles();
    triangles.assign(size_t(6 * n + 6), 0);

    const float diagonal = std::sqrt(rectangle.width * rectangle.width + rectangle.height * rectangle.height);
    // This circle passes through the corners of the rectangle with half sides X and Y, so clamping
    // its points puts them on that rectangle: a view of 4 by 3 has diagonal 5, R 2.75, X 2.2 and Y
    // 1.65, and angle 0 is cut from 2.75 to 2.2.
    const float R = borderShare * diagonal;
    const float X = borderShare * rectangle.width, Y = borderShare * rectangle.height;
    size_t t = 0;
    for (int j = 0; j <= n; ++j) {
        // The step divides by the authored count less one, so the last step overlaps the first a little.
        float a = float(j) / float(segments - 1) * PI2;
        float c = std::cos(a), s = std::sin(a);
        // Even indices hold the hole's edge, odd ones the border; only the hole moves with center.
        m.vertices[size_t(2 * j)] = {c * radius + center.x, s * radius + center.y, 0};
        m.vertices[size_t(2 * j + 1)] = {engine::mathf::clamp(R * c, -X, X),
                                         engine::mathf::clamp(R * s, -Y, Y), 0};
        if (j >= 1) {
            // Joins this pair to the one before: j = 1 gives the triangles 0, 2, 1 and 2, 3, 1.
            uint32_t b = uint32_t(2 * j);
            for (uint32_t i : {b - 2, b, b - 1, b, b + 1, b - 1})
                triangles[t++] = i;
        }
    }
    m.markChanged();
    meshFilter->sharedMesh = mesh_;
}

} // namespace zubo
