/*
 * Runs up to three separately switched motions in one step: a springy bob about the water line,
 * the shared see-saw tilt, and a water line that sinks under riders and rises without them. A
 * landing only sets the spring's displacement; the next step turns it into movement. The order
 * within a step matters, because the bob is worked out from the line as it stood before the line
 * is moved.
 */
#include "level/platforms/water_platform.h"

#include "engine/base/mathf.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"
#include "level/platforms/spring_motion.h"
#include "level/platforms/tilt_motion.h"

#include <numbers>

namespace zubo {

ENGINE_TYPE(WaterPlatform, CorePlatform) {
    type.stepOrder(engine::StepOrder::Platform);
    type.field("floatingPlatform", &WaterPlatform::floatingPlatform);
    type.field("tiltPlatform", &WaterPlatform::tiltPlatform);
    type.field("decreasingPlatform", &WaterPlatform::decreasingPlatform);
    type.field("bounceResistance", &WaterPlatform::bounceResistance);
    type.field("bounceElasticity", &WaterPlatform::bounceElasticity);
    type.field("waterLevel", &WaterPlatform::waterLevel);
    type.field("maxTiltSpeed", &WaterPlatform::maxTiltSpeed);
    type.field("characterTiltForce", &WaterPlatform::characterTiltForce);
    type.field("tiltSpeed", &WaterPlatform::tiltSpeed);
    type.field("tiltDecelerationrate", &WaterPlatform::tiltDecelerationrate);
    type.field("tiltRotationOffset", &WaterPlatform::tiltRotationOffset);
    type.field("limitMinAngle", &WaterPlatform::limitMinAngle);
    type.field("minAngle", &WaterPlatform::minAngle);
    type.field("maxAngle", &WaterPlatform::maxAngle);
    type.field("returnSpeed", &WaterPlatform::returnSpeed);
    type.field("delay", &WaterPlatform::delay);
    type.field("downSpeed", &WaterPlatform::downSpeed);
    type.field("upSpeed", &WaterPlatform::upSpeed);
    type.field("topLimit", &WaterPlatform::topLimit);
    type.field("bottomLimit", &WaterPlatform::bottomLimit);
}

// The random phase, between 0 and 2 pi, keeps platforms that wake together from bobbing in unison.
void WaterPlatform::wake() {
    CorePlatform::wake();
    idleElapsedTime =
        engine::mathf::randomRange(world().host().random(), 0.0f, 2 * std::numbers::pi_v<float>);
}

void WaterPlatform::enable() {
    CorePlatform::enable();
    // The id is kept so that disable removes exactly this listener; without that, every re-enable
    // would add another one.
    enterListener_ = onCharacterEnter.add([this](ZBOCharacterController* c) { OnCharacterEnter(c); });
}

void WaterPlatform::disable() {
    onCharacterEnter.remove(enterListener_);
    CorePlatform::disable();
}

void WaterPlatform::OnCharacterEnter(ZBOCharacterController* character) {
    platformBouncePosition = SpringMotion::landingDip(*this, *character);
}

void WaterPlatform::step() {
    glm::vec2 p = position();
    float rise = 0;
    if (floatingPlatform) {
        float o = SpringMotion::springStep(idleElapsedTime, bounceVelocity, platformBouncePosition,
                                           bounceElasticity, bounceResistance, true);
        // The line as it was before it moves in this step.
        rise = SpringMotion::bobbedY(p.y, o, waterLevel->transform().position().y) - p.y;
    }
    if (decreasingPlatform) moveWaterLine();
    // With floating switched off, rise is 0 and this writes back the position read at the start of
    // the step, so moving the line does not shift the platform by itself.
    if (floatingPlatform || decreasingPlatform) setPosition({p.x, p.y + rise});
    if (tiltPlatform) setRotation(tiltedAngle(*this));
    CorePlatform::step();
}

// Needs waterLevel and both limits to be set. A line at 2.0 that one step would take to 1.98 stops
// at 1.995 if the bottom limit is there. The top limit is applied last, so it wins if the two
// limits ever cross.
void WaterPlatform::moveWaterLine() {
    constexpr float dt = engine::Time::fixedStep;
    engine::Transform& line = waterLevel->transform();
    glm::vec3 at = line.position();
    float speed = occupied() ? downSpeed : upSpeed;
    float y = std::max(at.y + speed * dt, bottomLimit->transform().position().y);
    y = std::min(y, topLimit->transform().position().y);
    decreasingPosition = y;
    line.setPosition({at.x, y, at.z});
}

} // namespace zubo
