#include "level/platforms/spring_motion.h"

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "hero/controller/zbo_character_controller.h"
#include "level/platforms/core_platform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace zubo {

namespace {

constexpr float dt = engine::Time::fixedStep;
/// Share of the spring's velocity kept each step.
constexpr float springDamping = 0.99f;
/// Phase of the idle bob: it starts at its lowest.
constexpr float idlePhase = 4.712389f;
/// How fast, per second, a platform is drawn toward its rest line.
constexpr float levelPull = 10;

} // namespace

float SpringMotion::landingDip(const CorePlatform& platform, const ZBOCharacterController& rider) {
    glm::vec2 v = rider.velocity();
    float m = glm::length(v);
    glm::vec2 u = m > 0 ? v / m : glm::vec2(0);
    float a = platform.rotation() * engine::mathf::deg2rad;
    glm::vec2 up(-std::sin(a), std::cos(a));
    return m * engine::mathf::clamp01(1 - glm::dot(u, up));
}

float SpringMotion::springStep(float& idleElapsedTime, float& bounceVelocity, float& platformBouncePosition,
                               float bounceElasticity, float bounceResistance, bool idle) {
    idleElapsedTime += dt;
    float bob = idle ? dt * (std::sin(2 * idleElapsedTime + idlePhase) * 0.5f + 0.5f) : 0;
    float force = -(bounceElasticity * platformBouncePosition) - dt * bounceResistance;
    bounceVelocity = (bounceVelocity + dt * force) * springDamping;
    platformBouncePosition += bounceVelocity;
    return bob + bounceVelocity;
}

float SpringMotion::bobbedY(float y, float o, float level) {
    return y + o + engine::mathf::lerp(o, level - y, levelPull * dt);
}

} // namespace zubo
