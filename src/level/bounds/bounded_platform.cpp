/*
 * Corrects a platform's motion against its bound before the base platform's step runs. An area
 * bound only alters the velocity, while other bounds set the position, either from a drag or from
 * the decaying displacement of an earlier one. Both paths measure from lastInBoundsPosition, which
 * is recorded after the base step and first set in start.
 */
#include "level/bounds/bounded_platform.h"

#include "engine/scene/time.h"
#include "level/bounds/area_movement_bounds.h"
#include "level/bounds/spline_movement_bounds.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace zubo {

namespace {

constexpr float dt = engine::Time::fixedStep;
/// A coasting step shorter than this stops the platform.
constexpr float restingStep = 0.01f;
constexpr float zeroSquared = 1e-10f;

} // namespace

ENGINE_TYPE(BoundedPlatform, CorePlatform) {
    type.stepOrder(engine::StepOrder::Platform);
    type.field("bounds", &BoundedPlatform::bounds);
    type.field("decelerationRate", &BoundedPlatform::decelerationRate);
    type.field("animationOverride", &BoundedPlatform::animationOverride);
    type.operation("moveByPercent", &BoundedPlatform::moveByPercent);
    type.operation("resetVelocity", &BoundedPlatform::resetVelocity);
}

void BoundedPlatform::wake() {
    CorePlatform::wake();
    // This stays null for other kinds of bound, which turns moveByPercent into a no-op.
    m_SplineBounds = bounds ? bounds->component<SplineMovementBounds>() : nullptr;
}

void BoundedPlatform::start() {
    Teleport(bounds->StartPosition(position()), true);
    setPosition(bounds->StartPosition(position()));
    lastInBoundsPosition = position();
}

void BoundedPlatform::moveByPercent(float value) {
    if (!m_SplineBounds) return;
    setPosition(m_SplineBounds->MovePoint(value));
    // The position already comes from the path, so followDrag must not feed it through the bound
    // again as a drag.
    iterated = true;
}

void BoundedPlatform::resetVelocity() {
    setVelocity(glm::vec2(0));
}

void BoundedPlatform::step() {
    if (dynamic_cast<AreaMovementBounds*>(bounds.get()))
        keepInArea();
    else if (positionChanged && !animationOverride)
        followDrag();
    else
        coast();
    CorePlatform::step();
    lastInBoundsPosition = position();
}

void BoundedPlatform::keepInArea() {
    glm::vec2 v = velocity(), p = position();
    // The bound's answer is a displacement, and it is written as the velocity.
    if (!bounds->OverlapPoint(p + v * dt)) setVelocity(bounds->Advance(v, p) - p);
}

void BoundedPlatform::followDrag() {
    if (iterated)
        iterated = false;
    else
        setPosition(bounds->MovePoint(lastInBoundsPosition, moveToPosition()));
    // Read right after the setter, this is still the body's pose before this step's physics.
    boundedVelocity = position() - lastInBoundsPosition;
}

void BoundedPlatform::coast() {
    // The power spreads the rate over a second whatever the step length: 0.5 halves the coasting
    // step in one second, and 0 ends the coast at once.
    boundedVelocity *= std::pow(decelerationRate, dt);
    if (glm::length(boundedVelocity) < restingStep) {
        boundedVelocity = glm::vec2(0);
        setVelocity(glm::vec2(0));
    }
    // A platform at rest gets no position, so coasting leaves it alone.
    if (glm::dot(boundedVelocity, boundedVelocity) < zeroSquared) return;
    setPosition(bounds->Advance(boundedVelocity, lastInBoundsPosition));
    // As in followDrag, this is how far the body has come since the recorded position, not the
    // move just requested.
    boundedVelocity = position() - lastInBoundsPosition;
}

} // namespace zubo
