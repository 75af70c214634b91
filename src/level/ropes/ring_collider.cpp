/*
 * Two circles are sampled as point lists and set together as the paths of the polygon collider,
 * which must be on the same object; without it an error is logged and nothing changes.
 */
#include "level/ropes/ring_collider.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

namespace zubo {

ENGINE_TYPE(RingCollider, engine::Component) {
    type.field("innerSegments", &RingCollider::innerSegments);
    type.field("innerRadius", &RingCollider::innerRadius);
    type.field("outerSegments", &RingCollider::outerSegments);
    type.field("outerRadius", &RingCollider::outerRadius);
    type.operation("UpdateCollider", &RingCollider::UpdateCollider);
}

std::vector<glm::vec2> RingCollider::GetCirclePath(float radius, int segments) {
    std::vector<glm::vec2> path;
    // A negative count would become a huge size, so it is held at 0 and the path comes out empty.
    path.reserve(size_t(std::max(segments, 0)));
    for (int i = 0; i < segments; ++i) {
        // Four segments of radius 1 give (1, 0), (0, 1), (-1, 0) and (0, -1); the first point is
        // not repeated at the end.
        const float a = float(i) / float(segments) * PI2;
        path.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
    }
    return path;
}

void RingCollider::UpdateCollider() {
    auto* polygon = component<engine::PolygonCollider>();
    if (!polygon) {
        engine::log::error("{}: a ring needs a polygon collider on its object", describe());
        return;
    }
    polygon->setPaths({GetCirclePath(innerRadius, innerSegments), GetCirclePath(outerRadius, outerSegments)});
}

} // namespace zubo
