/*
 * Turns one ray hit into a shadow sprite's visibility, position, tilt, size and alpha, keeping no
 * state between calls.
 */
#include "hero/rendering/shadow_placement.h"

#include "engine/base/mathf.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace zubo {
namespace {

/// Ground steeper than this (radians, 72 degrees) leaves the shadow where it was.
constexpr float steepestGround = 1.2566371f;

} // namespace

void PlaceShadow(engine::SpriteRenderer& shadow, const engine::RaycastHit& hit, glm::vec2 caster, float z,
                 float maxDistance) {
    shadow.setEnabled(bool(hit));
    if (!hit) return;
    // A normal pointing straight up has the angle pi/2, so level ground gives a tilt of 0.
    float a = std::atan2(hit.normal.y, hit.normal.x) - engine::mathf::pi / 2;
    if (std::fabs(a) > steepestGround) return;
    // At 3 units of a maximum of 4, t is 0.75, leaving scale and alpha at 0.25. The clamp stops
    // both from going negative farther out.
    float t = engine::mathf::clamp01(glm::distance(caster, hit.point) / maxDistance);
    engine::Transform& place = shadow.transform();
    place.setPosition({hit.point, z});
    place.setRotation(glm::angleAxis(a, glm::vec3(0, 0, 1)));
    place.setLocalScale({1 - t, 1 - t, 1});
    shadow.colour.a = 1 - t;
}

} // namespace zubo
