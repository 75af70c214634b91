#pragma once
// A see-saw: riders tilt it toward their side, harder the farther they stand from the pivot; once the
// last has left it turns on for a while, then eases back level (see tilt_motion.h).

#include "level/platforms/core_platform.h"

namespace zubo {

class TiltPlatform : public CorePlatform {
public:
    float maxTiltSpeed = 10;             ///< degrees per second
    float characterTiltForce = 10;       ///< degrees per second a rider adds each step
    float tiltSpeed = 0;                 ///< degrees per second
    float tiltDecelerationrate = 0.135f; ///< factor the tilt speed keeps per second
    glm::vec2 tiltRotationOffset{0};     ///< pivot, in the body's space
    bool limitMinAngle = false;
    float minAngle = 0;        ///< degrees
    float maxAngle = 0;        ///< degrees
    float returnSpeed = 0.05f; ///< share of the angle closed each step once nobody stands on it
    float delay = 0.6f;        ///< seconds after the last rider before it returns
    float lastStanding = 0;    ///< game time of the last step with a rider

    void step() override;
};

} // namespace zubo
