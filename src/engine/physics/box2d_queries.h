#pragma once
// Box2D's callback-object queries taking lambdas.

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

namespace engine {

/// `visit(b2Fixture*)` for each fixture whose box overlaps `box`; it returns false to stop.
template <class F> void queryBox(const b2World& world, const b2AABB& box, F visit) {
    struct Callback final : b2QueryCallback {
        F& f;
        explicit Callback(F& fn) : f(fn) {}
        bool ReportFixture(b2Fixture* fixture) override { return f(fixture); }
    } callback(visit);
    world.QueryAABB(&callback, box);
}

/// `visit(fixture, point, normal, fraction)` for fixtures along the segment; it returns Box2D's clip value
/// (-1 skip, 0 stop, fraction clip, 1 go on).
template <class F> void queryRay(const b2World& world, b2Vec2 from, b2Vec2 to, F visit) {
    struct Callback final : b2RayCastCallback {
        F& f;
        explicit Callback(F& fn) : f(fn) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            return f(fixture, point, normal, fraction);
        }
    } callback(visit);
    world.RayCast(&callback, from, to);
}

} // namespace engine
