/*
 * Publishes the tilt settings by name and, in each step, turns to the angle from the shared
 * see-saw motion before the base platform takes its own step.
 */
#include "level/platforms/tilt_platform.h"

#include "level/platforms/tilt_motion.h"

namespace zubo {

ENGINE_TYPE(TiltPlatform, CorePlatform) {
    type.stepOrder(engine::StepOrder::Platform);
    type.field("maxTiltSpeed", &TiltPlatform::maxTiltSpeed);
    type.field("characterTiltForce", &TiltPlatform::characterTiltForce);
    type.field("tiltSpeed", &TiltPlatform::tiltSpeed);
    type.field("tiltDecelerationrate", &TiltPlatform::tiltDecelerationrate);
    type.field("tiltRotationOffset", &TiltPlatform::tiltRotationOffset);
    type.field("limitMinAngle", &TiltPlatform::limitMinAngle);
    type.field("minAngle", &TiltPlatform::minAngle);
    type.field("maxAngle", &TiltPlatform::maxAngle);
    type.field("returnSpeed", &TiltPlatform::returnSpeed);
    type.field("delay", &TiltPlatform::delay);
}

void TiltPlatform::step() {
    // The call also updates tiltSpeed and lastStanding, so calling it twice in a step would count
    // the riders' push twice.
    setRotation(tiltedAngle(*this));
    CorePlatform::step();
}

} // namespace zubo
