#pragma once
// Relays the trigger callbacks of its object as scene events, unfiltered and also while disabled.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace zubo {

class UniTrigger2D : public engine::Component, public engine::ContactListener {
public:
    using ColliderEvent = engine::Event<engine::Collider*>;

    ColliderEvent m_onTriggerEnter;
    ColliderEvent m_onTriggerStay;
    ColliderEvent m_onTriggerExit;

    ColliderEvent& onTriggerEnter() { return m_onTriggerEnter; }
    ColliderEvent& onTriggerStay() { return m_onTriggerStay; }
    ColliderEvent& onTriggerExit() { return m_onTriggerExit; }

    void triggerEnter(engine::Collider& other) override { m_onTriggerEnter.raise(&other); }
    void triggerStay(engine::Collider& other) override { m_onTriggerStay.raise(&other); }
    void triggerExit(engine::Collider& other) override { m_onTriggerExit.raise(&other); }
};

} // namespace zubo
