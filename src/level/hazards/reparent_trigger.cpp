/*
 * Moves an object under a configured parent, either the one that owns a given collider or a preset
 * target. With nothing to move, both ways log an error naming this trigger and change nothing.
 */
#include "level/hazards/reparent_trigger.h"

#include "core/scene/scene_manager.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "hero/controller/zbo_character_controller.h"

namespace zubo {

void ReparentTrigger::Reparent(engine::Collider* collider) {
    if (!collider) {
        engine::log::error("ReparentTrigger {}: no collider to move", object().name());
        return;
    }
    engine::Body* body = collider->body();
    // A collider may sit on a child of its body's object, so the body's object is moved to keep
    // the whole thing together.
    engine::Object& moved = body ? body->object() : collider->object();
    moved.setParent(parent.get(), true);
}

void ReparentTrigger::Reparent() {
    engine::Object* moved = getTarget();
    if (!moved) {
        engine::log::error("ReparentTrigger {}: nothing to move", object().name());
        return;
    }
    moved->setParent(parent.get(), true);
}

engine::Object* ReparentTrigger::getTarget() const {
    if (!targetIsPlayer) return target.get();
    // The hero is looked up at each call, so a replaced hero is found; the preset target is
    // ignored in this mode.
    ZBOCharacterController* hero = SceneManager::GetPlayer();
    return hero ? &hero->object() : nullptr;
}

ENGINE_TYPE(ReparentTrigger, engine::Component) {
    type.field("parent", &ReparentTrigger::parent);
    type.field("target", &ReparentTrigger::target);
    type.field("targetIsPlayer", &ReparentTrigger::targetIsPlayer);
    // Both overloads share one name, and the casts tell them apart by their parameters.
    type.operation("Reparent",
                   static_cast<void (ReparentTrigger::*)(engine::Collider*)>(&ReparentTrigger::Reparent));
    type.operation("Reparent", static_cast<void (ReparentTrigger::*)()>(&ReparentTrigger::Reparent));
}

} // namespace zubo
