/*
 * Clones a template sprite at wake and, late in each frame, casts a ray along gravity and hands
 * the result to PlaceShadow together with the clone. wake has to run before lateFrame, which
 * dereferences the shadow that wake stores.
 */
#include "hero/rendering/zbo_shadow_caster.h"

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/rendering/shadow_placement.h"

namespace zubo {

void ZBOShadowCaster::wake() {
    engine::Object& copy = world().clone(shadowTemplate->object(), &object());
    copy.transform().setPosition(transform().position());
    copy.transform().setRotation(transform().rotation());
    copy.setActive(true);
    shadow = copy.component<engine::SpriteRenderer>();
}

void ZBOShadowCaster::lateFrame() {
    ZBOCharacterController& hero = *characterController;
    engine::Physics& physics = world().module<engine::Physics>();
    glm::vec2 own = transform().position2D();
    // The ray starts one skin width along the object's up axis, while PlaceShadow still gets the
    // unshifted position.
    glm::vec2 origin = own + glm::vec2(transform().up()) * hero.skinWidth();
    glm::vec2 down = physics.gravity();
    // Normalizing a zero vector would divide by zero, so without gravity the ray goes straight
    // down; gravity (0, -20) also gives (0, -1).
    down = glm::length(down) > 0 ? glm::normalize(down) : glm::vec2(0, -1);
    engine::RaycastHit hit = physics.raycast(origin, down, maxDistance, hero.platformMask);
    PlaceShadow(*shadow, hit, own, transform().position().z, maxDistance);
}

ENGINE_TYPE(ZBOShadowCaster, engine::Component) {
    type.field("characterController", &ZBOShadowCaster::characterController);
    type.field("shadowTemplate", &ZBOShadowCaster::shadowTemplate);
    type.field("maxDistance", &ZBOShadowCaster::maxDistance);
    type.field("shadow", &ZBOShadowCaster::shadow);
}

} // namespace zubo
