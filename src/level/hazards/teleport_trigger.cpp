/*
 * Moves an entering body's object to a target point, provided one of its components is an
 * ITeleportable.
 */
#include "level/hazards/teleport_trigger.h"

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/teleportable.h"
#include "hero/controller/zbo_character_controller.h"

namespace zubo {

void TeleportTrigger::triggerEnter(engine::Collider& other) {
    engine::Body* body = other.body();
    // Colliders without a body are ignored.
    if (!body) return;
    engine::Object& entering = body->object();
    ITeleportable* teleportable = nullptr;
    // The interface is found by casting each component in turn; the first match is used.
    for (engine::Component* c : entering.components<engine::Component>())
        if ((teleportable = dynamic_cast<ITeleportable*>(c))) break;
    if (!teleportable) return;
    engine::Object* target = teleportTarget.get();
    if (!target) {
        engine::log::error("TeleportTrigger {} has no target", object().name());
        return;
    }
    teleportable->Teleport(target->transform().position2D());
    // Runs after the teleport, so the camera updates from the new position, and only for objects
    // with the character controller.
    if (entering.component<ZBOCharacterController>()) CameraController::ForceUpdate();
}

ENGINE_TYPE(TeleportTrigger, engine::Component) {
    type.field("teleportTarget", &TeleportTrigger::teleportTarget);
}

} // namespace zubo
