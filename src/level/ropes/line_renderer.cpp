/*
 * Each frame the positions of the listed objects are brought into this object's space, copied with
 * their colours and sizes into reused buffers, and handed to LineStrip, which fills one mesh kept
 * for the component's life. The mesh filter found by Init must exist before the first mesh is
 * assigned.
 */
#include "level/ropes/line_renderer.h"

#include "core/maths/geometry_utils.h"
#include "engine/base/log.h"
#include "engine/scene/transform.h"
#include "level/ropes/line_strip.h"

namespace zubo {

void LineRendererPoint::describe(engine::StructFields<LineRendererPoint>& f) {
    f("point", &LineRendererPoint::point);
    f("color", &LineRendererPoint::color);
    f("size", &LineRendererPoint::size);
}

ENGINE_TYPE(LineRenderer, engine::Component) {
    type.field("points", &LineRenderer::points);
    type.operation("Init", &LineRenderer::Init);
    type.operation("UpdateMesh", &LineRenderer::UpdateMesh);
}

void LineRenderer::Init() {
    if (!mf) mf = component<engine::MeshFilter>();
    if (!mr) mr = component<engine::MeshRenderer>();
}

void LineRenderer::UpdateMesh() {
    if (points.empty()) return;
    Line(points);
    // The mesh stays null until a first call with two or more points; after that, a list cut to
    // one point keeps showing the last strip.
    if (mesh) mf->sharedMesh = mesh;
}

void LineRenderer::Line(const std::vector<LineRendererPoint>& linePoints) {
    const size_t n = linePoints.size();
    if (n < 2) {
        engine::log::warning("Line / We need at least 2 positions!");
        return;
    }
    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    _positions.resize(n);
    _colors.resize(n);
    _sizes.resize(n);
    // Vertices are stored in local space, while sizes are passed on unconverted and so count in
    // local units.
    const glm::mat4 toLocal = transform().worldToLocal();
    for (size_t i = 0; i < n; ++i) {
        _positions[i] = glm::vec3(toLocal * glm::vec4(linePoints[i].point->transform().position(), 1));
        _colors[i] = GeometryUtils::toColour8(linePoints[i].color);
        _sizes[i] = linePoints[i].size;
    }
    LineStrip::Build(_positions, _colors, _sizes, _normals, _magnitudes, *mesh);
}

} // namespace zubo
