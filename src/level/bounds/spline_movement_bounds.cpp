/*
 * Holds one point on a path and turns drags and coasting steps into distances along it. Both go
 * through Iterate, which moves the point, keeps it off the very ends and raises the reached and
 * left events. The endReached and startReached flags latch those events, so each is raised once
 * per visit. Setting a progress directly skips Iterate, and with it the events and the blocked
 * check.
 */
#include "level/bounds/spline_movement_bounds.h"

#include "core/splines/bezier_spline_component.h"
#include "engine/base/mathf.h"

#include <glm/geometric.hpp>

namespace zubo {

namespace {

/// How far inside either end the point rests.
constexpr float endMargin = 0.01f;
/// Leaving the end counts only this far back from it (times endReachedPercent).
constexpr float endLeftMargin = 0.1f;

} // namespace

ENGINE_TYPE(SplineMovementBounds, AbstractMovementBounds) {
    type.field("spline", &SplineMovementBounds::spline);
    type.field("dragSpeed", &SplineMovementBounds::dragSpeed);
    type.field("moveToStartOnAwake", &SplineMovementBounds::moveToStartOnAwake);
    type.field("moveToStartOnStart", &SplineMovementBounds::moveToStartOnStart);
    type.field("ignorePresetup", &SplineMovementBounds::ignorePresetup);
    type.field("endReachedPercent", &SplineMovementBounds::endReachedPercent);
    type.field("blockWhenEndReached", &SplineMovementBounds::blockWhenEndReached);
    type.field("blocked", &SplineMovementBounds::blocked);
    type.field("m_onEndReached", &SplineMovementBounds::m_onEndReached);
    type.field("m_onStartReached", &SplineMovementBounds::m_onStartReached);
    type.field("m_onEndLeft", &SplineMovementBounds::m_onEndLeft);
    type.field("m_onStartLeft", &SplineMovementBounds::m_onStartLeft);
    type.operation("block", &SplineMovementBounds::block);
    type.operation("unblock", &SplineMovementBounds::unblock);
    type.operation("setBlockWhenEndReached", &SplineMovementBounds::setBlockWhenEndReached);
    type.operation("MovePoint",
                   static_cast<glm::vec2 (SplineMovementBounds::*)(float)>(&SplineMovementBounds::MovePoint));
    type.operation("Iterate", &SplineMovementBounds::Iterate);
    type.operation("StartReached", &SplineMovementBounds::StartReached);
    type.operation("EndReached", &SplineMovementBounds::EndReached);
}

// The iterator is made on first use and then kept, so the spline must be assigned before any call
// that needs the point. A path with no length is refused, as progress along it has no meaning.
BaseSpline::SplineIterator& SplineMovementBounds::iter() {
    if (!_iter) {
        const BezierSpline& path = spline->Spline();
        if (path.GetSegmentCount() < 1 || path.Length() <= 0)
            throw engine::MissingReference("a movement bound on a path with no length");
        _iter.emplace(path.GetIterator());
        _iter->SetTransform(&spline->object());
    }
    return *_iter;
}

glm::vec2 SplineMovementBounds::point() {
    return glm::vec2(iter().GetPosition());
}

glm::vec2 SplineMovementBounds::MovePoint(float percent) {
    iter().SetOffsetPercent(percent);
    return point();
}

// The given position is ignored: the point moves 0.01 on from where it stands, without raising
// events.
glm::vec2 SplineMovementBounds::StartPosition(glm::vec2 /*position*/) {
    iter().Iterate(endMargin);
    return point();
}

glm::vec2 SplineMovementBounds::MovePoint(glm::vec2 from, glm::vec2 to) {
    if (!blocked) {
        glm::vec2 drag = to - from;
        glm::vec2 tangent = engine::mathf::normalized(glm::vec2(iter().GetTangent()));
        // This is the drag projected on the tangent, then scaled. A drag of (3, 4) along a tangent
        // of (1, 0) at a dragSpeed of 0.4 moves 0.4 * 5 * 0.6 = 1.2.
        Iterate(dragSpeed * glm::length(drag) * glm::dot(engine::mathf::normalized(drag), tangent));
    }
    return point();
}

glm::vec2 SplineMovementBounds::Advance(glm::vec2 velocity, glm::vec2 /*lastPosition*/) {
    if (!blocked) {
        glm::vec2 tangent = engine::mathf::normalized(glm::vec2(iter().GetTangent()));
        // Only the sign matters here: the full step is spent along the path, forwards or
        // backwards, and a step square to the path moves nothing.
        float along = glm::dot(engine::mathf::normalized(velocity), tangent);
        float speed = glm::length(velocity);
        if (along > 0) Iterate(speed);
        if (along < 0) Iterate(-speed);
    }
    return point();
}

void SplineMovementBounds::StartReached() {
    if (startReached) return;
    startReached = true;
    m_onStartReached.raise();
}

void SplineMovementBounds::EndReached() {
    if (endReached) return;
    endReached = true;
    // Blocking comes before the event, so a listener that calls unblock has the last word.
    if (blockWhenEndReached) blocked = true;
    m_onEndReached.raise();
}

void SplineMovementBounds::Iterate(float distance) {
    BaseSpline::SplineIterator& it = iter();
    const float length = spline->Spline().Length();
    it.Iterate(distance);
    // The end is left further back than it is reached, so resting there does not toggle the
    // events. On a path 10 long with endReachedPercent 1, it is reached at 9.99 and left below
    // 9.9.
    if (it.GetOffset() < (length - endLeftMargin) * endReachedPercent && endReached) {
        endReached = false;
        m_onEndLeft.raise();
    }
    float p = it.GetOffsetPercent();
    if (ignorePresetup) {
        ignorePresetup = false;
    } else if (p != 0 && startReached) {
        startReached = false;
        m_onStartLeft.raise();
    }
    if (p == 0) {
        // The point is no longer at 0 after this, so the next move that does not run back to 0
        // reports the start as left.
        it.SetOffset(endMargin);
        StartReached();
        return;
    }
    if (it.GetOffset() >= (length - endMargin) * endReachedPercent) {
        EndReached();
        // The point snaps to the far end even when a lower share triggered it: with 0.9 on a path
        // 10 long, reaching 8.991 puts it at 9.99. This runs after the listeners and overrides any
        // place they gave the point.
        it.SetOffset(length - endMargin);
    }
}

void SplineMovementBounds::moveToStart() {
    MovePoint(0.0f);
    // Setting the flag directly raises no reached event, yet lets the first move away report the
    // start as left.
    startReached = true;
}

void SplineMovementBounds::wake() {
    if (moveToStartOnAwake) moveToStart();
}

void SplineMovementBounds::start() {
    if (moveToStartOnStart) moveToStart();
}

} // namespace zubo
