#include "level/platforms/tilt_platform.h"

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "hero/controller/zbo_character_controller.h"

#include <algorithm>
#include <cmath>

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

float TiltPlatform::decayedTurn(float angle) {
    constexpr float dt = engine::Time::fixedStep;
    tiltSpeed = std::clamp(tiltSpeed * std::pow(tiltDecelerationrate, dt), -maxTiltSpeed, maxTiltSpeed);
    return angle + tiltSpeed * dt;
}

void TiltPlatform::step() {
    glm::vec2 pivot = masterRigidBody()->worldPoint(tiltRotationOffset);
    float angle = rotation();
    for (auto& rider : characters) {
        if (!rider) continue;
        glm::vec2 at = rider->transform().position2D();
        // Standing on the pivot holds it; from half a unit out a rider pushes with the full force.
        float f = engine::mathf::clamp01(2 * glm::distance(pivot, at));
        float push = at.x < pivot.x ? characterTiltForce : -characterTiltForce;
        tiltSpeed = f * (tiltSpeed + push);
    }
    float now = time().time;
    if (occupied() || returnSpeed == 0) {
        angle = decayedTurn(angle);
        lastStanding = now;
    } else if (now - lastStanding < delay) {
        angle = decayedTurn(angle);
    } else {
        angle = engine::mathf::lerp(angle, 0, returnSpeed);
    }
    if (limitMinAngle) angle = std::clamp(angle, minAngle, maxAngle);
    setRotation(angle);
    CorePlatform::step();
}

} // namespace zubo
