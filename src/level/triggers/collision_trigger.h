#pragma once
// A filtered trigger volume: keeps the approved colliders inside it, in order of entry, and reports entries,
// exits, and the moments it becomes and stops being occupied. While disabled it ignores entries and exits,
// so what leaves meanwhile stays listed.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zubo {

class CollisionTrigger : public engine::Component, public engine::ContactListener {
public:
    using TriggerEvent = engine::Event<engine::Collider*>;

    bool disableTriggerOnEnter = false;
    bool disableTriggerOnExit = false;
    uint32_t approveLayers = ~0u; ///< a bit per layer
    std::vector<std::string> approveTags;
    std::vector<engine::Ref<engine::Collider>> approveColliders;
    bool m_JustOneColliderIsAllowed = false;
    std::vector<engine::Ref<engine::Collider>> colliders;
    engine::Ref<engine::Collider> m_OneCollider;
    TriggerEvent m_onTriggerEnter;
    TriggerEvent m_onTriggerExit;
    TriggerEvent m_onBeginBeingOccupied;
    TriggerEvent m_onStopBeingOccupied;

    TriggerEvent& onTriggerEnter() { return m_onTriggerEnter; }
    TriggerEvent& onTriggerExit() { return m_onTriggerExit; }
    TriggerEvent& onBeginBeingOccupied() { return m_onBeginBeingOccupied; }
    TriggerEvent& onStopBeingOccupied() { return m_onStopBeingOccupied; }

    /// Whether a live approved collider is inside; one destroyed inside no longer counts.
    bool occupied() const;
    void setDisableTriggerOnEnter(bool disable) { disableTriggerOnEnter = disable; }
    void setDisableTriggerOnExit(bool disable) { disableTriggerOnExit = disable; }

    void triggerEnter(engine::Collider& other) override;
    void triggerExit(engine::Collider& other) override;

protected:
    bool approved(engine::Collider& other) const;
    bool IsApprovedTag(const engine::Collider& other) const;
    bool IsApprovedCollider(const engine::Collider& other) const;
    void ColliderEnter(engine::Collider& other);
    void ColliderExit(engine::Collider& other);
};

} // namespace zubo
