/*
 * Picks one of four activities each frame from the hero's ground contact and velocity, and
 * requests it unforced, so an unchanged choice does not restart and a locked animation is left to
 * run.
 */
#include "hero/animation/zubo_legacy.h"

#include "hero/animation/zubo_animation_controller_legacy.h"
#include "hero/controller/zbo_character_controller.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(ZuboLegacy, engine::Component) {
    type.field("characterController", &ZuboLegacy::characterController);
    type.field("animationController", &ZuboLegacy::animationController);
}

namespace {
/// Slower than this (units a step) he stands.
constexpr float standingSpeed = 0.0001f;
} // namespace

void ZuboLegacy::frame() {
    using Activity = ZuboAnimationControllerLegacy::activity;
    ZBOCharacterController& hero = *characterController;
    glm::vec2 v = hero.lastRigidbodyVelocity;
    Activity a;
    // In the air only the sign of v.y counts, and exactly 0 takes the downward jump.
    if (hero.isGrounded())
        a = std::fabs(v.x) <= standingSpeed ? Activity::idle : Activity::walk;
    else
        a = v.y > 0 ? Activity::jump_vert_up : Activity::jump_vert_down;
    animationController->setActivity(a, false, true);
}

} // namespace zubo
