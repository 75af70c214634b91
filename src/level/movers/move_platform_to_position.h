#pragma once
// Carries a platform to a target at a steady speed in the fixed step, with events as it starts, while it
// travels and when it arrives. A target that moves again starts a new trip; one axis may be held.

#include "engine/scene/component.h"

namespace zubo {

class CorePlatform;

class MovePlatformToPosition : public engine::Component {
public:
    using TriggerEvent = engine::Event<>;

    engine::Ref<engine::Object> target;
    float speed = 1; ///< units per second
    bool moving = false;
    engine::Ref<CorePlatform> platform;
    bool blockHorizontalMovement = false, blockVerticalMovement = false;
    bool _canMove = true;
    bool moveOnAwake = true; ///< when false it starts unable to move
    bool setStaticRigidbodyOnInstantEnd = false;
    TriggerEvent m_onStartMoving, m_onMoving, m_onTargetReached;
    bool startedMoving = false; ///< the start event was raised for this trip
    bool stoppedMoving = false;

    bool canMove() const { return _canMove; }
    TriggerEvent& onStartMoving() { return m_onStartMoving; }
    TriggerEvent& onMoving() { return m_onMoving; }
    TriggerEvent& onTargetReached() { return m_onTargetReached; }

    void StartMoving();
    void StopMoving();
    void Moving(bool value);
    /// Puts the platform at the target at once and stops.
    void InstantMoveToEnd();

    void wake() override;
    void enable() override;
    void step() override;
};

} // namespace zubo
