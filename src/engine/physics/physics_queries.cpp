// The module's queries. They see triggers, report a collider that contains the origin at distance 0 (Box2D's
// own ray cast skips those), and take a ray with no direction for a point query.

#include "engine/physics/box2d_queries.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_impl.h"
#include "engine/scene/object.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace engine {
namespace {

// Box2D needs an end point: an endless ray stops this far away.
constexpr float longestRay = 1e4f;
// Half the side of the box searched around a point.
constexpr float pointSlack = 1e-4f;

// What a query lets through: a layer in the mask and a depth between the two bounds, both
// included. With the default infinite bounds the z coordinate is not read at all.
struct Filter {
    LayerMask mask;
    float minDepth = -INFINITY, maxDepth = INFINITY;
    bool accepts(const Collider& c) const {
        if (!mask.contains(c.object().layer())) return false;
        if (minDepth == -INFINITY && maxDepth == INFINITY) return true;
        float z = c.transform().position().z;
        return z >= minDepth && z <= maxDepth;
    }
};

// The corners may come in either order, so a cast toward the left or down still gives a valid box:
// from (0, 0) to (-10, 0) with margin 0.5 it spans (-10.5, -0.5) to (0.5, 0.5).
b2AABB boxAround(glm::vec2 a, glm::vec2 b, float margin) {
    b2AABB box;
    box.lowerBound = toB2(glm::min(a, b) - margin);
    box.upperBound = toB2(glm::max(a, b) + margin);
    return box;
}

// Infinity becomes the longest ray, since an infinite end point would spoil Box2D's arithmetic.
// Callers have already turned away distances that are zero, negative or not a number.
float rayLength(float distance) {
    return std::isfinite(distance) ? std::min(distance, longestRay) : longestRay;
}

/// Colliders containing `point`, each once, in Box2D's order.
template <class F> void collidersAt(const b2World& world, glm::vec2 point, const Filter& filter, F visit) {
    std::vector<Collider*> seen;
    // The box only finds candidates by their bounds; TestPoint then decides. Returning true goes
    // on to the next fixture and false ends the search, so `visit` chooses between the first
    // collider and all of them.
    queryBox(world, boxAround(point, point, pointSlack), [&](b2Fixture* f) {
        Collider* c = colliderOf(f);
        if (std::find(seen.begin(), seen.end(), c) != seen.end() || !filter.accepts(*c)) return true;
        if (!f->TestPoint(toB2(point))) return true;
        // Noted only once a fixture really contains the point, so a collider of several fixtures
        // gets each of them tested until one does.
        seen.push_back(c);
        return visit(c);
    });
}

/// Colliders overlapping `shape` placed at `where`, each once.
std::vector<Collider*> collidersTouching(const b2World& world, const b2Shape& shape, const b2Transform& where,
                                         LayerMask mask, bool firstOnly) {
    std::vector<Collider*> out;
    b2AABB box;
    shape.ComputeAABB(&box, where, 0);
    Filter filter{mask};
    // The bounds give candidates and b2TestOverlap the exact answer. With firstOnly the search
    // ends at the first overlap in Box2D's order, which need not be the nearest.
    queryBox(world, box, [&](b2Fixture* f) {
        Collider* c = colliderOf(f);
        if (std::find(out.begin(), out.end(), c) != out.end() || !filter.accepts(*c)) return true;
        if (!b2TestOverlap(&shape, 0, f->GetShape(), 0, where, f->GetBody()->GetTransform())) return true;
        out.push_back(c);
        return !firstOnly;
    });
    return out;
}

/// Keeps the nearest hit of each collider, sorted nearest first.
void keepNearestEach(std::vector<RaycastHit>& hits) {
    // After sorting, the first hit met for a collider is its nearest, and later ones are dropped:
    // A at 5, B at 3 and A at 2 become A at 2, B at 3. The stable sort leaves equal distances,
    // such as several hits at 0, in the order they were found.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    std::vector<RaycastHit> out;
    for (auto& h : hits)
        if (std::none_of(out.begin(), out.end(), [&](auto& o) { return o.collider == h.collider; }))
            out.push_back(h);
    hits = std::move(out);
}

// With no surface crossed, the hit lies at the origin and its normal points back along the ray; a
// ray without direction gets a zero normal.
RaycastHit insideHit(Collider* c, glm::vec2 origin, glm::vec2 direction) {
    return {c, origin, -direction, 0, 0};
}

} // namespace

// Asks first for a collider around the origin, which beats anything farther along, and casts the
// ray only if there is none.
RaycastHit Physics::raycast(glm::vec2 origin, glm::vec2 direction, float distance, LayerMask mask,
                            float minDepth, float maxDepth) const {
    const Filter filter{mask, minDepth, maxDepth};
    // Normalizing a zero vector would divide by zero, so it stays zero and later marks a pure
    // point query.
    glm::vec2 dir = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec2(0);
    RaycastHit best;
    collidersAt(impl_->b2, origin, filter, [&](Collider* c) {
        best = insideHit(c, origin, dir);
        return false;
    });
    // Written as !(distance > 0) so that a distance that is not a number stops here too. The point
    // query above has already run, whatever the distance.
    if (best || dir == glm::vec2(0) || !(distance > 0)) return best;
    float length = rayLength(distance);
    queryRay(impl_->b2, toB2(origin), toB2(origin + dir * length),
             [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
                 Collider* c = colliderOf(f);
                 // By Box2D's ray callback convention, -1 passes over this fixture and leaves the
                 // ray as long as it was.
                 if (!filter.accepts(*c)) return -1.0f;
                 // The callback's fraction is of the ray actually cast, the hit's is of the
                 // distance asked for. With distance 20000 the ray is 10000 long, so a hit halfway
                 // has distance 5000 and fraction 0.25.
                 best = {c, toGlm(point), toGlm(normal), fraction * length, fraction * length / distance};
                 // Cuts the ray at this hit, so that whatever is reported later is nearer and may
                 // replace `best` without a comparison.
                 return fraction;
             });
    return best;
}

size_t Physics::raycastAll(glm::vec2 origin, glm::vec2 direction, float distance, std::span<RaycastHit> out,
                           LayerMask mask) const {
    const Filter filter{mask};
    glm::vec2 dir = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec2(0);
    std::vector<RaycastHit> hits;
    // Colliders around the origin go in at distance 0. If the ray then meets another fixture of
    // the same collider, keepNearestEach drops that farther hit.
    collidersAt(impl_->b2, origin, filter, [&](Collider* c) {
        hits.push_back(insideHit(c, origin, dir));
        return true;
    });
    if (dir != glm::vec2(0) && distance > 0) {
        float length = rayLength(distance);
        queryRay(impl_->b2, toB2(origin), toB2(origin + dir * length),
                 [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
                     Collider* c = colliderOf(f);
                     if (!filter.accepts(*c)) return -1.0f;
                     hits.push_back(
                         {c, toGlm(point), toGlm(normal), fraction * length, fraction * length / distance});
                     // Keeps the full ray, as farther hits are wanted too.
                     return 1.0f;
                 });
    }
    keepNearestEach(hits);
    // Cut to the size of `out` only after sorting, so a short span receives the nearest hits
    // rather than the first ones found.
    size_t n = std::min(hits.size(), out.size());
    std::copy_n(hits.begin(), n, out.begin());
    return n;
}

std::vector<RaycastHit> Physics::circleCastAll(glm::vec2 origin, float radius, glm::vec2 direction,
                                               float distance, LayerMask mask) const {
    const Filter filter{mask};
    glm::vec2 dir = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec2(0);
    // Zero length means the circle stays where it is, and only overlaps at the start are reported.
    float length = dir == glm::vec2(0) || !(distance > 0) ? 0 : rayLength(distance);
    b2CircleShape circle;
    // A zero or negative radius is raised to the slop, which leaves a tiny circle rather than an
    // invalid shape.
    circle.m_radius = std::max(radius, b2_linearSlop);
    b2Transform start(toB2(origin), b2Rot(0));
    std::vector<RaycastHit> hits;
    // The box covers the whole sweep. On a slanted cast it also takes in fixtures the circle never
    // meets, which the shape cast below rejects. A collider may be visited once for each fixture;
    // keepNearestEach merges its hits at the end.
    queryBox(impl_->b2, boxAround(origin, origin + dir * length, circle.m_radius), [&](b2Fixture* f) {
        Collider* c = colliderOf(f);
        if (!filter.accepts(*c)) return true;
        const b2Transform& xf = f->GetBody()->GetTransform();
        // Overlap at the start is settled before the cast, because b2ShapeCast is meant for shapes
        // that begin apart. The hit's point is then the circle's centre, not a point of contact.
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, start, xf)) {
            hits.push_back(insideHit(c, origin, dir));
            return true;
        }
        if (length == 0) return true;
        b2ShapeCastInput input;
        input.proxyA.Set(f->GetShape(), 0);
        input.proxyB.Set(&circle, 0);
        input.transformA = xf;
        input.transformB = start;
        // Only the circle moves, so lambda is the part of `length` it covers before touching.
        input.translationB = toB2(dir * length);
        b2ShapeCastOutput output;
        if (!b2ShapeCast(&output, &input)) return true;
        glm::vec2 normal = toGlm(output.normal);
        if (glm::dot(normal, dir) > 0) normal = -normal; // facing back along the cast
        hits.push_back(
            {c, toGlm(output.point), normal, output.lambda * length, output.lambda * length / distance});
        return true;
    });
    keepNearestEach(hits);
    return hits;
}

Collider* Physics::overlapPoint(glm::vec2 point, LayerMask mask, float minDepth, float maxDepth) const {
    Collider* found = nullptr;
    collidersAt(impl_->b2, point, Filter{mask, minDepth, maxDepth}, [&](Collider* c) {
        found = c;
        return false;
    });
    return found;
}

std::vector<Collider*> Physics::overlapPointAll(glm::vec2 point, LayerMask mask) const {
    std::vector<Collider*> out;
    collidersAt(impl_->b2, point, Filter{mask}, [&](Collider* c) {
        out.push_back(c);
        return true;
    });
    return out;
}

// Gives one overlapping collider, the first that Box2D's search comes to, or null; it is not
// chosen by distance.
Collider* Physics::overlapCircle(glm::vec2 center, float radius, LayerMask mask) const {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_linearSlop);
    auto found = collidersTouching(impl_->b2, circle, b2Transform(toB2(center), b2Rot(0)), mask, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> Physics::overlapCircleAll(glm::vec2 center, float radius, LayerMask mask) const {
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_linearSlop);
    return collidersTouching(impl_->b2, circle, b2Transform(toB2(center), b2Rot(0)), mask, false);
}

std::vector<Collider*> Physics::overlapArea(glm::vec2 a, glm::vec2 b, LayerMask mask) const {
    // `a` and `b` are opposite corners in any order: (4, 1) and (0, 3) give half sizes (2, 1)
    // around (2, 2). Corners that share an x or y still leave a box as thin as the slop, since a
    // polygon needs some area.
    glm::vec2 half = glm::max(glm::abs(b - a) * 0.5f, glm::vec2(b2_linearSlop));
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    // Drops the skin Box2D puts around polygons, so the searched area ends at the given corners.
    box.m_radius = 0;
    return collidersTouching(impl_->b2, box, b2Transform(toB2((a + b) * 0.5f), b2Rot(0)), mask, false);
}

} // namespace engine
