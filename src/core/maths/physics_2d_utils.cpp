/*
 * Compares the two bounding boxes on x and y with inclusive tests, so boxes that merely touch
 * count as overlapping.
 */
#include "core/maths/physics_2d_utils.h"

#include "engine/physics/collider.h"

namespace zubo::Physics2DUtils {

bool Overlaps(const engine::Collider* a, const engine::Collider* b) {
    if (!a || !b) return false;
    engine::Bounds2 p = a->bounds(), q = b->bounds();
    return p.min.x <= q.max.x && q.min.x <= p.max.x && p.min.y <= q.max.y && q.min.y <= p.max.y;
}

} // namespace zubo::Physics2DUtils
