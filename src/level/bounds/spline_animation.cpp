/*
 * Feeds an animated progress value into a spline bound through a routine that runs while the
 * component is enabled. The platform's override flag makes it ignore drags and coast meanwhile.
 * Deactivate clears only that flag; the routine itself ends in disable.
 */
#include "level/bounds/spline_animation.h"

#include "level/bounds/bounded_platform.h"
#include "level/bounds/spline_movement_bounds.h"

namespace zubo {

ENGINE_TYPE(SplineAnimation, engine::Component) {
    type.field("splineMovementBounds", &SplineAnimation::splineMovementBounds);
    type.field("boundedPlatform", &SplineAnimation::boundedPlatform);
    type.field("progress", &SplineAnimation::progress);
    type.operation("Activate", &SplineAnimation::Activate);
    type.operation("Deactivate", &SplineAnimation::Deactivate);
}

void SplineAnimation::Activate() {
    boundedPlatform->animationOverride = true;
    _moveToPosition = glm::vec3(boundedPlatform->position(), 0);
}

void SplineAnimation::Deactivate() {
    boundedPlatform->animationOverride = false;
}

void SplineAnimation::enable() {
    Activate();
    follow_ = run(followProgress());
}

void SplineAnimation::disable() {
    if (boundedPlatform) boundedPlatform->animationOverride = false;
    follow_.stop();
}

engine::Routine SplineAnimation::followProgress() {
    while (true) {
        // Waiting comes first in the loop, so a continue below still suspends until the next step
        // instead of spinning.
        auto afterStep = engine::nextStep();
        co_await afterStep;
        if (!splineMovementBounds || !boundedPlatform) continue;
        BaseSpline::SplineIterator& point = splineMovementBounds->iter();
        // An unchanged progress leaves the point where it is.
        if (progress == point.GetOffsetPercent()) continue;
        point.SetOffsetPercent(progress);
        _moveToPosition = point.GetPosition();
    }
}

} // namespace zubo
