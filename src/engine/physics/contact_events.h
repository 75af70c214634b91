#pragma once
// Trigger and collision events gathered during a step and delivered after it, never inside the solver:
// handlers create, destroy, disable and teleport bodies. An event whose collider (or the other one) was
// destroyed, disabled or deactivated before its turn is dropped.

#include "engine/base/ref.h"
#include "engine/physics/collider.h"

#include <vector>

namespace engine {

enum class ContactKind {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit
};

class EventQueue {
public:
    /// Both sides of a trigger pair.
    void trigger(ContactKind kind, Collider& a, Collider& b);
    /// Both sides of a collision; `points` have normals from a toward b, velocities are the bodies'.
    void collision(ContactKind kind, Collider& a, Collider& b, const std::vector<ContactPoint>& points,
                   glm::vec2 velocityA, glm::vec2 velocityB);
    void deliver();

    /// Calls the listeners of `self`'s side at once: the components of its object and of its body's object.
    /// With `whileActive`, stops as soon as either collider is no longer active and enabled.
    static void dispatch(ContactKind kind, Collider& self, Collider& other, const Collision* collision,
                         bool whileActive);

private:
    struct Pending {
        ContactKind kind;
        Ref<Collider> self, other;
        glm::vec2 relativeVelocity{0};
        std::vector<ContactPoint> contacts;
    };
    std::vector<Pending> pending_, delivering_;
};

} // namespace engine
