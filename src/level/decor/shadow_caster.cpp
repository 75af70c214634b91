/*
 * Makes its own copy of the shadow template when it wakes, then late in each frame casts a ray
 * along gravity and has `PlaceShadow` fit the copy to the result.
 */
#include "level/decor/shadow_caster.h"

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "hero/rendering/shadow_placement.h"

namespace zubo {

ENGINE_TYPE(ShadowCaster, engine::Component) {
    type.field("platformMask", &ShadowCaster::platformMask);
    type.field("shadowTemplate", &ShadowCaster::shadowTemplate);
    type.field("maxDistance", &ShadowCaster::maxDistance);
}

void ShadowCaster::wake() {
    engine::Object& copy = world().clone(shadowTemplate->object(), &object());
    // The copy takes the caster's world pose, not the template's, and is switched on explicitly,
    // so the template itself may stay inactive.
    copy.transform().setPosition(transform().position());
    copy.transform().setRotation(transform().rotation());
    copy.setActive(true);
    shadow = copy.component<engine::SpriteRenderer>();
}

void ShadowCaster::lateFrame() {
    engine::Physics& physics = world().module<engine::Physics>();
    glm::vec2 own = transform().position2D();
    glm::vec2 down = physics.gravity();
    // Zero gravity has no direction and cannot be normalized, so the ray then points straight down
    // the world's y axis.
    down = glm::length(down) > 0 ? glm::normalize(down) : glm::vec2(0, -1);
    engine::RaycastHit hit = physics.raycast(own, down, maxDistance, platformMask);
    PlaceShadow(*shadow, hit, own, transform().position().z, maxDistance);
}

} // namespace zubo
