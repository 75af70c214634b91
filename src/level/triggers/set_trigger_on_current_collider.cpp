/*
 * Turns a collider handed over by an event into an animation: the operation looks for an animator
 * on that collider's object and passes it the configured name, and an object without one is left
 * alone.
 */
#include "level/triggers/set_trigger_on_current_collider.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace zubo {

ENGINE_TYPE(SetTriggerOnCurrentCollider, engine::Component) {
    type.field("m_TriggerName", &SetTriggerOnCurrentCollider::m_TriggerName);
    type.operation("setTrigger", &SetTriggerOnCurrentCollider::setTrigger);
}

void SetTriggerOnCurrentCollider::setTrigger(engine::Collider* collider) {
    // The collider is dereferenced at once, so callers must pass a non-null one.
    if (auto* animator = collider->object().component<engine::Animator>())
        animator->setTrigger(m_TriggerName);
}

} // namespace zubo
