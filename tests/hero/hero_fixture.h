#pragma once
// A world with real physics and input, flat ground along y = 0, and Zubo built as his template builds him:
// a dynamic body the solver only keeps out of things, the cut-corner box, a trigger and a kill zone. Keys
// reach him through SDL events and the game's own bindings.

#include "engine/base/log.h"
#include "engine/content/layers.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/input/keyboard_input_attacher.h"
#include "hero/rendering/zbo_renderer.h"

#include "game_content.h"
#include <SDL.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hero_test {

using namespace engine;
using zubo::ZBOCharacterController;

constexpr int groundLayer = 8, oneWayLayer = 9, heroLayer = 10, heroTriggerLayer = 11, triggersLayer = 12;

inline SDL_Event keyEvent(SDL_Scancode code, bool pressed) {
    SDL_Event e{};
    e.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    return e;
}

class HeroFixture : public ::testing::Test {
protected:
    World world{contentOptions()};
    std::vector<std::string> errors;

    /// The game's content folder, with its pictures.
    static WorldOptions contentOptions() { return {zubo::testing::gameContent(), nullptr}; }

    HeroFixture() {
        previousSink_ = log::setSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        installPhysics(world);
        installInput(world);
        world.module<Physics>().setGravity({0, -9.81f});
    }
    ~HeroFixture() override { log::setSink(previousSink_); }
    void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    /// A static box whose top edge is at `top`.
    Object& box(glm::vec2 centre, glm::vec2 size, int layer = groundLayer, float angle = 0) {
        Object& o = engine::world().create("Box");
        o.setLayer(layer);
        o.transform().setPosition({centre, 0});
        o.transform().setAngle(angle);
        o.add<BoxCollider>().setSize(size);
        return o;
    }
    Object& ground(float top = 0, float width = 40) { return box({0, top - 0.5f}, {width, 1}); }

    /// Zubo with his feet at `feet`, tuned as the template tunes him.
    ZBOCharacterController& spawnHero(glm::vec2 feet = {0, 0.001f}) {
        World& world = engine::world();
        Object& hero = world.create("Zubo");
        hero.setActive(false);
        hero.setLayer(heroLayer);
        hero.transform().setPosition({feet, 0});
        Body& body = hero.add<Body>();
        body.setGravityScale(0);
        body.setCanSleep(false);
        body.setBullet(true);
        body.setFixedRotation(true);
        body.setInterpolation(Interpolation::Interpolate);
        hero.add<PolygonCollider>().friction = 0;

        Object& trigger = world.create("Trigger", hero);
        trigger.setLayer(heroTriggerLayer);
        trigger.transform().setLocalPosition({0, 0.25f, 0});
        auto& circle = trigger.add<CircleCollider>();
        circle.radius = 0.25f;
        circle.isTrigger = true;
        Object& killZone = world.create("KillZone", hero);
        killZone.setLayer(heroTriggerLayer);
        auto& kill = killZone.add<BoxCollider>();
        kill.size = {0.4f, 0.4f};
        kill.offset = {0, 0.25f};
        kill.isTrigger = true;

        Object& look = world.create("Renderer", hero);
        auto& renderer = look.add<zubo::ZBORenderer>();
        renderer._sharedMaterial = std::make_shared<Material>();
        // His look is not what these tests are about: no skin is put on.
        renderer.setEnabled(false);

        auto& c = hero.add<ZBOCharacterController>();
        c.trigger = &circle;
        c.killZone = &kill;
        c.zboRenderer = &renderer;
        renderer.characterController = &c;
        c.horizontalSpeed = 0.25f;
        c.platformMask = LayerMask::of({groundLayer, oneWayLayer});
        c.oneWayPlatformMask = LayerMask::of({oneWayLayer});
        c.triggerMask = LayerMask::of({triggersLayer});
        hero.add<zubo::KeyboardInputAttacher>();
        hero.setActive(true);
        return c;
    }

    void key(SDL_Scancode code, bool pressed) {
        SDL_Event e = keyEvent(code, pressed);
        engine::world().module<Input>().queueEvent(&e);
    }
    void tapKey(SDL_Scancode code) {
        key(code, true);
        frame();
        key(code, false);
    }
    void frame() { engine::world().frame(1.0 / 60); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    /// Runs frames until `seconds` of game time have passed.
    void run(float seconds) { frames(int(seconds * 60 + 0.5f)); }
    /// Runs frames until one of them ran a fixed step.
    void frameWithStep(ZBOCharacterController& c) {
        do
            frame();
        while (c.lastFixedUpdateFrame != engine::world().time().frameCount);
    }
    /// A new world in place of the fixture's, for a case of a table.
    static void freshWorld(World& w) {
        installPhysics(w);
        installInput(w);
        w.module<Physics>().setGravity({0, -9.81f});
    }

    static float feetGap(ZBOCharacterController& c, float groundTop = 0) {
        return c.position().y - groundTop;
    }

private:
    log::Sink previousSink_;
};

} // namespace hero_test
