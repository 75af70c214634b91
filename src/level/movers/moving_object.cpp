/*
 * Advances a path iterator by speed and frame time, then puts the target object where the iterator
 * stands. Progress can be set or restarted before wake(), so each of these entry points
 * initialises on demand, guarded by m_iter. The start delay works through the wait flag, which a
 * routine clears and frame() checks.
 */
#include "level/movers/moving_object.h"

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(MovingObject, MovingAbstract) {
    type.field("targetTransform", &MovingObject::targetTransform);
    type.field("rotateTransform", &MovingObject::rotateTransform);
    type.field("rotateTrasnformAngle", &MovingObject::rotateTrasnformAngle);
    type.field("flipX", &MovingObject::flipX);
    type.field("flipXOrientation", &MovingObject::flipXOrientation);
    type.field("finishOnRestart", &MovingObject::finishOnRestart);
    type.operation("MovementRestartWithDelay", &MovingObject::MovementRestartWithDelay);
    type.operation("FinishOnRestart", &MovingObject::FinishOnRestart);
}

void MovingObject::wake() {
    if (!m_iter) initialise();
}

void MovingObject::initialise() {
    // This call has to set m_iter, because SetProgress() below would otherwise come straight back
    // here.
    MovingAbstract::wake();
    SetProgress(startPercentOffset);
    // Measured from where it starts, or a first step back from an offset would count as a wrap.
    prevperct = progress();
    lastPosition = targetTransform->transform().position();
}

void MovingObject::enable() {
    holdForDelay();
}

void MovingObject::SetProgress(float progress) {
    if (!m_iter) initialise();
    iterator().SetOffsetPercent(progress);
    placeTarget();
    m_onProgressUpdate.raise(MovingAbstract::progress());
}

void MovingObject::placeTarget() {
    engine::Transform& t = targetTransform->transform();
    t.setPosition(pathPosition());
    if (!rotateTransform) return;
    glm::vec3 n = iterator().GetNormal();
    // The angle is that of the path's normal: a normal of (0, 1) gives 90 degrees, so an added
    // angle of -90 leaves the object upright.
    float degrees = std::atan2(n.y, n.x) * engine::mathf::rad2deg + rotateTrasnformAngle;
    t.setRotation(engine::mathf::euler({0, 0, degrees}));
}

void MovingObject::frame() {
    if (!_movementActivated || wait) return;
    float distance = speed * time().deltaTime;
    iterator().Iterate(distance);
    float p = progress();
    // Tested before prevperct takes the new value, as a wrap shows only against the progress of
    // the previous frame.
    if (wrapped(distance, p)) {
        if (finishOnRestart) {
            MovementFinished();
            // Leaving here skips placeTarget(), so the object stays where the last frame put it
            // instead of jumping to the wrapped position.
            return;
        }
        MovementRepeated();
    }
    // The sign of the speed matters: a path entered at 0 and run forwards must not count as
    // finished. The object is still placed at the end below.
    if (wrapMode() == BaseSpline::SplineWrapMode::Once && ((p == 1 && speed > 0) || (p == 0 && speed < 0)))
        MovementFinished();
    prevperct = p;
    placeTarget();
    m_onProgressUpdate.raise(prevperct);
    engine::Transform& t = targetTransform->transform();
    if (flipX) flip(t, lastPosition.x, flipXOrientation);
    lastPosition = t.position();
}

void MovingObject::MovementFinished() {
    _movementActivated = false;
    m_onMovementFinished.raise();
}

void MovingObject::MovementRestart() {
    if (!m_iter) initialise();
    iterator().SetOffsetPercent(0);
    // A restart is no wrap: the next step measures from the start again.
    prevperct = 0;
    placeTarget();
    _movementActivated = true;
}

void MovingObject::MovementRestartWithDelay() {
    MovementRestart();
    holdForDelay();
}

void MovingObject::holdForDelay() {
    if (delay <= 0) {
        wait = false;
        return;
    }
    wait = true;
    // An earlier hold must end first, or it would clear wait before the new delay is over. This
    // stops the component's other routines too, so it has to come before run().
    stopAllRoutines();
    run(hold(delay));
}

engine::Routine MovingObject::hold(float seconds) {
    co_await engine::seconds(seconds);
    wait = false;
}

} // namespace zubo
