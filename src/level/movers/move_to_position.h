#pragma once
// Moves its object (through its platform's setter, when it carries one) toward a target at a steady speed,
// late in each frame; every arrival raises `onTargetReached` once.

#include "engine/scene/component.h"

namespace zubo {

class MoveToPosition : public engine::Component {
public:
    using TriggerEvent = engine::Event<>;

    engine::Ref<engine::Object> target;
    float speed = 1; ///< units per second
    bool moving = false;
    bool blockHorizontalMovement = false, blockVerticalMovement = false;
    TriggerEvent m_onMovementStart, m_onTargetReached;

    TriggerEvent& onMovementStart() { return m_onMovementStart; }
    TriggerEvent& onTargetReached() { return m_onTargetReached; }

    void SetSpeed(float value) { speed = value; }
    void SetTarget(engine::Object* t) { target = t; }

    void lateFrame() override;
};

} // namespace zubo
