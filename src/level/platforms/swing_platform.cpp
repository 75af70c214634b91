/*
 * Swings a platform like a pendulum on a circle around a joint. Its state is one angle in radians,
 * `_swingRotation`, which step() advances, turns into a position and passes to the base setters.
 * Left alone, the angular velocity comes from gravity and the riders' input; held, it follows the
 * finger. The pointer handlers record the hold, frame() adds up the finger's turn around the
 * joint, and step() reads that sum.
 */
#include "level/platforms/swing_platform.h"

#include "core/maths/maths.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/touch/touch_2d_raycaster.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace zubo {

namespace {

constexpr float dt = engine::Time::fixedStep;
constexpr int primaryButton = 0; // the left button, and every finger
constexpr float degToRad = 0.017453292f, radToDeg = 57.29578f;
/// One full turn away from hanging straight down, either way.
constexpr float turnedOnceUp = 4.712389f, turnedOnceDown = -7.853981852531433f;

} // namespace

ENGINE_TYPE(SwingPlatform, OneWayPlatform) {
    type.stepOrder(engine::StepOrder::Platform);
    type.field("moveable", &SwingPlatform::moveable);
    type.field("jointTransform", &SwingPlatform::jointTransform);
    type.field("rotate", &SwingPlatform::rotate);
    type.field("angle", &SwingPlatform::angle);
    type.field("walkForce", &SwingPlatform::walkForce);
    type.field("touchForce", &SwingPlatform::touchForce);
    type.field("limitAngle", &SwingPlatform::limitAngle);
    type.field("minAngle", &SwingPlatform::minAngle);
    type.field("maxAngle", &SwingPlatform::maxAngle);
    type.field("onTrigger360", &SwingPlatform::onTrigger360);
}

void SwingPlatform::readGravity() {
    // Strength is cached here on wake, enable and touch; the direction is read afresh in every
    // free step.
    _gravityMagnitude = glm::length(world().module<engine::Physics>().gravity());
}

void SwingPlatform::wake() {
    OneWayPlatform::wake();
    originPosition = position();
    // The radius is measured once, from where the platform was placed, and later steps keep to
    // that circle.
    jointRadius = glm::distance(jointTransform->transform().position2D(), originPosition);
    readGravity();
    angularVelocity = angularAcceleration = 0;
    // The swing starts hanging straight down, wherever on the circle the platform was placed.
    _swingRotation = -halfTurn / 2;
}

void SwingPlatform::enable() {
    OneWayPlatform::enable();
    pointerId = noPointer;
    readGravity();
}

void SwingPlatform::disable() {
    pointerId = noPointer;
    OneWayPlatform::disable();
}

// The swing.

void SwingPlatform::step() {
    jointOrigin = jointTransform->transform().position2D();
    if (pointerId == noPointer) {
        swingFreely();
    } else {
        // The finger holds it: riders' walking has no effect meanwhile.
        angularAcceleration = 0;
        // The speed is proportional to the remaining gap: 0.5 radians behind the finger with a
        // `touchForce` of 10 gives 5 radians per second.
        angularVelocity = (startRotation + touchAngleDifference - _swingRotation) * touchForce;
    }
    _swingRotation += dt * angularVelocity;
    if (limitAngle) {
        // Limits are in degrees on the swing's own scale, where -90 hangs straight down: -135 and
        // -45 allow 45 degrees either way. The minimum must not exceed the maximum.
        minAngleRad = minAngle * degToRad;
        maxAngleAngleRad = maxAngle * degToRad;
        // Dropping the speed at a limit keeps it from building up against the stop and delaying
        // the way back.
        if (_swingRotation < minAngleRad || _swingRotation > maxAngleAngleRad) angularVelocity = 0;
        _swingRotation = std::clamp(_swingRotation, minAngleRad, maxAngleAngleRad);
    }
    // With the joint at (0, 5), radius 3 and the swing at -90 degrees, this gives (0, 2).
    glm::vec2 at = jointOrigin + jointRadius * glm::vec2(std::cos(_swingRotation), std::sin(_swingRotation));
    setPosition(at);
    if (rotate) {
        glm::vec2 toJoint = jointOrigin - at;
        // Hanging straight down, the direction to the joint is 90 degrees, so an `angle` of -90
        // keeps the platform level.
        setRotation(std::atan2(toJoint.y, toJoint.x) * radToDeg + angle);
    }
    // This relies on `_swingRotation` never being wrapped; it counts whole turns. The flag is set
    // before raising, so later steps past the threshold do not raise again.
    if ((_swingRotation > turnedOnceUp || _swingRotation < turnedOnceDown) && !triggered360) {
        triggered360 = true;
        onTrigger360.raise();
    }
    // Must follow the setters, or the base would treat the body as not driven in this step.
    OneWayPlatform::step();
}

void SwingPlatform::swingFreely() {
    // Positive input lowers the angle, so near the bottom walking toward positive x pushes the
    // platform toward negative x.
    for (auto& rider : characters)
        if (rider) angularVelocity -= rider->inputVelocity().x * walkForce;
    if (!masterRigidBody()) throw engine::MissingReference("a swing without a body");
    engine::Body& body = *masterRigidBody();
    glm::vec2 gravity = world().module<engine::Physics>().gravity() * body.gravityScale();
    // The sine below is zero when the platform hangs along gravity. With gravity down and the
    // platform level with the joint on the right, it is -1, the strongest pull back.
    float down = std::atan2(gravity.y, gravity.x);
    // A platform on its joint has no lever for gravity to turn.
    angularAcceleration =
        jointRadius > 0 ? _gravityMagnitude * body.mass() / jointRadius * std::sin(down - _swingRotation) : 0;
    // Acceleration is added whole, without dt, so it is a gain per step. Velocity 1, acceleration
    // -0.2 and drag 0.1 give 0.72.
    angularVelocity = (angularVelocity + angularAcceleration) * (1 - body.drag());
}

// The finger.

bool SwingPlatform::accepts(const engine::PointerPtr& p) const {
    return activeAndEnabled() && moveable && p->button == primaryButton;
}

void SwingPlatform::pointerDown(const engine::PointerPtr& p) {
    if (!accepts(p) || pointerId != noPointer) return;
    pointerId = p->pointerId;
    screenTocuhPosition = p->position;
    // The finger's turn is added to this angle, so the platform does not jump to the finger when
    // grabbed.
    startRotation = _swingRotation;
    worldTouchPosition = glm::vec2(Touch2DRaycaster::ScreenToWorld(screenTocuhPosition, object()));
    worldTouchDifference = worldTouchPosition - jointOrigin;
    originTouchRotation = std::atan2(worldTouchDifference.y, worldTouchDifference.x);
    // Both start equal, so the first frame adds just the movement since the touch.
    currentTouchRotation = lastTouchRotation =
        Maths::AngleDifference(originTouchRotation, originTouchRotation);
    touchAngleDifference = 0;
    angularVelocity = 0;
    readGravity();
}

void SwingPlatform::drag(const engine::PointerPtr& p) {
    // If `moveable` is switched off during a hold, the target stays at the last accepted point
    // until release.
    if (!accepts(p) || p->pointerId != pointerId) return;
    screenTocuhPosition = p->position;
}

void SwingPlatform::pointerUp(const engine::PointerPtr& p) {
    // The holding pointer is always let go, even if the swing stopped being moveable meanwhile.
    if (p->pointerId != pointerId) return;
    // The angular velocity is left as the hold made it, so letting go in motion throws the swing.
    pointerId = noPointer;
    screenTocuhPosition = p->position;
}

void SwingPlatform::frame() {
    if (pointerId == noPointer) return;
    // Read again here because the joint itself may move between steps.
    jointOrigin = jointTransform->transform().position2D();
    worldTouchPosition = glm::vec2(Touch2DRaycaster::ScreenToWorld(screenTocuhPosition, object()));
    worldTouchDifference = worldTouchPosition - jointOrigin;
    currentTouchRotation = Maths::AngleDifference(originTouchRotation,
                                                  std::atan2(worldTouchDifference.y, worldTouchDifference.x));
    // Accumulated frame by frame, so turning the finger round several times keeps adding.
    touchAngleDifference -= Maths::AngleDifference(currentTouchRotation, lastTouchRotation);
    // Stored after the difference is taken; earlier, the frame would compare the value with itself
    // and add no turn.
    lastTouchRotation = currentTouchRotation;
}

} // namespace zubo
