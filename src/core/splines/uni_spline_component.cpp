/*
 * Exposes a UniSpline to scenes and to the authoring view. The setters store a value in the spline
 * and rebuild, which costs a full pass over the points but lets the properties load in any order.
 * A build with two points or more raises the build number, which makes DrawGizmos regenerate its
 * cached points on the next call.
 */
#include "core/splines/uni_spline_component.h"

#include "core/splines/spline_gizmo.h"

namespace zubo {

ENGINE_TYPE(UniSplineComponent, engine::Component) {
    type.property("m_points", &UniSplineComponent::points, &UniSplineComponent::setPoints);
    type.property("m_type", &UniSplineComponent::splineType, &UniSplineComponent::setSplineType);
    type.property("m_wrapmode", &UniSplineComponent::wrapMode, &UniSplineComponent::setWrapMode);
    type.property("m_stepcount", &UniSplineComponent::stepCount, &UniSplineComponent::setStepCount);
    type.property("m_reparam", &UniSplineComponent::reparamType, &UniSplineComponent::setReparamType);
    type.property("m_tension", &UniSplineComponent::tension, &UniSplineComponent::setTension);
    type.property("m_bias", &UniSplineComponent::bias, &UniSplineComponent::setBias);
    type.property("m_continuity", &UniSplineComponent::continuity, &UniSplineComponent::setContinuity);
}

void UniSplineComponent::DrawGizmos(glm::vec4 colour) {
    drawSplineGizmo(*m_spline, m_buildnum, m_drawcache, transform(), colour);
}

void UniSplineComponent::setPoints(std::vector<glm::vec3> points) {
    m_spline->m_points = std::move(points);
    m_spline->Build();
}

void UniSplineComponent::setSplineType(BaseSpline::UniSplineType type) {
    m_spline->m_type = type;
    m_spline->Build();
}

// Loop adds a closing piece, so the mode changes the segments and the length, not just how
// positions past the ends are read.
void UniSplineComponent::setWrapMode(BaseSpline::SplineWrapMode mode) {
    m_spline->setWrapMode(mode);
    m_spline->Build();
}

void UniSplineComponent::setStepCount(int steps) {
    m_spline->setStepCount(steps);
    m_spline->Build();
}

void UniSplineComponent::setReparamType(BaseSpline::SplineReparamType type) {
    m_spline->setReparamType(type);
    m_spline->Build();
}

// Catmull-Rom reads neither tension nor bias; the value is kept for the other types.
void UniSplineComponent::setTension(float value) {
    m_spline->m_tension = value;
    m_spline->Build();
}

void UniSplineComponent::setBias(float value) {
    m_spline->m_bias = value;
    m_spline->Build();
}

// Changes the shape under Kochanek-Bartels only.
void UniSplineComponent::setContinuity(float value) {
    m_spline->m_continuity = value;
    m_spline->Build();
}

} // namespace zubo
