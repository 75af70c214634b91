/*
 * Filters contacts by layer, tag and collider, then keeps the list of occupants up to date and
 * raises the events. Entry and exit run the same filter, followed by the optional single-occupant
 * rule. The list changes before the enter and exit events go out, so their listeners see the new
 * occupancy, and the occupied events come ahead of them.
 */
#include "level/triggers/collision_trigger.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(CollisionTrigger, engine::Component) {
    type.field("disableTriggerOnEnter", &CollisionTrigger::disableTriggerOnEnter);
    type.field("disableTriggerOnExit", &CollisionTrigger::disableTriggerOnExit);
    type.field("approveLayers", &CollisionTrigger::approveLayers);
    type.field("approveTags", &CollisionTrigger::approveTags);
    type.field("approveColliders", &CollisionTrigger::approveColliders);
    type.field("m_JustOneColliderIsAllowed", &CollisionTrigger::m_JustOneColliderIsAllowed);
    type.field("m_onTriggerEnter", &CollisionTrigger::m_onTriggerEnter);
    type.field("m_onTriggerExit", &CollisionTrigger::m_onTriggerExit);
    type.field("m_onBeginBeingOccupied", &CollisionTrigger::m_onBeginBeingOccupied);
    type.field("m_onStopBeingOccupied", &CollisionTrigger::m_onStopBeingOccupied);
    type.operation("setDisableTriggerOnEnter", &CollisionTrigger::setDisableTriggerOnEnter);
    type.operation("setDisableTriggerOnExit", &CollisionTrigger::setDisableTriggerOnExit);
}

namespace {

bool anyAlive(const std::vector<engine::Ref<engine::Collider>>& list) {
    return std::any_of(list.begin(), list.end(), [](auto& c) { return bool(c); });
}

} // namespace

bool CollisionTrigger::occupied() const {
    return anyAlive(colliders);
}

// An empty list means no restriction; otherwise one matching tag is enough. The collider list
// works the same way.
bool CollisionTrigger::IsApprovedTag(const engine::Collider& other) const {
    if (approveTags.empty()) return true;
    return std::any_of(approveTags.begin(), approveTags.end(),
                       [&](const std::string& tag) { return other.object().compareTag(tag); });
}

bool CollisionTrigger::IsApprovedCollider(const engine::Collider& other) const {
    if (approveColliders.empty()) return true;
    return std::any_of(approveColliders.begin(), approveColliders.end(),
                       [&](auto& c) { return c.get() == &other; });
}

bool CollisionTrigger::approved(engine::Collider& other) const {
    // Wraps the layer into 0 to 31, since a negative or larger shift would be undefined: 33
    // becomes 1, and -1 becomes 31.
    int layer = ((other.object().layer() % 32) + 32) % 32;
    if (!((approveLayers >> layer) & 1u)) return false;
    return IsApprovedTag(other) && IsApprovedCollider(other);
}

void CollisionTrigger::triggerEnter(engine::Collider& other) {
    if (!enabled() || !approved(other)) return;
    if (m_JustOneColliderIsAllowed) {
        // Others entering while the place is taken are not listed. A destroyed occupant leaves its
        // reference empty, which frees the place.
        if (m_OneCollider) return;
        m_OneCollider = &other;
    }
    ColliderEnter(other);
    m_onTriggerEnter.raise(&other);
    // Disabled only after the events are out; from then on this collider's exit is ignored too,
    // until something enables the trigger again.
    if (disableTriggerOnEnter) setEnabled(false);
}

void CollisionTrigger::triggerExit(engine::Collider& other) {
    if (!enabled() || !approved(other)) return;
    // Only the collider that took the place can give it up.
    if (m_JustOneColliderIsAllowed && m_OneCollider.get() != &other) return;
    m_OneCollider.reset();
    ColliderExit(other);
    m_onTriggerExit.raise(&other);
    if (disableTriggerOnExit) setEnabled(false);
}

void CollisionTrigger::ColliderEnter(engine::Collider& other) {
    // Dead entries go first, so an arrival after the last occupant was destroyed counts as
    // becoming occupied again.
    std::erase_if(colliders, [](auto& c) { return !c; });
    // A repeated entry is neither listed twice nor reported as a new occupation, though
    // triggerEnter still raises m_onTriggerEnter.
    if (std::any_of(colliders.begin(), colliders.end(), [&](auto& c) { return c.get() == &other; })) return;
    bool wasEmpty = colliders.empty();
    colliders.emplace_back(&other);
    if (wasEmpty) m_onBeginBeingOccupied.raise(&other);
}

void CollisionTrigger::ColliderExit(engine::Collider& other) {
    std::erase_if(colliders, [](auto& c) { return !c; });
    auto it = std::find_if(colliders.begin(), colliders.end(), [&](auto& c) { return c.get() == &other; });
    if (it == colliders.end()) return;
    colliders.erase(it);
    if (colliders.empty()) m_onStopBeingOccupied.raise(&other);
}

} // namespace zubo
