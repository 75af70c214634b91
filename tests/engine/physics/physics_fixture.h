#pragma once
// A world with physics, built in code, and helpers that make the small scenes the physics tests need.

#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

/// Writes every trigger and collision event it gets as "enter Other", "stay Other", "hit Other"...
class ContactLog : public Component, public ContactListener {
public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;
    std::function<void(Collider&)> onEnter;

    void triggerEnter(Collider& other) override {
        events.push_back("enter " + other.object().name());
        if (onEnter) onEnter(other);
    }
    void triggerStay(Collider& other) override { events.push_back("stay " + other.object().name()); }
    void triggerExit(Collider& other) override { events.push_back("exit " + other.object().name()); }
    void collisionEnter(const Collision& c) override {
        events.push_back("hit " + c.collider->object().name());
        collisions.push_back(c);
    }
    void collisionStay(const Collision& c) override {
        events.push_back("touch " + c.collider->object().name());
        collisions.push_back(c);
    }
    void collisionExit(const Collision& c) override {
        events.push_back("part " + c.collider->object().name());
    }

    /// The events since the last call.
    std::vector<std::string> take() { return std::exchange(events, {}); }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() {
        installPhysics(world);
        previousSink_ = log::setSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~PhysicsTest() override { log::setSink(previousSink_); }
    void TearDown() override {
        for (auto& e : errors)
            ADD_FAILURE() << "unexpected error: " << e;
    }

    Physics& physics() { return world.module<Physics>(); }

    /// Runs exactly `n` physics steps, one frame each.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.frame(Time::fixedStep);
    }

    /// A box collider on a new object; with a body of `kind` on the same object when given.
    Object& box(std::string name, glm::vec2 at, glm::vec2 size, std::optional<BodyKind> kind,
                bool trigger = false) {
        Object& o = world.create(std::move(name));
        o.transform().setPosition2D(at);
        if (kind) {
            auto& b = o.add<Body>();
            b.setKind(*kind);
            if (*kind == BodyKind::Dynamic) b.setGravityScale(0);
        }
        auto& c = o.add<BoxCollider>();
        c.isTrigger = trigger;
        c.setSize(size);
        return o;
    }

    static Body& bodyOf(Object& o) { return *o.component<Body>(); }
    static Collider& colliderOf(Object& o) { return *o.component<Collider>(); }
    static ContactLog& logOn(Object& o) {
        return o.component<ContactLog>() ? *o.component<ContactLog>() : o.add<ContactLog>();
    }

    World world;
    std::vector<std::string> errors;

private:
    log::Sink previousSink_;
};

} // namespace physics_test
