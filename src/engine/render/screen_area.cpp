#include "engine/render/screen_area.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// A convex polygon while it is cut: a triangle gains at most one corner per edge of the rectangle.
struct Polygon {
    std::array<glm::vec2, 8> points;
    int count = 0;
};

/// Keeps the side of the line `axis` = `limit` where (`keepAbove` ? value >= limit : value <= limit).
Polygon cut(const Polygon& in, int axis, float limit, bool keepAbove) {
    Polygon out;
    auto inside = [&](glm::vec2 p) { return keepAbove ? p[axis] >= limit : p[axis] <= limit; };
    for (int i = 0; i < in.count; ++i) {
        glm::vec2 from = in.points[i], to = in.points[(i + 1) % in.count];
        bool fromIn = inside(from), toIn = inside(to);
        if (fromIn) out.points[out.count++] = from;
        if (fromIn != toIn) {
            float t = (limit - from[axis]) / (to[axis] - from[axis]);
            out.points[out.count++] = from + (to - from) * t;
        }
    }
    return out;
}

float polygonArea(const Polygon& p) {
    float twice = 0;
    for (int i = 0; i < p.count; ++i) {
        glm::vec2 u = p.points[i], v = p.points[(i + 1) % p.count];
        twice += u.x * v.y - v.x * u.y;
    }
    return 0.5f * std::abs(twice);
}

bool contains(glm::vec4 bounds, glm::vec2 p) {
    return p.x >= bounds.x && p.y >= bounds.y && p.x <= bounds.z && p.y <= bounds.w;
}

} // namespace

float clippedTriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 bounds) {
    if (bounds.z <= bounds.x || bounds.w <= bounds.y) return 0;
    Polygon p;
    p.points[0] = a, p.points[1] = b, p.points[2] = c;
    p.count = 3;
    if (contains(bounds, a) && contains(bounds, b) && contains(bounds, c)) return polygonArea(p);
    p = cut(p, 0, bounds.x, true);
    p = cut(p, 0, bounds.z, false);
    p = cut(p, 1, bounds.y, true);
    p = cut(p, 1, bounds.w, false);
    return p.count < 3 ? 0 : polygonArea(p);
}

glm::vec4 intersectBounds(glm::vec4 a, glm::vec4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

} // namespace engine
