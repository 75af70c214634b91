#pragma once
// A path a dragged platform slides along. Its point moves by the share of each drag that runs along the
// path's tangent, rests 0.01 inside either end, and reports reaching and leaving the ends; once the end is
// reached it can block further movement until `unblock`.

#include "core/splines/base_spline.h"
#include "level/bounds/abstract_movement_bounds.h"

#include <optional>

namespace zubo {

class BezierSplineComponent;

class SplineMovementBounds : public AbstractMovementBounds {
public:
    using TriggerEvent = engine::Event<>;

    engine::Ref<BezierSplineComponent> spline;
    std::optional<BaseSpline::SplineIterator> _iter;
    float dragSpeed = 0.4f; ///< share of a drag that becomes movement along the path
    bool moveToStartOnAwake = false;
    bool moveToStartOnStart = false;
    bool ignorePresetup = false; ///< skips the start-left check once
    float endReachedPercent = 1; ///< share of the path after which the end counts as reached
    bool blockWhenEndReached = false;
    bool blocked = false;
    bool endReached = false, startReached = false;
    TriggerEvent m_onEndReached, m_onStartReached, m_onEndLeft, m_onStartLeft;

    TriggerEvent& onEndReached() { return m_onEndReached; }
    TriggerEvent& onStartReached() { return m_onStartReached; }
    TriggerEvent& onEndLeft() { return m_onEndLeft; }
    TriggerEvent& onStartLeft() { return m_onStartLeft; }

    BaseSpline::SplineIterator& iter();
    /// Puts the point at a progress along the path; returns its world position.
    glm::vec2 MovePoint(float percent);

    glm::vec2 StartPosition(glm::vec2 position) override;
    glm::vec2 MovePoint(glm::vec2 from, glm::vec2 to) override;
    glm::vec2 Advance(glm::vec2 velocity, glm::vec2 lastPosition) override;
    bool OverlapPoint(glm::vec2) override { return false; }

    void block() { blocked = true; }
    void unblock() { blocked = false; }
    void setBlockWhenEndReached(bool value) { blockWhenEndReached = value; }
    void StartReached();
    void EndReached();
    void Iterate(float distance);

    void wake() override;
    void start() override;

private:
    glm::vec2 point();
    void moveToStart();
};

} // namespace zubo
