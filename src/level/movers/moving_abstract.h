#pragma once
// Base of the movers that travel along an authored path: the path iterator, the speed (path length per
// second, negative toward the start), the start delay and the events a scene binds.

#include "core/splines/base_spline.h"
#include "engine/scene/component.h"

#include <optional>

namespace zubo {

class BezierSplineComponent;

class MovingAbstract : public engine::Component {
public:
    using TriggerEvent = engine::Event<>;
    using ProgressTrigger = engine::Event<float>;

    engine::Ref<BezierSplineComponent> spline;
    float speed = 1;
    float delay = 0; ///< seconds of game time to hold still before moving
    std::optional<BaseSpline::SplineIterator> m_iter;
    bool moveOnAwake = false;
    bool restartOnEnable = false;
    float startPercentOffset = 0;
    bool moveToStart = false;
    float defaultSpeed = 1;
    float prevperct = 0;
    bool _movementActivated = false;
    TriggerEvent m_onMovementRepeated;
    ProgressTrigger m_onProgressUpdate;
    TriggerEvent m_onMovementFinished;
    TriggerEvent m_onActivateMovement;
    TriggerEvent m_onDeactivateMovement;

    TriggerEvent& onMovementRepeated() { return m_onMovementRepeated; }
    ProgressTrigger& onProgressUpdate() { return m_onProgressUpdate; }
    TriggerEvent& onMovementFinished() { return m_onMovementFinished; }
    TriggerEvent& onActivateMovement() { return m_onActivateMovement; }
    TriggerEvent& onDeactivateMovement() { return m_onDeactivateMovement; }
    bool movementActivated() const { return _movementActivated; }

    void wake() override;
    virtual void SetProgress(float progress) = 0;
    virtual void MovementRepeated();
    virtual void MovementFinished();
    virtual void MovementRestart() {}
    virtual void MoveToStart(float /*time*/) {}
    virtual void ActivateMovement();
    virtual void DeactivateMovement();
    virtual void ToogleMovement();

protected:
    /// Makes the iterator over the whole path, in the path's world frame.
    void createIterator();
    BaseSpline::SplineIterator& iterator();
    float progress() { return iterator().GetOffsetPercent(); }
    glm::vec3 pathPosition() { return iterator().GetPosition(); }
    BaseSpline::SplineWrapMode wrapMode() const;
    /// On a repeating path, whether the progress went against the direction of travel: the path wrapped.
    bool wrapped(float distance, float progressNow) const;
    /// Mirrors the artwork by the direction it moved in (flipXOrientation: faces -x while moving right).
    static void flip(engine::Transform& t, float previousX, bool flipXOrientation);
};

} // namespace zubo
