/*
 * Each pass works out the box of its shape, leaves early if the box is culled or the world has no
 * renderer, and otherwise sends mapped vertices to the renderer as lines and triangles. The box is
 * also left in the pass type's static bounds, which the next draw of that type overwrites.
 */
#include "core/debug/game_gizmo_pass.h"

#include "engine/render/graphics.h"
#include "engine/scene/world.h"

#include <cfloat>
#include <cmath>

namespace zubo {
namespace {

constexpr float DEGREES_TO_RADIANS = 0.017453292f;

engine::Graphics* renderer() {
    return engine::world().findModule<engine::Graphics>();
}

// Null planes mean that nothing is culled, which is how a shape is drawn unconditionally.
bool culled(const GizmoBounds& box, const std::vector<glm::vec4>* planes) {
    return planes && box.outside(*planes);
}

} // namespace

engine::Global<GizmoBounds> GameGizmoLinePass::TEMP_BOUNDS;
engine::Global<GizmoBounds> GameGizmoCirclePass::TEMP_BOUNDS;
engine::Global<GizmoBounds> GameGizmoRectanglePass::TEMP_BOUNDS;

// The test errs towards drawing: a box that lies outside the frustum but not wholly behind any
// single plane still counts as inside.
bool GizmoBounds::outside(std::span<const glm::vec4> planes) const {
    for (const glm::vec4& plane : planes) {
        // The corner furthest along the plane's normal.
        glm::vec3 far{plane.x >= 0 ? max.x : min.x, plane.y >= 0 ? max.y : min.y,
                      plane.z >= 0 ? max.z : min.z};
        // If even this corner is behind the plane, the whole box is. With normal (1, 0, 0) and w =
        // 5, a box whose max.x is -6 gives -6 + 5 = -1 and is outside.
        if (glm::dot(glm::vec3(plane), far) + plane.w < 0) return true;
    }
    return false;
}

// The base pass has no shape, so a subclass draws only through its own override.
void GameGizmoPass::Render(const std::vector<glm::vec4>*) {}

void GameGizmoLinePass::Render(const std::vector<glm::vec4>* frustumPlanes) {
    if (line.size() < 2) return;
    // The box always holds z = 0.
    GizmoBounds box{{FLT_MAX, FLT_MAX, 0}, {-FLT_MAX, -FLT_MAX, 0}};
    // The extreme starting values make the first point set both x and y limits.
    for (const glm::vec3& p : line) {
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    TEMP_BOUNDS = box;
    if (culled(box, frustumPlanes)) return;
    engine::Graphics* graphics = renderer();
    if (!graphics) return;
    for (size_t i = 1; i < line.size(); ++i)
        graphics->drawLine(mapped(line[i - 1]), mapped(line[i]), color);
}

void GameGizmoCirclePass::Render(const std::vector<glm::vec4>* frustumPlanes) {
    // The segment count follows the angle: 90 degrees give 90 / 360 * 32 = 8 segments, and 10
    // degrees give 0.89, rounded up to 1. Equal angles give 0 and draw nothing.
    int count = int(std::ceil(std::abs(minAngle - maxAngle) / 360.0f * float(SEGMENTS_PER_TURN)));
    if (count <= 0) return;
    // The box is that of the whole circle, even for a narrow pie.
    TEMP_BOUNDS = GizmoBounds::around(center, {2 * radius, 2 * radius, 0});
    if (culled(TEMP_BOUNDS, frustumPlanes)) return;
    engine::Graphics* graphics = renderer();
    if (!graphics) return;
    // One point more than there are segments, as both ends of the arc are kept; a full turn has
    // its starting point twice.
    std::vector<glm::vec3> rim(size_t(count) + 1);
    for (int k = 0; k <= count; ++k) {
        // From 0 to 90 degrees with 8 segments, k = 4 lands on 45 degrees. A maxAngle below
        // minAngle simply runs the other way.
        float a = (minAngle + (maxAngle - minAngle) * float(k) / float(count)) * DEGREES_TO_RADIANS;
        rim[size_t(k)] = mapped(center + radius * glm::vec3(std::cos(a), std::sin(a), 0));
    }
    if (fillColor.a > 0) {
        glm::vec3 hub = mapped(center);
        for (size_t k = 1; k < rim.size(); ++k)
            graphics->drawTriangle(hub, rim[k - 1], rim[k], fillColor);
    }
    // The border follows the arc only; the straight sides of a pie get no line.
    if (borderColor.a > 0)
        for (size_t k = 1; k < rim.size(); ++k)
            graphics->drawLine(rim[k - 1], rim[k], borderColor);
}

void GameGizmoRectanglePass::Render(const std::vector<glm::vec4>* frustumPlanes) {
    TEMP_BOUNDS = GizmoBounds::around(center, {size.x, size.y, 0});
    if (culled(TEMP_BOUNDS, frustumPlanes)) return;
    engine::Graphics* graphics = renderer();
    if (!graphics) return;
    glm::vec3 half{size.x / 2, size.y / 2, 0};
    const glm::vec3 corners[] = {
        mapped(center + glm::vec3(-half.x, -half.y, 0)), mapped(center + glm::vec3(-half.x, half.y, 0)),
        mapped(center + glm::vec3(half.x, half.y, 0)), mapped(center + glm::vec3(half.x, -half.y, 0))};
    // The corners run around the rectangle, so these two triangles share the diagonal from corner
    // 0 to corner 2 and cover it without overlap.
    if (fillColor.a > 0) {
        graphics->drawTriangle(corners[0], corners[1], corners[2], fillColor);
        graphics->drawTriangle(corners[0], corners[2], corners[3], fillColor);
    }
    if (borderColor.a > 0)
        for (int i = 0; i < 4; ++i)
            graphics->drawLine(corners[i], corners[(i + 1) % 4], borderColor);
}

} // namespace zubo
