/*
 * Each fixed step compares the platform with the target and either moves it closer or ends the
 * trip. The flag _canMove gates all stepping and survives an arrival, so a target that moves off
 * later is followed again. The other two flags decide the events: one keeps the start event to
 * once a trip, the other lets the arrival event follow only a trip that was under way. The
 * operations steer the component by setting these flags.
 */
#include "level/movers/move_platform_to_position.h"

#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "level/movers/axis_hold.h"
#include "level/platforms/core_platform.h"

#include <glm/geometric.hpp>

namespace zubo {

ENGINE_TYPE(MovePlatformToPosition, engine::Component) {
    type.field("target", &MovePlatformToPosition::target);
    type.field("speed", &MovePlatformToPosition::speed);
    type.field("platform", &MovePlatformToPosition::platform);
    type.field("blockHorizontalMovement", &MovePlatformToPosition::blockHorizontalMovement);
    type.field("blockVerticalMovement", &MovePlatformToPosition::blockVerticalMovement);
    type.field("moveOnAwake", &MovePlatformToPosition::moveOnAwake);
    type.field("setStaticRigidbodyOnInstantEnd", &MovePlatformToPosition::setStaticRigidbodyOnInstantEnd);
    type.field("m_onStartMoving", &MovePlatformToPosition::m_onStartMoving);
    type.field("m_onMoving", &MovePlatformToPosition::m_onMoving);
    type.field("m_onTargetReached", &MovePlatformToPosition::m_onTargetReached);
    type.operation("StartMoving", &MovePlatformToPosition::StartMoving);
    type.operation("StopMoving", &MovePlatformToPosition::StopMoving);
    type.operation("Moving", &MovePlatformToPosition::Moving);
    type.operation("InstantMoveToEnd", &MovePlatformToPosition::InstantMoveToEnd);
}

void MovePlatformToPosition::wake() {
    // When moveOnAwake is true the field defaults stand, and they already allow movement.
    if (!moveOnAwake) moving = _canMove = startedMoving = false;
}

void MovePlatformToPosition::enable() {
    // A trip continued after re-enabling raises the start event again.
    startedMoving = false;
}

void MovePlatformToPosition::StartMoving() {
    // Setting moving at once means that a platform already at its target still raises the arrival
    // event on the next step.
    moving = _canMove = true;
    startedMoving = false;
}

void MovePlatformToPosition::StopMoving() {
    moving = _canMove = startedMoving = false;
}

void MovePlatformToPosition::Moving(bool value) {
    // Unlike StartMoving this leaves startedMoving alone, so a trip paused with false and resumed
    // with true raises no second start event.
    moving = _canMove = value;
}

void MovePlatformToPosition::InstantMoveToEnd() {
    // Cleared so that no later step moves the platform or raises the arrival event.
    moving = _canMove = false;
    startedMoving = true;
    glm::vec2 end = target->transform().position2D();
    platform->setPosition(end);
    if (!setStaticRigidbodyOnInstantEnd) return;
    // The body is looked up on this component's object, which need not be the platform's.
    engine::Body* body = component<engine::Body>();
    if (!body) throw engine::MissingReference("an instant move to a static body on an object without a body");
    // A static body takes no velocity: it is put at the target before it stops moving for good.
    body->setPosition(end);
    body->setKind(engine::BodyKind::Static);
}

void MovePlatformToPosition::step() {
    if (!_canMove) return;
    if (!target) {
        // Losing the target ends the travel without an arrival event; _canMove stays set, so a
        // target assigned later is pursued.
        moving = false;
        return;
    }
    glm::vec2 at = platform->position(), goal = target->transform().position2D();
    // Measured over both axes, even when one is held.
    if (glm::distance(at, goal) >= arrivedWithin) {
        if (!startedMoving) {
            m_onStartMoving.raise();
            startedMoving = true;
        }
        m_onMoving.raise();
        moving = true;
        // At speed 3 with a fixed step of 0.02 seconds, a step covers up to 0.06 units.
        glm::vec2 next =
            engine::mathf::moveTowards(glm::vec3(at, 0), glm::vec3(goal, 0), speed * engine::Time::fixedStep);
        platform->setPosition(holdAxes(next, at, blockHorizontalMovement, blockVerticalMovement));
        return;
    }
    // While the platform rests at the target moving is false, so the event is not repeated.
    if (moving) m_onTargetReached.raise();
    moving = startedMoving = false;
}

} // namespace zubo
