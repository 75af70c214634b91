/*
 * Holds a UniSpline in local space and reads it by length. Setters rebuild at once, so GetPosition
 * finds segments and lengths that match the stored values. The wrap mode acts twice: Build closes
 * the curve for Loop, and GetPosition folds the length by it.
 */
#include "core/splines/spline_component.h"

#include "core/splines/spline_util.h"
#include "engine/scene/transform.h"

namespace zubo {

ENGINE_TYPE(SplineComponent, engine::Component) {
    type.property("points", &SplineComponent::points, &SplineComponent::setPoints);
    type.property("interpolationSteps", &SplineComponent::interpolationSteps,
                  &SplineComponent::setInterpolationSteps);
    type.property("wrapMode", &SplineComponent::wrapMode, &SplineComponent::setWrapMode);
}

SplineComponent::SplineComponent() {
    // Read along its pieces: a length into a segment is a length along the curve.
    m_spline->setReparamType(BaseSpline::SplineReparamType::Simple);
}

void SplineComponent::setPoints(std::vector<glm::vec3> points) {
    m_spline->m_points = std::move(points);
    m_spline->Build();
}

void SplineComponent::setInterpolationSteps(int steps) {
    m_spline->setStepCount(steps);
    m_spline->Build();
}

void SplineComponent::setWrapMode(BaseSpline::SplineWrapMode mode) {
    m_spline->setWrapMode(mode);
    m_spline->Build();
}

glm::vec3 SplineComponent::GetPosition(float position) const {
    if (m_spline->GetSegmentCount() == 0) return transform().position();
    float p = SplineUtil::WrapPosition(m_spline->WrapMode(), position, m_spline->Length());
    // With segments of 4 and 6 under Repeat, 17 wraps to 7 and reads 3 into the second. Lengths
    // are local, so a scaled object covers a different world distance.
    int segment = m_spline->FindSegment(p);
    glm::vec3 local = m_spline->GetPosition(segment, p - m_spline->GetSegmentStartLength(segment));
    return transform().transformPoint(local);
}

} // namespace zubo
