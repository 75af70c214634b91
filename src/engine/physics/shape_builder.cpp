/*
 * Turns boxes, circles, outlines and point chains into Box2D shapes, collected in polygons_,
 * circles_ and edges_. Points go through map_ before their size is judged, because what counts is
 * the shape Box2D will receive, and Box2D asserts on degenerate ones. Boxes and the convex pieces
 * of polygons share one path: map, weld, hull, check, add. Input that cannot be used is left out
 * and a reason put in problem_, while an empty outline or chain counts as not filled in yet and is
 * no problem. A polygon may leave a problem behind and still have added some of its pieces.
 */
#include "engine/physics/shape_builder.h"

#include "engine/physics/triangulator.h"

#include <box2d/b2_common.h>

#include <algorithm>

namespace engine {
namespace {

// Corners closer than this are one corner; Box2D itself merges at half of it and asserts when fewer than
// three remain.
constexpr float weldDistance = b2_linearSlop;
// Box2D asserts on a polygon of no area; slivers thinner than the slop are no use to the solver either.
constexpr float minimumArea = b2_linearSlop * b2_linearSlop;
// Units from the body's origin. Farther out a shape's inertia (which grows with the fourth power of its
// reach) overflows a float, and Box2D asserts on the mass it is given; no level comes near it.
constexpr float maximumReach = 1.0e5f;
constexpr const char* tooFar = "the shape reaches farther than 100000 units from its body";

bool finite(glm::vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}
float cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Keeps the first of each group of close points, comparing with every point kept so far, not just
// the previous one.
std::vector<glm::vec2> welded(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec2> out;
    for (glm::vec2 p : points) {
        bool unique = std::none_of(out.begin(), out.end(),
                                   [&](glm::vec2 q) { return glm::length(p - q) <= weldDistance; });
        if (unique) out.push_back(p);
    }
    return out;
}

/// Counter-clockwise hull without straight corners (monotone chain).
std::vector<glm::vec2> hull(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Also guards the second loop, where size() - 1 would wrap around on an empty list.
    if (points.size() < 3) return points;
    std::vector<glm::vec2> h(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // A cross product of zero or less means a right turn or a straight line, so the middle
        // point is no corner. The first pass builds the lower side from left to right.
        while (k >= 2 && cross(h[k - 2], h[k - 1], points[i]) <= 0)
            --k;
        h[k++] = points[i];
    }
    // The upper side comes back from right to left. `lower` keeps this pass from removing points
    // of the lower side, whose last point is where it starts.
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && cross(h[k - 2], h[k - 1], points[i - 1]) <= 0)
            --k;
        h[k++] = points[i - 1];
    }
    // The way back ends on the starting point again, so the last entry is cut. Points all on one
    // line leave just two corners, which addConvex rejects.
    h.resize(k - 1);
    return h;
}

// Shoelace sum, positive for counter-clockwise corners as hull gives them; a box of 2 by 1 sums to
// 4 and gives 2.
float area(const std::vector<glm::vec2>& poly) {
    float a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        glm::vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - p.y * q.x;
    }
    return a * 0.5f;
}

} // namespace

// Adds one convex polygon from unmapped points; callers must not map them first. The order of the
// points does not matter, as hull sorts them again, so a mapping that mirrors is fine too. On
// false nothing was added, and only the reach check names a problem; other reasons are left to the
// caller.
bool ShapeBuilder::addConvex(std::vector<glm::vec2> points, float radius) {
    for (glm::vec2& p : points) {
        p = map_(p);
        // Must come before the reach check: a length that is not a number compares false with the
        // limit and would pass it.
        if (!finite(p)) return false;
    }
    if (std::any_of(points.begin(), points.end(),
                    [](glm::vec2 p) { return glm::length(p) > maximumReach; })) {
        problem_ = tooFar;
        return false;
    }
    std::vector<glm::vec2> corners = hull(welded(points));
    // The upper limit also protects the fixed array below, which has room for just that many
    // corners.
    if (corners.size() < 3 || corners.size() > size_t(b2_maxPolygonVertices) || area(corners) <= minimumArea)
        return false;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < corners.size(); ++i)
        v[i].Set(corners[i].x, corners[i].y);
    b2PolygonShape shape;
    shape.Set(v, int32(corners.size()));
    shape.m_radius = radius;
    polygons_.push_back(shape);
    return true;
}

void ShapeBuilder::box(glm::vec2 center, glm::vec2 size, float edgeRadius) {
    glm::vec2 h = glm::abs(size) * 0.5f;
    // Negative edge radii count as zero. The rounding is added to Box2D's own skin and scaled like
    // the shape.
    float radius = b2_polygonRadius + std::max(edgeRadius, 0.0f) * map_.radiusScale();
    bool added =
        std::isfinite(radius) && addConvex({center + glm::vec2(-h.x, -h.y), center + glm::vec2(h.x, -h.y),
                                            center + glm::vec2(h.x, h.y), center + glm::vec2(-h.x, h.y)},
                                           radius);
    // A more exact reason, such as the reach, is kept.
    if (!added && problem_.empty()) problem_ = "the box has no area";
}

void ShapeBuilder::circle(glm::vec2 center, float radius) {
    b2CircleShape shape;
    glm::vec2 c = map_(center);
    float r = std::abs(radius) * map_.radiusScale();
    if (!finite(c) || !std::isfinite(r) || r < b2_linearSlop) {
        problem_ = "the circle has no radius";
        return;
    }
    // Measured to the far side of the circle: a centre 99999 away with radius 2 reaches 100001 and
    // is refused.
    if (glm::length(c) + r > maximumReach) {
        problem_ = tooFar;
        return;
    }
    shape.m_p.Set(c.x, c.y);
    shape.m_radius = r;
    circles_.push_back(shape);
}

// Splits the outlines into convex pieces small enough for Box2D and adds each by itself. The
// offset is applied before the mapping, which addConvex does later.
void ShapeBuilder::polygon(const std::vector<std::vector<glm::vec2>>& paths, glm::vec2 offset) {
    std::vector<std::vector<glm::vec2>> moved;
    moved.reserve(paths.size());
    for (auto& path : paths) {
        auto& out = moved.emplace_back();
        out.reserve(path.size());
        for (glm::vec2 p : path) {
            // One bad point gives up the whole polygon before any piece is made.
            if (!finite(p)) {
                problem_ = "the polygon has a point that is not a number";
                return;
            }
            out.push_back(p + offset);
        }
    }
    if (std::all_of(paths.begin(), paths.end(), [](auto& path) { return path.empty(); })) return; // none yet
    // Pieces too thin to use are skipped quietly; it becomes a problem only if not one piece was
    // added.
    size_t before = polygons_.size();
    for (auto& piece : convexPieces(moved, size_t(b2_maxPolygonVertices)))
        addConvex(std::move(piece), b2_polygonRadius);
    if (polygons_.size() == before && problem_.empty())
        problem_ = "the polygon has no area (fewer than three distinct points, or all on a line)";
}

void ShapeBuilder::edges(const std::vector<glm::vec2>& points, glm::vec2 offset, float edgeRadius) {
    if (points.empty()) return; // none yet
    // Each point is compared with the last one kept, not with all as in `welded`, so a chain may
    // return to its start and close. With a slop of 0.005, points at 0, 0.003 and 0.006 leave 0
    // and 0.006.
    std::vector<glm::vec2> chain;
    for (glm::vec2 p : points) {
        glm::vec2 q = map_(p + offset);
        if (!finite(q)) {
            problem_ = "the edge has a point that is not a number";
            return;
        }
        // Box2D wants each segment longer than the slop.
        if (chain.empty() || glm::length(q - chain.back()) > weldDistance) chain.push_back(q);
    }
    if (chain.size() < 2) {
        problem_ = "the edge needs two points apart";
        return;
    }
    float radius = b2_polygonRadius + std::max(edgeRadius, 0.0f) * map_.radiusScale();
    // Each neighbouring pair becomes its own two-sided edge, which collides from either side; four
    // points give three edges.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(chain[i].x, chain[i].y), b2Vec2(chain[i + 1].x, chain[i + 1].y));
        edge.m_radius = radius;
        edges_.push_back(edge);
    }
}

} // namespace engine
