#include "hero/rendering/zbo_shadow_caster.h"

#include "engine/base/mathf.h"
#include "engine/physics/physics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"

#include <cmath>

namespace zubo {

namespace {
/// Ground steeper than this (radians, 72 degrees) leaves the shadow where it was.
constexpr float steepestGround = 1.2566371f;
} // namespace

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
    glm::vec2 origin = own + glm::vec2(transform().up()) * hero.skinWidth();
    glm::vec2 down = physics.gravity();
    down = glm::length(down) > 0 ? glm::normalize(down) : glm::vec2(0, -1);
    engine::RaycastHit hit = physics.raycast(origin, down, maxDistance, hero.platformMask);
    engine::SpriteRenderer& blob = *shadow;
    blob.setEnabled(bool(hit));
    if (!hit) return;
    float a = std::atan2(hit.normal.y, hit.normal.x) - engine::mathf::pi / 2;
    if (std::fabs(a) > steepestGround) return;
    float t = engine::mathf::clamp01(glm::distance(own, hit.point) / maxDistance);
    engine::Transform& place = blob.transform();
    place.setPosition({hit.point, transform().position().z});
    place.setRotation(glm::angleAxis(a, glm::vec3(0, 0, 1)));
    place.setLocalScale({1 - t, 1 - t, 1});
    blob.colour.a = 1 - t;
}

ENGINE_TYPE(ZBOShadowCaster, engine::Component) {
    type.field("characterController", &ZBOShadowCaster::characterController);
    type.field("shadowTemplate", &ZBOShadowCaster::shadowTemplate);
    type.field("maxDistance", &ZBOShadowCaster::maxDistance);
    type.field("shadow", &ZBOShadowCaster::shadow);
}

} // namespace zubo
