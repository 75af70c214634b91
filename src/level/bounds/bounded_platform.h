#pragma once
// A platform that keeps itself inside a movement bound every fixed step: a drag (a position setter called
// in the step) is constrained by the bound, and once released it coasts on with its last displacement,
// which decays by `decelerationRate` per second until it falls below 0.01 a step.

#include "level/platforms/core_platform.h"

namespace zubo {

class AbstractMovementBounds;
class SplineMovementBounds;

class BoundedPlatform : public CorePlatform {
public:
    engine::Ref<AbstractMovementBounds> bounds;
    glm::vec2 lastInBoundsPosition{0}; ///< position at the end of the previous fixed step
    float decelerationRate = 0;        ///< share of the coasting step kept per second
    bool animationOverride = false;    ///< set while a spline animation drives the bound
    glm::vec2 boundedVelocity{0};      ///< the coasting step: displacement per fixed step
    engine::Ref<SplineMovementBounds> m_SplineBounds;
    bool iterated = false; ///< set by moveByPercent: the next drag step leaves the position alone

    void moveByPercent(float value);
    void resetVelocity();

    void wake() override;
    void start() override;
    void step() override;

private:
    void keepInArea();
    void followDrag();
    void coast();
};

} // namespace zubo
