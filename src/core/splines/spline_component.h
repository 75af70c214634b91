#pragma once
// The older self-contained path component: a Catmull-Rom curve through its points, cut into
// `interpolationSteps` straight pieces a segment, and read by length with its own wrap mode. Positions are
// world positions through this object's transform.

#include "core/splines/uni_spline.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace zubo {

class SplineComponent : public engine::Component {
public:
    SplineComponent();

    /// Local points.
    std::vector<glm::vec3> points() const { return m_spline->m_points; }
    void setPoints(std::vector<glm::vec3> points);
    int interpolationSteps() const { return m_spline->StepCount(); }
    void setInterpolationSteps(int steps);
    BaseSpline::SplineWrapMode wrapMode() const { return m_spline->WrapMode(); }
    void setWrapMode(BaseSpline::SplineWrapMode mode);

    float Length() const { return m_spline->Length(); }
    /// The point at a length along the path, wrapped by the wrap mode; the object's own position when the
    /// path has fewer than two points.
    glm::vec3 GetPosition(float position) const;

private:
    std::shared_ptr<UniSpline> m_spline = std::make_shared<UniSpline>();
};

} // namespace zubo
