/*
 * Forwards to a Bezier spline that works in local space, and adds a transform, scene properties
 * and a cached drawing. A setter stores one value and rebuilds at once, so properties may arrive
 * in any order and the last one builds from them all. World points go through the inverse
 * transform on their way in.
 */
#include "core/splines/bezier_spline_component.h"

#include "core/splines/spline_gizmo.h"
#include "engine/scene/transform.h"

namespace zubo {

ENGINE_TYPE(BezierSplineComponent, engine::Component) {
    type.property("m_points", &BezierSplineComponent::points, &BezierSplineComponent::setPoints);
    type.property("m_wrapmode", &BezierSplineComponent::wrapMode, &BezierSplineComponent::setWrapMode);
    type.property("m_stepcount", &BezierSplineComponent::stepCount, &BezierSplineComponent::setStepCount);
    type.property("m_reparam", &BezierSplineComponent::reparamType, &BezierSplineComponent::setReparamType);
}

void BezierSplineComponent::setPoints(std::vector<BezierSpline::BezierSplinePoint> points) {
    m_spline->setPoints(std::move(points));
    m_spline->Build();
}

void BezierSplineComponent::setWrapMode(BaseSpline::SplineWrapMode mode) {
    m_spline->setWrapMode(mode);
    m_spline->Build();
}

void BezierSplineComponent::setStepCount(int steps) {
    m_spline->setStepCount(steps);
    m_spline->Build();
}

void BezierSplineComponent::setReparamType(BaseSpline::SplineReparamType type) {
    m_spline->setReparamType(type);
    m_spline->Build();
}

float BezierSplineComponent::GetClosestPoint(glm::vec3 worldPoint, glm::vec3& worldClosest) const {
    glm::vec3 localClosest;
    // Measured before the way back to world space, so a scaled object gives a local distance: at
    // scale 2, a returned 3 spans 6 in the world.
    float distance = m_spline->GetClosestPoint(transform().inverseTransformPoint(worldPoint), localClosest);
    worldClosest = transform().transformPoint(localClosest);
    return distance;
}

void BezierSplineComponent::DrawGizmos(glm::vec4 colour) {
    drawSplineGizmo(*m_spline, m_buildnum, m_drawcache, transform(), colour);
}

// Progress is a fraction and needs no conversion back, unlike a point.
float BezierSplineComponent::GetClosestProgress(glm::vec3 worldPoint, float& progress) const {
    return m_spline->GetClosestProgress(transform().inverseTransformPoint(worldPoint), progress);
}

} // namespace zubo
