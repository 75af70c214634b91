/*
 * Keeps a list of collider pairs that may overlap and turns changes in their contact into enter,
 * stay and exit events. Each update first adds pairs found around colliders that moved, then tests
 * every pair exactly and drops those that have come apart. A pair remembers whether it touched
 * last time, and that memory decides which event is sent. Pairs hold plain collider pointers, so
 * forget has to run before a collider goes away.
 */
#include "engine/physics/box2d_queries.h"
#include "engine/physics/physics_impl.h"

namespace engine {
namespace {

/// Fixtures of bodies that are not simulated have no place in the broadphase and overlap nothing.
bool present(const b2Fixture* f) {
    return f->GetBody()->IsEnabled();
}

// Coarse test that decides whether a pair is worth keeping. Child 0 is enough for polygon, circle
// and edge shapes, which have one child each.
bool boxesOverlap(const Collider& a, const Collider& b) {
    for (b2Fixture* fa : a.impl()->fixtures)
        for (b2Fixture* fb : b.impl()->fixtures)
            if (present(fa) && present(fb) && b2TestOverlap(fa->GetAABB(0), fb->GetAABB(0))) return true;
    return false;
}

bool shapesOverlap(const Collider& a, const Collider& b) {
    for (b2Fixture* fa : a.impl()->fixtures) {
        // Box2D removes a disabled body's proxies, so its fixtures have no box to ask for; this
        // check must come before GetAABB.
        if (!present(fa)) continue;
        for (b2Fixture* fb : b.impl()->fixtures) {
            if (!present(fb) || !b2TestOverlap(fa->GetAABB(0), fb->GetAABB(0))) continue;
            if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, fa->GetBody()->GetTransform(),
                              fb->GetBody()->GetTransform()))
                return true;
        }
    }
    return false;
}

} // namespace

void TriggerOverlaps::discover(Physics::Impl& physics) {
    // Overlaps begin only where something moved, appeared or changed shape; look around those alone.
    for (Collider* c : physics.moved) {
        auto& ci = *c->impl();
        ci.moved = false;
        for (b2Fixture* f : ci.fixtures) {
            if (!present(f)) continue;
            queryBox(physics.b2, f->GetAABB(0), [&](b2Fixture* g) {
                Collider* other = colliderOf(g);
                if (other == c || g->GetBody() == f->GetBody()) return true; // one body's parts never meet
                if (!ci.trigger && !other->impl()->trigger) return true;
                bool first = ci.serial < other->impl()->serial;
                // The collider with the lower serial is stored first, whichever of the two moved.
                // An existing pair is left as it is, so its touching state survives being found
                // again.
                pairs_.try_emplace(SerialPair::of(*c, *other), Pair{first ? c : other, first ? other : c});
                return true;
            });
        }
    }
    physics.moved.clear();
}

void TriggerOverlaps::update(Physics::Impl& physics, EventQueue& events) {
    discover(physics);
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        auto& ai = *p.a->impl();
        auto& bi = *p.b->impl();
        // A collider disabled since the last step ends its pairs without a word, unless it is back.
        if (!ai.physics || !bi.physics) {
            it = pairs_.erase(it);
            continue;
        }
        // Read anew on each update, since a collider can stop being a trigger while the pair
        // exists; a touching pair then gets its exit.
        bool isTriggerPair = ai.trigger || bi.trigger;
        bool touching = isTriggerPair && physics.pairCollides(*p.a, *p.b) && shapesOverlap(*p.a, *p.b);
        if (touching)
            events.trigger(p.touching ? ContactKind::TriggerStay : ContactKind::TriggerEnter, *p.a, *p.b);
        else if (p.touching && !p.suspended)
            events.trigger(ContactKind::TriggerExit, *p.a, *p.b);
        p.touching = touching;
        p.suspended = false;
        // A trigger pair whose boxes still meet stays listed even when it does not touch. If
        // pairCollides changes its answer while neither collider moves, discover would not find
        // the pair again.
        if (!touching && (!isTriggerPair || !boxesOverlap(*p.a, *p.b)))
            it = pairs_.erase(it);
        else
            ++it;
    }
}

// Silences the exit for the next update only. The touching state is kept, so a pair that still
// overlaps then continues with a stay instead of a second enter.
void TriggerOverlaps::suspend(const Collider& c) {
    for (auto& [key, p] : pairs_)
        if (p.a == &c || p.b == &c) p.suspended = true;
}

void TriggerOverlaps::forget(const Collider& c) {
    std::erase_if(pairs_, [&](auto& entry) { return entry.second.a == &c || entry.second.b == &c; });
}

void TriggerOverlaps::sendExit(Collider& a, Collider& b) {
    // Clearing the state before the handlers run keeps the next update from sending the exit
    // twice; if the two still overlap then, it sends a new enter. The iterator is not used after
    // dispatch, where handlers may change the pairs.
    if (a.impl() && b.impl() && a.impl()->serial && b.impl()->serial)
        if (auto it = pairs_.find(SerialPair::of(a, b)); it != pairs_.end()) it->second.touching = false;
    EventQueue::dispatch(ContactKind::TriggerExit, a, b, nullptr, false);
    EventQueue::dispatch(ContactKind::TriggerExit, b, a, nullptr, false);
}

} // namespace engine
