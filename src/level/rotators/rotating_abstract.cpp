/*
 * A single angle in degrees is advanced over time or set directly, kept within optional limits by
 * the wrap mode, then handed to apply, which the derived type supplies. Frame time flows from
 * RotatingObject::frame through advance and SetAngle, which also reports progress. Stopping the
 * rotation only halts advance; angles and progress can still be set from outside.
 */
#include "level/rotators/rotating_abstract.h"

#include "engine/scene/time.h"

namespace zubo {

ENGINE_TYPE(RotatingAbstract, engine::Component) {
    using R = RotatingAbstract;
    type.field("speed", &R::speed);
    type.field("direction", &R::direction);
    type.field("rotateOnAwake", &R::rotateOnAwake);
    type.field("wrapMode", &R::wrapMode);
    type.field("_rotation", &R::_rotation);
    type.field("limitMinAngle", &R::limitMinAngle);
    type.field("minAngle", &R::minAngle);
    type.field("limitMaxAngle", &R::limitMaxAngle);
    type.field("maxAngle", &R::maxAngle);
    type.field("onMovementRepeated", &R::onMovementRepeated);
    type.field("onProgressUpdate", &R::onProgressUpdate);
    type.field("onMovementFinished", &R::onMovementFinished);
    type.field("onActivateMovement", &R::onActivateMovement);
    type.field("onDeactivateMovement", &R::onDeactivateMovement);
    type.operation("SetProgress", &R::SetProgress);
    type.operation("SetInverseProgress", &R::SetInverseProgress);
    type.operation("SetAngle", &R::SetAngle);
    type.operation("SetMinAngle", &R::SetMinAngle);
    type.operation("SetMaxAngle", &R::SetMaxAngle);
    type.operation("ActivateRotation", &R::ActivateRotation);
    type.operation("DeactivateRotation", &R::DeactivateRotation);
    type.operation("ToogleMovement", &R::ToogleMovement);
}

ENGINE_TYPE(RotatingObject, RotatingAbstract) {
    type.field("targetTransform", &RotatingObject::targetTransform);
}

void RotatingAbstract::wake() {
    if (rotateOnAwake) ActivateRotation();
}

void RotatingAbstract::ActivateRotation() {
    // The flag changes before the event, so a listener that toggles sees the new state.
    _rotatingActivated = true;
    onActivateMovement.raise();
}

void RotatingAbstract::DeactivateRotation() {
    _rotatingActivated = false;
    onDeactivateMovement.raise();
}

void RotatingAbstract::ToogleMovement() {
    if (_rotatingActivated)
        DeactivateRotation();
    else
        ActivateRotation();
}

// Also runs for angles set from outside, so an out-of-range SetAngle can finish, repeat or reverse
// the movement. Limits are inclusive: landing exactly on one triggers nothing.
float RotatingAbstract::WrapRotation(float angle) {
    switch (wrapMode) {
    case WrapModes::once:
        if (limitMinAngle && angle < minAngle) {
            RotationFinished();
            angle = minAngle;
        }
        if (limitMaxAngle && angle > maxAngle) {
            RotationFinished();
            angle = maxAngle;
        }
        break;
    case WrapModes::repeat:
        if (limitMinAngle && angle < minAngle) {
            // Jumps to the opposite bound even if that bound's own limit is off, and drops the
            // overshoot: with bounds 0 and 90, 93 becomes 0, not 3.
            angle = maxAngle;
            RotationRepeated();
        }
        if (limitMaxAngle && angle > maxAngle) {
            angle = minAngle;
            RotationRepeated();
        }
        break;
    case WrapModes::pingPong:
        if (limitMinAngle && angle < minAngle) {
            direction = -direction;
            angle = minAngle;
        }
        // With a maximum of 90, a step from 88 to 93 stops at 90 and the next one heads back down.
        if (limitMaxAngle && angle > maxAngle) {
            direction = -direction;
            angle = maxAngle;
        }
        break;
    }
    return angle;
}

float RotatingAbstract::progressOf(float angle) const {
    // Equal bounds (the defaults) have no span to measure in.
    if (maxAngle == minAngle) return 0;
    // Between 0 and 180, an angle of 45 gives 0.25. Without limits the result can leave 0..1.
    return (angle - minAngle) / (maxAngle - minAngle);
}

void RotatingAbstract::SetAngle(float angle) {
    _rotation = WrapRotation(angle);
    // The turn is applied before the event, so listeners find the object already in its new
    // position.
    apply(_rotation);
    onProgressUpdate.raise(progressOf(_rotation));
}

void RotatingAbstract::SetProgress(float progress) {
    // Skips the wrapping, so a progress of 1.5 goes past the maximum and no finish or repeat is
    // signalled here. The value is reported as given, even when the bounds are equal.
    _rotation = minAngle + (maxAngle - minAngle) * progress;
    apply(_rotation);
    onProgressUpdate.raise(progress);
}

void RotatingAbstract::advance(float seconds) {
    if (!_rotatingActivated) return;
    // Speed is in degrees per second: 90 with direction -1 over half a second turns by -45.
    _rotation += speed * seconds * float(direction);
    _rotation = WrapRotation(_rotation);
    // SetAngle wraps once more, which changes nothing as long as the minimum is not above the
    // maximum.
    SetAngle(_rotation);
}

void RotatingObject::frame() {
    advance(time().deltaTime);
}

void RotatingObject::apply(float angle) {
    // Replaces the whole rotation, so any tilt about x or y is lost; positive angles turn
    // counter-clockwise.
    targetTransform->transform().setRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
}

} // namespace zubo
