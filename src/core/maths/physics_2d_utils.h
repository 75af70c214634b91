#pragma once
// Small questions about 2D colliders.

namespace engine {
class Collider;
}

namespace zubo::Physics2DUtils {

/// Whether the world bounding boxes of the two colliders overlap; false when either is absent.
bool Overlaps(const engine::Collider* a, const engine::Collider* b);

} // namespace zubo::Physics2DUtils
