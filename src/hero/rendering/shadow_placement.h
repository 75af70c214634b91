#pragma once
// Lays a drop shadow on the surface a ray found below its caster: at the hit point, tilted to the surface,
// shrunk and faded with the distance, to nothing at `maxDistance`. On a surface steeper than 72 degrees it
// stays where it was. Zubo's shadow and the scenery's share it.

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"

namespace zubo {

/// Shows or hides the shadow by whether the ray hit, and places it from `caster` (x, y), at depth `z`.
void PlaceShadow(engine::SpriteRenderer& shadow, const engine::RaycastHit& hit, glm::vec2 caster, float z,
                 float maxDistance);

} // namespace zubo
