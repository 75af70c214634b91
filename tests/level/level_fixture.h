#pragma once
// A world with physics for the level objects, scenes from inline JSON, and a probe that writes down every
// call a scene binds to it. A test fails on any logged error it did not expect.

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace level_test {

/// Bound in scenes: "Probe.Hit" with a fixed text, "Probe.Saw" with the collider an event carries.
class Probe : public engine::Component {
public:
    std::vector<std::string> calls;
    void Hit(std::string what) { calls.push_back(what); }
    void Saw(engine::Collider* c) {
        calls.push_back("saw " + (c ? c->object().name() : std::string("none")));
    }
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

class LevelTest : public ::testing::Test {
protected:
    LevelTest() {
        engine::installPhysics(world);
        previousSink_ = engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    ~LevelTest() override {
        engine::log::setSink(previousSink_);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    /// Loads the objects (the inside of a scene's "objects" list) next to a probe named "Probe".
    void load(const std::string& objects) {
        world.loadSceneFromText("level", R"({"objects": [{"name": "Probe", "components": {"Probe": {}}}, )" +
                                             objects + "]}");
        probe = world.findObject("Probe")->component<Probe>();
    }
    /// A root by name, or an object below one: "Root/Child".
    engine::Object& find(const char* path) {
        std::string_view p = path;
        size_t slash = p.find('/');
        engine::Object* o = world.findObject(std::string(p.substr(0, slash)));
        if (o && slash != std::string_view::npos) o = o->find(p.substr(slash + 1));
        if (!o) throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    /// Unloads the scenes loaded so far, so that the next `load` stands alone.
    void unloadAll() {
        for (engine::Scene* s : world.scenes())
            if (s != &world.persistentScene()) world.unloadSceneAsync(*s);
        world.frame(1.0 / 60);
    }
    engine::Body& body(const char* path) { return *find(path).component<engine::Body>(); }
    /// Runs whole fixed steps: frames of exactly one step each.
    void steps(int n = 1) {
        for (int i = 0; i < n; ++i) {
            static_cast<engine::FakeHost&>(world.host()).advance(engine::Time::fixedStep);
            world.frame(engine::Time::fixedStep);
        }
    }

    engine::World world;
    Probe* probe = nullptr;
    std::vector<std::string> errors;

private:
    engine::log::Sink previousSink_;
};

} // namespace level_test
