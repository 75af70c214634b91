#pragma once
// The authoring view of a path: a polyline through 16 points a segment, cached until the path is rebuilt,
// drawn in the owner's world space over the game view.

#include "core/splines/base_spline.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine {
class Transform;
}

namespace zubo {

/// Regenerates `cache` when the spline's build number differs from `cachedBuild`, then draws it. Nothing
/// for a path without segments, or a world that does not draw.
void drawSplineGizmo(const BaseSpline& spline, int& cachedBuild, std::vector<glm::vec3>& cache,
                     const engine::Transform& owner, glm::vec4 colour);

} // namespace zubo
