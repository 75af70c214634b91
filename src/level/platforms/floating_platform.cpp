/*
 * Bobs a platform about a water line by adding a spring's offset to its current height each step.
 * A landing overwrites the spring's displacement, and the following steps let it swing out.
 */
#include "level/platforms/floating_platform.h"

#include "engine/scene/transform.h"
#include "level/platforms/spring_motion.h"

namespace zubo {

ENGINE_TYPE(FloatingPlatform, CorePlatform) {
    type.stepOrder(engine::StepOrder::Platform);
    type.field("bounceResistance", &FloatingPlatform::bounceResistance);
    type.field("bounceElasticity", &FloatingPlatform::bounceElasticity);
    type.field("waterLevel", &FloatingPlatform::waterLevel);
}

void FloatingPlatform::enable() {
    CorePlatform::enable();
    enterListener_ = onCharacterEnter.add([this](ZBOCharacterController* c) { OnCharacterEnter(c); });
}

void FloatingPlatform::disable() {
    onCharacterEnter.remove(enterListener_);
    CorePlatform::disable();
}

void FloatingPlatform::OnCharacterEnter(ZBOCharacterController* character) {
    // The dip is stored as a positive number. With elasticity 0.9, a dip of 3 gives a force near
    // -2.7, so the platform first sinks.
    platformBouncePosition = SpringMotion::landingDip(*this, *character);
}

void FloatingPlatform::step() {
    float o = SpringMotion::springStep(idleElapsedTime, bounceVelocity, platformBouncePosition,
                                       bounceElasticity, bounceResistance, true);
    glm::vec2 p = position();
    setPosition({p.x, SpringMotion::bobbedY(p.y, o, waterLevel->transform().position().y)});
    CorePlatform::step();
}

} // namespace zubo
