/*
 * Queues trigger and collision events as mirrored pairs, one entry per side, and hands them to
 * listeners later in order of arrival. deliver() swaps the queue into a second vector and walks
 * it, passing each surviving entry to dispatch(), which finds the ContactListener components and
 * routes the kind through call(). Colliders are held by Ref, so an entry whose collider is gone by
 * then can be recognised and skipped.
 */
#include "engine/physics/contact_events.h"

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Relies on the enum listing the trigger kinds before CollisionEnter; a trigger kind added after
// it would be delivered with a Collision.
bool isCollision(ContactKind k) {
    return k >= ContactKind::CollisionEnter;
}

bool bothActive(const Collider& a, const Collider& b) {
    return a.activeAndEnabled() && b.activeAndEnabled();
}

// Collision kinds dereference `collision`, so callers must pass a non-null one for them; trigger
// kinds ignore it.
void call(ContactListener& l, ContactKind kind, Collider& other, const Collision* collision) {
    switch (kind) {
    case ContactKind::TriggerEnter:
        return l.triggerEnter(other);
    case ContactKind::TriggerStay:
        return l.triggerStay(other);
    case ContactKind::TriggerExit:
        return l.triggerExit(other);
    case ContactKind::CollisionEnter:
        return l.collisionEnter(*collision);
    case ContactKind::CollisionStay:
        return l.collisionStay(*collision);
    case ContactKind::CollisionExit:
        return l.collisionExit(*collision);
    }
}

} // namespace

void EventQueue::trigger(ContactKind kind, Collider& a, Collider& b) {
    pending_.push_back({kind, Ref<Collider>(a), Ref<Collider>(b), {}, {}});
    pending_.push_back({kind, Ref<Collider>(b), Ref<Collider>(a), {}, {}});
}

void EventQueue::collision(ContactKind kind, Collider& a, Collider& b,
                           const std::vector<ContactPoint>& points, glm::vec2 velocityA,
                           glm::vec2 velocityB) {
    // Each side sees normals pointing from the other collider toward itself.
    Pending forA{kind, Ref<Collider>(a), Ref<Collider>(b), velocityB - velocityA, points};
    for (auto& p : forA.contacts)
        p.normal = -p.normal;
    pending_.push_back(std::move(forA));
    pending_.push_back({kind, Ref<Collider>(b), Ref<Collider>(a), velocityA - velocityB, points});
}

void EventQueue::deliver() {
    // Handlers may cause new events while the loop runs; those land in pending_ and wait for the
    // next deliver() instead of growing the vector being walked.
    delivering_.swap(pending_);
    for (auto& e : delivering_) {
        Collider* self = e.self.get();
        Collider* other = e.other.get();
        if (!self || !other || !bothActive(*self, *other)) continue;
        if (isCollision(e.kind)) {
            Collision c{other, self, other->body(), e.relativeVelocity, std::move(e.contacts)};
            dispatch(e.kind, *self, *other, &c, true);
        } else {
            dispatch(e.kind, *self, *other, nullptr, true);
        }
    }
    delivering_.clear();
}

void EventQueue::dispatch(ContactKind kind, Collider& self, Collider& other, const Collision* collision,
                          bool whileActive) {
    Object* own = &self.object();
    Body* body = self.body();
    // Null when the body sits on the collider's own object, so that its listeners are not called
    // twice.
    Object* bodyObject = body && &body->object() != own ? &body->object() : nullptr;
    for (Object* target : {own, bodyObject}) {
        if (!target) continue;
        // By index: a handler may add components to the object.
        for (size_t i = 0; i < target->allComponents().size(); ++i) {
            Component* c = target->allComponents()[i].get();
            auto* listener = c->alive() ? dynamic_cast<ContactListener*>(c) : nullptr;
            if (!listener) continue;
            // Checked again before each call, because the previous handler may have destroyed or
            // disabled either collider.
            if (!self.alive() || !other.alive() || (whileActive && !bothActive(self, other))) return;
            try {
                call(*listener, kind, other, collision);
            } catch (const std::exception& e) {
                log::error("{}: {}", c->describe(), e.what());
            }
        }
    }
}

} // namespace engine
