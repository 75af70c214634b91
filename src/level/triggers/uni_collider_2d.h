/*
 * Turns contact callbacks into events that other objects can listen to. Each ContactListener
 * override raises the matching event at once, inside the callback, and nothing is stored between
 * calls, so listeners run in the order in which the contacts are reported.
 */
#pragma once
// Relays the collision callbacks of its object as scene events, unfiltered and also while disabled.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace zubo {

class UniCollider2D : public engine::Component, public engine::ContactListener {
public:
    using CollisionEvent = engine::Event<const engine::Collision&>;

    CollisionEvent m_onCollisionEnter;
    CollisionEvent m_onCollisionStay;
    CollisionEvent m_onCollisionExit;

    CollisionEvent& onCollisionEnter() { return m_onCollisionEnter; }
    CollisionEvent& onCollisionStay() { return m_onCollisionStay; }
    CollisionEvent& onCollisionExit() { return m_onCollisionExit; }

    // The event passes on the callback's own reference, so a listener that needs the collision
    // later has to copy what it wants from it.
    void collisionEnter(const engine::Collision& c) override { m_onCollisionEnter.raise(c); }
    void collisionStay(const engine::Collision& c) override { m_onCollisionStay.raise(c); }
    void collisionExit(const engine::Collision& c) override { m_onCollisionExit.raise(c); }
};

} // namespace zubo
