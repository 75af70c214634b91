/*
 * Gives each platform found through a collider in the volume a target one step of travel ahead.
 */
#include "level/platforms/collision_trigger_move_platform.h"

#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "level/platforms/core_platform.h"

namespace zubo {

ENGINE_TYPE(CollisionTriggerMovePlatform, CollisionTrigger) {
    type.stepOrder(engine::StepOrder::Driver);
    type.field("movement", &CollisionTriggerMovePlatform::movement);
}

void CollisionTriggerMovePlatform::step() {
    auto inside = colliders; // a setter may wake a listener that changes the list
    for (auto& collider : inside) {
        if (!collider) continue;
        engine::Body* body = collider->body();
        CorePlatform* platform = body ? body->object().component<CorePlatform>() : nullptr;
        // For a platform with a master body this sets its velocity to movement, so two colliders
        // of one platform do not double the push.
        if (platform) platform->setPosition(platform->position() + movement * engine::Time::fixedStep);
    }
}

} // namespace zubo
