#pragma once
// The see-saw motion shared by the tilting platforms: riders turn the platform toward their side, harder
// the farther they stand from the pivot; once the last has left it turns on for `delay` seconds, then eases
// back level. `P` is a CorePlatform with the tilt fields (maxTiltSpeed, characterTiltForce, tiltSpeed,
// tiltDecelerationrate, tiltRotationOffset, limitMinAngle, minAngle, maxAngle, returnSpeed, delay,
// lastStanding); the result is the angle to set this step, in degrees.

#include "engine/base/mathf.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "hero/controller/zbo_character_controller.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace zubo {

template <class P> float decayedTiltTurn(P& p, float angle) {
    constexpr float dt = engine::Time::fixedStep;
    p.tiltSpeed =
        std::clamp(p.tiltSpeed * std::pow(p.tiltDecelerationrate, dt), -p.maxTiltSpeed, p.maxTiltSpeed);
    return angle + p.tiltSpeed * dt;
}

template <class P> float tiltedAngle(P& p) {
    if (!p.masterRigidBody()) throw engine::MissingReference("a tilting platform without a body");
    glm::vec2 pivot = p.masterBody().worldPoint(p.tiltRotationOffset);
    float angle = p.rotation();
    for (auto& rider : p.characters) {
        if (!rider) continue;
        glm::vec2 at = rider->transform().position2D();
        // Standing on the pivot holds it; from half a unit out a rider pushes with the full force.
        float f = engine::mathf::clamp01(2 * glm::distance(pivot, at));
        float push = at.x < pivot.x ? p.characterTiltForce : -p.characterTiltForce;
        p.tiltSpeed = f * (p.tiltSpeed + push);
    }
    float now = p.time().time;
    if (p.occupied() || p.returnSpeed == 0) {
        angle = decayedTiltTurn(p, angle);
        p.lastStanding = now;
    } else if (now - p.lastStanding < p.delay) {
        angle = decayedTiltTurn(p, angle);
    } else {
        angle = engine::mathf::lerp(angle, 0, p.returnSpeed);
    }
    if (p.limitMinAngle) angle = std::clamp(angle, p.minAngle, p.maxAngle);
    return angle;
}

} // namespace zubo
