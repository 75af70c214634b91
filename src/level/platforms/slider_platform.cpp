/*
 * Answers a rider's contact with a carry velocity that includes the conveyor's speed, taken from
 * measured motion or from the platform's turn.
 */
#include "level/platforms/slider_platform.h"

#include "engine/base/mathf.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "hero/controller/zbo_character_controller.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(SliderPlatform, CorePlatform) {
    type.field("sliderSpeed", &SliderPlatform::sliderSpeed);
}

glm::vec2 SliderPlatform::MoveCharacter(ZBOCharacterController* character, float& controllerAngle) {
    // Cleared first, so the early returns report no turn. An inactive platform also gives no
    // slider speed.
    controllerAngle = 0;
    constexpr float dt = engine::Time::fixedStep;
    if (!character || !object().activeInHierarchy() || !affectCharacters) return glm::vec2(0);
    if (simulate) return (masterBody().position() - _positionBuffer[1]) / dt + glm::vec2(sliderSpeed, 0);
    glm::vec2 d = character->transform().position2D() - moveToPosition();
    float r = glm::length(d);
    float a0 = lastRotation() * engine::mathf::deg2rad, a1 = moveToRotation() * engine::mathf::deg2rad;
    controllerAngle = (moveToRotation() - lastRotation()) / dt;
    // With an unchanged angle both differences are zero, leaving a carry of (sliderSpeed, 0).
    return {r * (std::cos(a1) - std::cos(a0)) / (2 * dt) + sliderSpeed,
            r * (std::sin(a1) - std::sin(a0)) / (2 * dt)};
}

} // namespace zubo
