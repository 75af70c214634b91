#pragma once
// A Bezier path drawn by a level designer, in this object's local space. Setting its points or settings
// (from a scene file or a copy) rebuilds it, so it is always used as built from what is stored.

#include "core/splines/bezier_spline.h"
#include "engine/scene/component.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace zubo {

class BezierSplineComponent : public engine::Component {
public:
    std::shared_ptr<BezierSpline> m_spline = std::make_shared<BezierSpline>();
    /// Build number of the cached drawing; -1 before the first.
    int m_buildnum = -1;
    std::vector<glm::vec3> m_drawcache;

    BezierSpline& Spline() const { return *m_spline; }

    /// Returns the distance found, in local units.
    float GetClosestPoint(glm::vec3 worldPoint, glm::vec3& worldClosest) const;
    /// Returns the distance found; the progress is a fraction of the chord length.
    float GetClosestProgress(glm::vec3 worldPoint, float& progress) const;
    /// Draws the path over the game view, for authoring.
    void DrawGizmos(glm::vec4 colour);

    // The stored spline, for content.
    std::vector<BezierSpline::BezierSplinePoint> points() const { return m_spline->points(); }
    void setPoints(std::vector<BezierSpline::BezierSplinePoint> points);
    BaseSpline::SplineWrapMode wrapMode() const { return m_spline->WrapMode(); }
    void setWrapMode(BaseSpline::SplineWrapMode mode);
    int stepCount() const { return m_spline->StepCount(); }
    void setStepCount(int steps);
    BaseSpline::SplineReparamType reparamType() const { return m_spline->ReparamType(); }
    void setReparamType(BaseSpline::SplineReparamType type);
};

} // namespace zubo
