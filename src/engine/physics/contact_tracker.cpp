/*
 * Turns Box2D's contact list into enter, stay and exit events, at most one per collider pair and
 * step however many fixtures touch. update() first gathers touching contacts into records stamped
 * with the step number, then walks the records: a fresh stamp gives an enter or stay, an old one
 * an exit and removal. suspend() silences the exit of a disabled collider, while forget() drops
 * the records that hold a collider's raw pointer.
 */
#include "engine/physics/physics_impl.h"

namespace engine {
namespace {

glm::vec2 velocityOf(const Collider& c) {
    Body* b = c.impl()->body;
    return b && b->impl() ? b->impl()->stepVelocity : glm::vec2(0);
}

} // namespace

void ContactTracker::update(Physics::Impl& physics, EventQueue& events) {
    const uint64_t step = physics.stepCount;
    for (b2Contact* contact = physics.b2.GetContactList(); contact; contact = contact->GetNext()) {
        // Disabled contacts belong to ignored pairs: they count as apart.
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        Collider* ca = colliderOf(contact->GetFixtureA());
        Collider* cb = colliderOf(contact->GetFixtureB());
        if (ca == cb) continue;
        // The lower serial becomes a, so a pair finds the same record whichever order Box2D
        // reports its fixtures in.
        if (ca->impl()->serial > cb->impl()->serial) std::swap(ca, cb);
        Record& r = records_.try_emplace(SerialPair::of(*ca, *cb), Record{ca, cb}).first->second;
        // The first contact of a pair in this step drops the old points; further contacts of the
        // same pair append to them.
        if (r.seen != step) {
            r.seen = step;
            r.points.clear();
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        glm::vec2 normal = toGlm(manifold.normal);
        // Box2D's normal runs from fixture A to fixture B; the record wants it from r.a to r.b.
        if (colliderOf(contact->GetFixtureA()) != r.a) normal = -normal;
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            r.points.push_back({toGlm(manifold.points[i]), normal});
    }
    for (auto it = records_.begin(); it != records_.end();) {
        Record& r = it->second;
        bool present = r.a->impl()->physics && r.b->impl()->physics;
        if (present && r.seen == step) {
            events.collision(r.entered ? ContactKind::CollisionStay : ContactKind::CollisionEnter, *r.a, *r.b,
                             r.points, velocityOf(*r.a), velocityOf(*r.b));
            r.entered = true;
            r.suspended = false;
            ++it;
            continue;
        }
        // Apart: an exit, unless one of them was disabled in between.
        if (present && r.entered && !r.suspended)
            events.collision(ContactKind::CollisionExit, *r.a, *r.b, r.points, velocityOf(*r.a),
                             velocityOf(*r.b));
        it = records_.erase(it);
    }
}

void ContactTracker::suspend(const Collider& c) {
    for (auto& [key, r] : records_)
        if (r.a == &c || r.b == &c) r.suspended = true;
}

void ContactTracker::forget(const Collider& c) {
    std::erase_if(records_, [&](auto& entry) { return entry.second.a == &c || entry.second.b == &c; });
}

} // namespace engine
