/*
 * Finds the vehicle through the body that owns the collider and lets the vehicle count the hit.
 * Its result decides whether the rider, if there is one, goes through the ordinary kill.
 */
#include "level/hazards/hit_slower_fall_platform.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "level/vehicle/fall_slower_platform.h"

namespace zubo {

ENGINE_TYPE(HitSlowerFallPlatform, KillCharacter) {}

void HitSlowerFallPlatform::Kill(engine::Collider* collider) {
    if (!collider) return;
    engine::Body* body = collider->body();
    if (!body) return;
    auto* vehicle = body->object().component<FallSlowerPlatform>();
    if (!vehicle) return;
    if (vehicle->hit() != FallSlowerPlatform::HitResult::KILL) return;
    if (ZBOCharacterController* rider = vehicle->character()) KillHero(*rider);
}

} // namespace zubo
