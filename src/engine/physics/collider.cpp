/*
 * Answers bounds and point queries for colliders and ties their lifetime to the physics module.
 * Each collider type describes its shape, in its own local frame, to a ShapeSink; the two sinks
 * here turn that description into a world box or an inside test, using the frame that worldMap
 * finds. Queries therefore work from the current fields, while Box2D's fixtures change only when
 * they are built again, as rebuild does for a registered collider.
 */
#include "engine/physics/collider.h"

#include "engine/base/mathf.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/shape_sink.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The world box of a described shape.
struct BoundsSink final : ShapeSink {
    Affine2 map;
    // False until the first point arrives, so that the default box at the origin never gets merged
    // into the result.
    bool any = false;
    Bounds2 bounds;
    explicit BoundsSink(const Affine2& toWorld) : map(toWorld) {}

    void add(glm::vec2 worldPoint, float margin) {
        glm::vec2 lo = worldPoint - margin, hi = worldPoint + margin;
        bounds.min = any ? glm::min(bounds.min, lo) : lo;
        bounds.max = any ? glm::max(bounds.max, hi) : hi;
        any = true;
    }
    // Corners are mapped one by one, so rotation widens the box: a 1 x 1 box turned by 45 degrees
    // spans about 1.41. The margin grows with the larger axis; an edgeRadius of 0.1 under scale
    // (3, 1) adds 0.3 on every side.
    void box(glm::vec2 center, glm::vec2 size, float edgeRadius) override {
        glm::vec2 h = glm::abs(size) * 0.5f;
        float margin = std::max(edgeRadius, 0.0f) * map.radiusScale();
        for (glm::vec2 corner :
             {glm::vec2(-h.x, -h.y), glm::vec2(h.x, -h.y), glm::vec2(h.x, h.y), glm::vec2(-h.x, h.y)})
            add(map(center + corner), margin);
    }
    void circle(glm::vec2 center, float radius) override {
        add(map(center), std::abs(radius) * map.radiusScale());
    }
    void polygon(const std::vector<std::vector<glm::vec2>>& paths, glm::vec2 offset) override {
        for (auto& path : paths)
            for (glm::vec2 p : path)
                add(map(p + offset), 0);
    }
    void edges(const std::vector<glm::vec2>& points, glm::vec2 offset, float edgeRadius) override {
        for (glm::vec2 p : points)
            add(map(p + offset), std::max(edgeRadius, 0.0f) * map.radiusScale());
    }
};

float distanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    // Clamping keeps the nearest point on the segment: for a = (0, 0), b = (4, 0), p = (6, 0), t
    // drops from 1.5 to 1 and the distance is 2. A segment of zero length takes t = 0, which
    // avoids dividing by zero and measures to a.
    float t = glm::dot(ab, ab) > 0 ? mathf::clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab)) : 0.0f;
    return glm::length(p - (a + ab * t));
}

/// Whether a world point lies inside a described shape; polygons by the authored paths, even-odd.
struct PointSink final : ShapeSink {
    Affine2 map;
    // The point in both frames: circles are tested in the world, the other shapes in the local
    // frame.
    glm::vec2 world, local;
    bool inside = false;
    PointSink(const Affine2& toWorld, const Affine2& toLocal, glm::vec2 p)
        : map(toWorld), world(p), local(toLocal(p)) {}

    void box(glm::vec2 center, glm::vec2 size, float edgeRadius) override {
        // How far the point lies beyond the faces on each axis, negative within them. For size (2,
        // 2) and a point at (1.3, 1.4) from the center, d is (0.3, 0.4) and its length 0.5, so an
        // edgeRadius of 0.6 contains it.
        glm::vec2 d = glm::abs(local - center) - glm::abs(size) * 0.5f;
        inside =
            std::max(d.x, d.y) <= 0 || glm::length(glm::max(d, glm::vec2(0))) <= std::max(edgeRadius, 0.0f);
    }
    void circle(glm::vec2 center, float radius) override {
        // Tested in the world because a circle stays round under uneven scale, its radius
        // following the larger axis; a local test would make it an ellipse.
        inside = glm::length(world - map(center)) <= std::abs(radius) * map.radiusScale();
    }
    void polygon(const std::vector<std::vector<glm::vec2>>& paths, glm::vec2 offset) override {
        glm::vec2 p = local - offset;
        // Shared by all paths, so a point within both an outer path and a hole flips twice and
        // ends up outside.
        bool odd = false;
        for (auto& path : paths)
            for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
                glm::vec2 a = path[i], b = path[j];
                // Counts edges crossed by a ray towards +x. The first test is true only when the
                // ends differ in height, so the division never sees zero, and a vertex shared by
                // two edges is not counted twice. In a square from (0, 0) to (4, 4), point (1, 2)
                // crosses only the right edge and is inside.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    odd = !odd;
            }
        inside = odd;
    }
    void edges(const std::vector<glm::vec2>& points, glm::vec2 offset, float edgeRadius) override {
        // Writing i + 1 < size keeps an empty list from wrapping around; fewer than two points
        // contain nothing.
        for (size_t i = 0; i + 1 < points.size() && !inside; ++i)
            inside = distanceToSegment(local, points[i] + offset, points[i + 1] + offset) <= edgeRadius;
    }
};

/// The collider's frame in the world: from its Box2D body while it has one (so it agrees with physics even
/// while drawn between steps), from its transform otherwise.
Affine2 worldMap(const Collider& c) {
    const Collider::Impl* ci = c.impl();
    if (ci && !ci->fixtures.empty()) {
        const b2Transform& xf = ci->fixtures.front()->GetBody()->GetTransform();
        // Applied right to left: the collider's frame into the body's, then the body's into the
        // world.
        return Affine2::rigid(toGlm(xf.p), xf.q.GetAngle()) * ci->relative;
    }
    return Affine2::of(c.transform().localToWorld());
}

} // namespace

ENGINE_TYPE(Collider, engine::Component) {
    type.field("isTrigger", &Collider::isTrigger);
    type.field("friction", &Collider::friction);
    type.field("bounciness", &Collider::bounciness);
    type.field("density", &Collider::density);
    type.field("offset", &Collider::offset);
    type.operation("rebuild", &Collider::rebuild);
}

ENGINE_TYPE(BoxCollider, engine::Collider) {
    type.field("size", &BoxCollider::size);
    type.field("edgeRadius", &BoxCollider::edgeRadius);
}

ENGINE_TYPE(CircleCollider, engine::Collider) {
    type.field("radius", &CircleCollider::radius);
}

ENGINE_TYPE(PolygonCollider, engine::Collider) {
    type.field("paths", &PolygonCollider::paths);
    // Writing this goes through setPoints, so it replaces all paths by one and rebuilds, unlike a
    // write to the plain field above.
    type.property("points", &PolygonCollider::points, &PolygonCollider::setPoints);
}

ENGINE_TYPE(EdgeCollider, engine::Collider) {
    type.field("points", &EdgeCollider::points);
    type.field("edgeRadius", &EdgeCollider::edgeRadius);
}

// The derived part is already gone here, so nothing called from this point may use describeShape.
// A collider that is not registered may still have an ignoreOwner, which then drops its ignores.
Collider::~Collider() {
    if (!impl_) return;
    if (impl_->physics)
        impl_->physics->forgetCollider(*this);
    else if (impl_->ignoreOwner)
        impl_->ignoreOwner->dropIgnores(*this);
}

void Collider::wake() {}

void Collider::enable() {
    world().module<Physics>().impl().addCollider(*this);
}

void Collider::disable() {
    if (impl_ && impl_->physics) impl_->physics->removeCollider(*this);
}

void Collider::destroy() {
    // Uses findModule, which may give null, so destroying a collider that is not registered does
    // not depend on the module being there.
    if (impl_ && impl_->physics)
        impl_->physics->forgetCollider(*this);
    else if (Physics* p = world().findModule<Physics>())
        p->impl().forgetCollider(*this);
}

// A registered collider returns the body held in its impl; otherwise the body is looked up on each
// call. Null means there is none.
Body* Collider::body() const {
    if (impl_ && impl_->physics) return impl_->body;
    return Physics::Impl::bodyFor(*this);
}

Bounds2 Collider::bounds() const {
    BoundsSink sink(worldMap(*this));
    describeShape(sink);
    // A shape without points, such as a polygon with no paths, gives a box of zero size at the
    // object's position.
    if (!sink.any) return {transform().position2D(), transform().position2D()};
    return sink.bounds;
}

bool Collider::overlapPoint(glm::vec2 world) const {
    Affine2 toWorld = worldMap(*this);
    auto toLocal = toWorld.inverse();
    // A scale of zero on an axis flattens the shape and leaves no inverse, so it contains no
    // point.
    if (!toLocal) return false;
    PointSink sink(toWorld, *toLocal, world);
    describeShape(sink);
    return sink.inside;
}

void Collider::rebuild() {
    // Does nothing while the collider is not registered; the changed fields simply stay set.
    if (impl_ && impl_->physics) impl_->physics->buildFixtures(*this);
}

void BoxCollider::describeShape(ShapeSink& sink) const {
    sink.box(offset, size, edgeRadius);
}

void CircleCollider::describeShape(ShapeSink& sink) const {
    sink.circle(offset, radius);
}

const std::vector<glm::vec2>& PolygonCollider::points() const {
    // Static, so the reference returned for a polygon without paths stays valid.
    static const std::vector<glm::vec2> none;
    return paths.empty() ? none : paths.front();
}

void PolygonCollider::setPoints(std::vector<glm::vec2> p) {
    paths.assign(1, std::move(p));
    rebuild();
}

void PolygonCollider::setPath(size_t index, std::vector<glm::vec2> p) {
    // Fills any gap with empty paths: index 2 on a polygon without paths makes three, the first
    // two empty.
    if (paths.size() <= index) paths.resize(index + 1);
    paths[index] = std::move(p);
    rebuild();
}

void PolygonCollider::setPaths(std::vector<std::vector<glm::vec2>> p) {
    paths = std::move(p);
    rebuild();
}

void PolygonCollider::describeShape(ShapeSink& sink) const {
    sink.polygon(paths, offset);
}

void EdgeCollider::describeShape(ShapeSink& sink) const {
    sink.edges(points, offset, edgeRadius);
}

} // namespace engine
