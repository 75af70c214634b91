#pragma once
// Lets an animated `progress` drive the point of a spline bound: after every fixed step the bound's point
// is put at that progress, and the bounded platform coasts rather than follows drags meanwhile.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

namespace zubo {

class BoundedPlatform;
class SplineMovementBounds;

class SplineAnimation : public engine::Component {
public:
    engine::Ref<SplineMovementBounds> splineMovementBounds;
    engine::Ref<BoundedPlatform> boundedPlatform;
    float progress = 0; ///< animated
    glm::vec3 _moveToPosition{0};

    void Activate();
    void Deactivate();

    void enable() override;
    void disable() override;

private:
    engine::Routine followProgress();
    engine::RoutineHandle follow_;
};

} // namespace zubo
