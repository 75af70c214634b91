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

/// Even-odd: a ray to the right from the point crosses the outline an odd number of times.
bool insidePaths(const std::vector<std::vector<glm::vec2>>& paths, glm::vec2 p) {
    bool inside = false;
    for (auto& path : paths)
        for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
            glm::vec2 a = path[i], b = path[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
                inside = !inside;
        }
    return inside;
}

} // namespace

float solidHeight(const std::vector<std::vector<glm::vec2>>& paths, float x0, float x1, float bottom,
                  float top) {
    // No edge may pass through the rectangle: the lowest point of each edge over [x0, x1] caps it. An edge
    // wholly beneath it does not matter; one that reaches up through its bottom leaves nothing.
    float solid = top;
    for (auto& path : paths)
        for (size_t i = 0; i < path.size(); ++i) {
            glm::vec2 a = path[i], b = path[(i + 1) % path.size()];
            if (std::max(a.x, b.x) < x0 || std::min(a.x, b.x) > x1) continue;
            float low = std::min(a.y, b.y), high = std::max(a.y, b.y);
            if (a.x != b.x) {
                auto at = [&](float x) {
                    return a.y + (b.y - a.y) * (std::clamp(x, x0, x1) - a.x) / (b.x - a.x);
                };
                float ya = at(a.x), yb = at(b.x);
                low = std::min(ya, yb);
                high = std::max(ya, yb);
            }
            if (high <= bottom) continue;
            solid = std::min(solid, std::max(low, bottom));
        }
    if (solid <= bottom) return bottom;
    // With no edge across it, the rectangle is wholly inside or wholly outside.
    return insidePaths(paths, {(x0 + x1) / 2, (bottom + solid) / 2}) ? solid : bottom;
}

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
