/*
 * Passes each new angle on to the platform, with RotationRepeated leaving a flag that the next
 * apply reads.
 */
#include "level/rotators/rotation_platform.h"

#include "engine/scene/time.h"
#include "level/platforms/core_platform.h"

#include <utility>

namespace zubo {

ENGINE_TYPE(RotationPlatform, RotatingAbstract) {
    type.field("targetPlatform", &RotationPlatform::targetPlatform);
    type.operation("SetInverseAngle", &RotationPlatform::SetInverseAngle);
}

void RotationPlatform::step() {
    advance(engine::Time::fixedStep);
}

void RotationPlatform::RotationRepeated() {
    wrapped_ = true;
    RotatingAbstract::RotationRepeated();
}

void RotationPlatform::apply(float angle) {
    CorePlatform& platform = *targetPlatform;
    // The exchange clears the flag as it reads it, so one wrap causes one direct placement and
    // later steps turn the platform through its setter alone.
    if (std::exchange(wrapped_, false)) {
        if (engine::Body* body = platform.masterRigidBody()) {
            body->setRotation(angle);
            body->setAngularVelocity(0);
        }
        platform.FillRotationBuffers(angle, true);
    }
    platform.setRotation(angle);
}

} // namespace zubo
