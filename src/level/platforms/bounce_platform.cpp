/*
 * Combines a spring offset, kept in bounceVelocity and platformBouncePosition, with a jump power
 * that landings raise and time lowers. A landing sets the dip and throws the character; step()
 * then lets the spring swing back around the height of bounceLevel and hands the resulting
 * position to the base class.
 */
#include "level/platforms/bounce_platform.h"

#include "engine/base/mathf.h"
#include "engine/host/host.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"
#include "level/platforms/spring_motion.h"

#include <algorithm>
#include <numbers>

namespace zubo {

ENGINE_TYPE(BouncePlatform, CorePlatform) {
    type.stepOrder(engine::StepOrder::Platform);
    type.field("floatingPlatform", &BouncePlatform::floatingPlatform);
    type.field("bounceResistance", &BouncePlatform::bounceResistance);
    type.field("bounceElasticity", &BouncePlatform::bounceElasticity);
    type.field("bounceLevel", &BouncePlatform::bounceLevel);
    type.field("minJumpPower", &BouncePlatform::minJumpPower);
    type.field("maxJumpPower", &BouncePlatform::maxJumpPower);
    type.field("jumpInscreasePower", &BouncePlatform::jumpInscreasePower);
    type.field("jumpDecreaseSpeed", &BouncePlatform::jumpDecreaseSpeed);
    type.field("jumpPower", &BouncePlatform::jumpPower);
    type.field("onJump", &BouncePlatform::onJump);
}

void BouncePlatform::wake() {
    CorePlatform::wake();
    // Neighbouring platforms bob out of step.
    idleElapsedTime =
        engine::mathf::randomRange(world().host().random(), 0.0f, 2 * std::numbers::pi_v<float>);
}

void BouncePlatform::enable() {
    CorePlatform::enable();
    // The id is kept so that disable() can remove this listener; otherwise each further enable
    // would add another, and one landing would cause several jumps.
    enterListener_ = onCharacterEnter.add([this](ZBOCharacterController* c) { OnCharacterEnter(c); });
}

void BouncePlatform::disable() {
    onCharacterEnter.remove(enterListener_);
    CorePlatform::disable();
}

void BouncePlatform::OnCharacterEnter(ZBOCharacterController* character) {
    platformBouncePosition = SpringMotion::landingDip(*this, *character);
    onJump.raise();
    // The jump uses the power from before the increase: with the default values the first throw
    // has power 1 and leaves 2, which ebbs back to 1 in 0.2 seconds.
    character->Jump(jumpPower);
    jumpPower = std::clamp(jumpPower + jumpInscreasePower, minJumpPower, maxJumpPower);
}

void BouncePlatform::step() {
    constexpr float dt = engine::Time::fixedStep;
    float o = SpringMotion::springStep(idleElapsedTime, bounceVelocity, platformBouncePosition,
                                       bounceElasticity, bounceResistance, floatingPlatform);
    glm::vec2 p = position();
    setPosition({p.x, SpringMotion::bobbedY(p.y, o, bounceLevel->transform().position().y)});
    jumpPower = std::clamp(jumpPower - jumpDecreaseSpeed * dt, minJumpPower, maxJumpPower);
    // Runs after setPosition(), whose flag tells the base step to keep the new velocity instead of
    // damping it.
    CorePlatform::step();
}

} // namespace zubo
