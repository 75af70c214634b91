#pragma once
// A spline through plain points, in this object's local space, for authoring views and test movers.
// Setting its points or settings (from a scene file or a copy) rebuilds it.

#include "core/splines/uni_spline.h"
#include "engine/scene/component.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace zubo {

class UniSplineComponent : public engine::Component {
public:
    std::shared_ptr<UniSpline> m_spline = std::make_shared<UniSpline>();
    /// Build number of the cached drawing; -1 before the first.
    int m_buildnum = -1;
    std::vector<glm::vec3> m_drawcache;

    UniSpline& Spline() const { return *m_spline; }
    /// Draws the path over the game view, for authoring.
    void DrawGizmos(glm::vec4 colour);

    // The stored spline, for content.
    std::vector<glm::vec3> points() const { return m_spline->m_points; }
    void setPoints(std::vector<glm::vec3> points);
    BaseSpline::UniSplineType splineType() const { return m_spline->m_type; }
    void setSplineType(BaseSpline::UniSplineType type);
    BaseSpline::SplineWrapMode wrapMode() const { return m_spline->WrapMode(); }
    void setWrapMode(BaseSpline::SplineWrapMode mode);
    int stepCount() const { return m_spline->StepCount(); }
    void setStepCount(int steps);
    BaseSpline::SplineReparamType reparamType() const { return m_spline->ReparamType(); }
    void setReparamType(BaseSpline::SplineReparamType type);
    float tension() const { return m_spline->m_tension; }
    void setTension(float value);
    float bias() const { return m_spline->m_bias; }
    void setBias(float value);
    float continuity() const { return m_spline->m_continuity; }
    void setContinuity(float value);
};

} // namespace zubo
