#pragma once
// A platform on water with three switchable behaviours: it bobs on its water line like a raft, tilts under
// its riders like a see-saw, and pushes the water line itself down while ridden and lets it rise again
// otherwise, between two limits.

#include "level/platforms/core_platform.h"

namespace zubo {

class WaterPlatform : public CorePlatform {
public:
    bool floatingPlatform = true;
    bool tiltPlatform = true;
    bool decreasingPlatform = true;
    float bounceResistance = 1;
    float bounceElasticity = 0.9f;
    engine::Ref<engine::Object> waterLevel; ///< the water line; moved while ridden
    float idleElapsedTime = 0;              ///< seconds; a random phase when it wakes
    // The tilt, as on a TiltPlatform.
    float maxTiltSpeed = 10;
    float characterTiltForce = 10;
    float tiltSpeed = 0;
    float tiltDecelerationrate = 0.135f;
    glm::vec2 tiltRotationOffset{0};
    bool limitMinAngle = true;
    float minAngle = -25, maxAngle = 25; ///< degrees
    float returnSpeed = 0.05f;
    float delay = 0.6f;
    float lastStanding = 0;
    // The water line.
    float downSpeed = -1, upSpeed = 1; ///< units per second while ridden and while not
    engine::Ref<engine::Object> topLimit, bottomLimit;
    float decreasingPosition = 0; ///< the water line's y of the latest step
    float bounceVelocity = 0;
    float platformBouncePosition = 0;

    void OnCharacterEnter(ZBOCharacterController* character);

    void wake() override;
    void enable() override;
    void disable() override;
    void step() override;

private:
    void moveWaterLine();

    engine::ListenerId enterListener_ = 0;
};

} // namespace zubo
