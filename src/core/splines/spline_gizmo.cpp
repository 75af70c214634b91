/*
 * Draws a spline's polyline from a cache the caller owns, kept in local space so that moving the
 * owner needs no new points.
 */
#include "core/splines/spline_gizmo.h"

#include "engine/render/graphics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace zubo {

namespace {
/// Points of the drawn polyline per segment.
constexpr int drawStepsPerSegment = 16;
} // namespace

void drawSplineGizmo(const BaseSpline& spline, int& cachedBuild, std::vector<glm::vec3>& cache,
                     const engine::Transform& owner, glm::vec4 colour) {
    if (spline.GetSegmentCount() == 0) return;
    if (spline.BuildNum() != cachedBuild) {
        cache = spline.GenerateDrawPoints(drawStepsPerSegment);
        cachedBuild = spline.BuildNum();
    }
    auto* graphics = engine::world().findModule<engine::Graphics>();
    if (!graphics) return;
    // Written as i + 1 < size, because size - 1 would wrap round on an empty cache.
    for (size_t i = 0; i + 1 < cache.size(); ++i)
        graphics->drawLine(owner.transformPoint(cache[i]), owner.transformPoint(cache[i + 1]), colour);
}

} // namespace zubo
