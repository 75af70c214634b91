/*
 * Holds the state and default behaviour that path movers share: creating the iterator, switching
 * movement on and off, detecting wraps and mirroring artwork. It moves nothing itself; a derived
 * class advances the iterator, updates prevperct and calls the event methods. The base wake has to
 * run before the iterator is used.
 */
#include "level/movers/moving_abstract.h"

#include "core/splines/bezier_spline_component.h"

namespace zubo {

ENGINE_TYPE(MovingAbstract, engine::Component) {
    type.field("spline", &MovingAbstract::spline);
    type.field("speed", &MovingAbstract::speed);
    type.field("delay", &MovingAbstract::delay);
    type.field("moveOnAwake", &MovingAbstract::moveOnAwake);
    type.field("restartOnEnable", &MovingAbstract::restartOnEnable);
    type.field("startPercentOffset", &MovingAbstract::startPercentOffset);
    type.field("moveToStart", &MovingAbstract::moveToStart);
    type.field("prevperct", &MovingAbstract::prevperct);
    type.field("m_onMovementRepeated", &MovingAbstract::m_onMovementRepeated);
    type.field("m_onProgressUpdate", &MovingAbstract::m_onProgressUpdate);
    type.field("m_onMovementFinished", &MovingAbstract::m_onMovementFinished);
    type.field("m_onActivateMovement", &MovingAbstract::m_onActivateMovement);
    type.field("m_onDeactivateMovement", &MovingAbstract::m_onDeactivateMovement);
    type.operation("SetProgress", &MovingAbstract::SetProgress);
    type.operation("MovementRepeated", &MovingAbstract::MovementRepeated);
    type.operation("MovementFinished", &MovingAbstract::MovementFinished);
    type.operation("MovementRestart", &MovingAbstract::MovementRestart);
    type.operation("MoveToStart", &MovingAbstract::MoveToStart);
    type.operation("ActivateMovement", &MovingAbstract::ActivateMovement);
    type.operation("DeactivateMovement", &MovingAbstract::DeactivateMovement);
    type.operation("ToogleMovement", &MovingAbstract::ToogleMovement);
}

void MovingAbstract::wake() {
    // Comes first, so listeners of the activation event below can already set or read progress.
    createIterator();
    defaultSpeed = speed;
    if (moveOnAwake) ActivateMovement();
}

void MovingAbstract::createIterator() {
    m_iter.emplace(spline->Spline().GetIterator());
    m_iter->SetTransform(&spline->object());
}

BaseSpline::SplineIterator& MovingAbstract::iterator() {
    // Turns use before waking into a clear error instead of reading an empty optional.
    if (!m_iter) throw engine::MissingReference("a mover used before it woke");
    return *m_iter;
}

BaseSpline::SplineWrapMode MovingAbstract::wrapMode() const {
    return spline->Spline().WrapMode();
}

bool MovingAbstract::wrapped(float distance, float progressNow) const {
    if (wrapMode() != BaseSpline::SplineWrapMode::Repeat) return false;
    if (distance > 0) return progressNow < prevperct;
    if (distance < 0) return progressNow > prevperct;
    return false;
}

void MovingAbstract::flip(engine::Transform& t, float previousX, bool flipXOrientation) {
    float x = t.position().x;
    glm::vec3 s = t.localScale();
    // With equal positions both are false, so an object that stands still keeps its facing.
    bool right = x > previousX, left = x < previousX;
    // Turns only when the sign of the scale disagrees with the direction. Without
    // flipXOrientation, moving right with a scale of -2 gives 2, and the next move right leaves it
    // alone.
    bool turn =
        flipXOrientation ? (right && s.x > 0) || (left && s.x < 0) : (right && s.x < 0) || (left && s.x > 0);
    if (!turn) return;
    s.x = -s.x;
    t.setLocalScale(s);
}

void MovingAbstract::MovementRepeated() {
    m_onMovementRepeated.raise();
}

void MovingAbstract::MovementFinished() {
    m_onMovementFinished.raise();
}

void MovingAbstract::ActivateMovement() {
    // The flag changes before the event, so listeners see the new state; deactivation keeps the
    // same order.
    _movementActivated = true;
    m_onActivateMovement.raise();
}

void MovingAbstract::DeactivateMovement() {
    _movementActivated = false;
    m_onDeactivateMovement.raise();
}

void MovingAbstract::ToogleMovement() {
    // Goes through the virtual methods, so overrides in derived movers and the matching events
    // take part.
    if (_movementActivated)
        DeactivateMovement();
    else
        ActivateMovement();
}

} // namespace zubo
