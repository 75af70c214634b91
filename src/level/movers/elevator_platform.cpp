/*
 * Advances an iterator along the spline in each fixed step and places the platform at the point it
 * reaches. Waking creates the iterator, which stepping and knock-backs both need. Reaching the end
 * clears the activation flag, while a knock-back sets it again with the backward speed until the
 * progress falls to the jump target, where forward travel resumes. The sign of the current speed
 * gives the direction.
 */
#include "level/movers/elevator_platform.h"

#include "core/splines/bezier_spline_component.h"
#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "level/platforms/constant_vibration.h"

namespace zubo {

ENGINE_TYPE(ElevatorPlatform, CorePlatform) {
    type.stepOrder(engine::StepOrder::Platform);
    type.field("spline", &ElevatorPlatform::spline);
    type.field("forwardSpeed", &ElevatorPlatform::forwardSpeed);
    type.field("backwardSpeed", &ElevatorPlatform::backwardSpeed);
    type.field("jumpBackDistance", &ElevatorPlatform::jumpBackDistance);
    type.field("jumpTarget", &ElevatorPlatform::jumpTarget);
    type.field("moveOnAwake", &ElevatorPlatform::moveOnAwake);
    type.field("prevperct", &ElevatorPlatform::prevperct);
    type.field("m_onMovementComplete", &ElevatorPlatform::m_onMovementComplete);
    type.field("m_onJumpBack", &ElevatorPlatform::m_onJumpBack);
    type.field("m_onRestartMovement", &ElevatorPlatform::m_onRestartMovement);
    type.operation("ActivateMovement", &ElevatorPlatform::ActivateMovement);
    type.operation("DeactivateMovement", &ElevatorPlatform::DeactivateMovement);
    type.operation("ToggleMovement", &ElevatorPlatform::ToggleMovement);
    type.operation("MovementCompleted", &ElevatorPlatform::MovementCompleted);
    type.operation("RestartMovement", &ElevatorPlatform::RestartMovement);
    type.operation("SetForwardSpeed", &ElevatorPlatform::SetForwardSpeed);
    // The casts pick one overload each; the bare name would be ambiguous here.
    type.operation("JumpBack", static_cast<void (ElevatorPlatform::*)(float)>(&ElevatorPlatform::JumpBack));
    type.operation("JumpBack", static_cast<void (ElevatorPlatform::*)()>(&ElevatorPlatform::JumpBack));
}

BaseSpline::SplineIterator& ElevatorPlatform::iterator() {
    if (!m_iter) throw engine::MissingReference("an elevator used before it woke");
    return *m_iter;
}

void ElevatorPlatform::wake() {
    CorePlatform::wake();
    // Must come before anything that calls iterator(), which throws while this is empty.
    m_iter.emplace(spline->Spline().GetIterator());
    m_iter->SetTransform(&spline->object());
    if (moveOnAwake) ActivateMovement();
    _speed = forwardSpeed;
    // Looked up after the activation: an elevator started at waking starts without rumble.
    vibration = component<ConstantVibration>();
}

void ElevatorPlatform::step() {
    CorePlatform::step();
    if (!_movementActivated) return;
    iterator().Iterate(_speed * engine::Time::fixedStep);
    float p = iterator().GetOffsetPercent();
    // Completion only clears the flag, so the rest of this step still runs and puts the platform
    // at the end point.
    if (p == 1) MovementCompleted();
    // Only a platform moving back is tested, since forward travel also passes through progress
    // below the old target.
    if (p <= jumpTarget && _movingBack) RestartMovement();
    prevperct = p;
    setPosition(glm::vec2(iterator().GetPosition()));
}

void ElevatorPlatform::ActivateMovement() {
    _movementActivated = true;
    if (vibration) vibration->setEnabled(true);
}

void ElevatorPlatform::DeactivateMovement() {
    _movementActivated = false;
    Teleport(position());
    // Clearing the flag stops the stepping; the zero velocity keeps the body from carrying on with
    // what it had.
    if (engine::Body* body = masterRigidBody()) body->setVelocity(glm::vec2(0));
    if (vibration) vibration->setEnabled(false);
}

void ElevatorPlatform::ToggleMovement() {
    if (_movementActivated)
        DeactivateMovement();
    else
        ActivateMovement();
}

void ElevatorPlatform::MovementCompleted() {
    _movementActivated = false;
    m_onMovementComplete.raise();
}

void ElevatorPlatform::RestartMovement() {
    _movementActivated = true;
    _movingBack = false;
    _speed = forwardSpeed;
    m_onRestartMovement.raise();
}

void ElevatorPlatform::SetForwardSpeed(float value) {
    forwardSpeed = value;
    // During a knock-back the new value is only stored, and RestartMovement applies it when
    // forward travel resumes.
    if (!_movingBack) _speed = value;
}

void ElevatorPlatform::JumpBack(float distance) {
    float length = spline->Spline().Length();
    // A path of no length has nowhere to go back to.
    if (length <= 0) return;
    // The distance becomes a share of the path and is taken off the current progress. At progress
    // 0.6 on a path of length 10, a distance of 2 gives 0.4. Both clamps keep the result in 0..1,
    // so a distance longer than the way travelled targets the start.
    jumpTarget =
        engine::mathf::clamp01(iterator().GetOffsetPercent() - engine::mathf::clamp01(distance / length));
    _speed = backwardSpeed;
    // Set here too, so a platform that had completed or was deactivated moves again.
    _movementActivated = true;
    _movingBack = true;
    m_onJumpBack.raise();
}

} // namespace zubo
