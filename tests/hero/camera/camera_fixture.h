#pragma once
// The real renderer, physics and input, the game's content, a hero standing still at the origin and the
// camera rig every level uses. Errors logged during a test fail it unless the test takes them.

#include "core/scene/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/render_fixture.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/rendering/zbo_renderer.h"

#include <SDL.h>

namespace camera_test {

using namespace engine;
using namespace zubo;

class CameraFixture : public engine::testing::RenderTest {
protected:
    ZBOCharacterController* hero = nullptr;
    CameraController* controller = nullptr;
    Object* rig = nullptr;

    void SetUp() override {
        RenderTest::SetUp();
        installPhysics(*world);
        installInput(*world);
        world->module<Input>().setScreen({width, height});
    }

    void spawnHero(glm::vec2 at = {0, 0}) {
        Object& o = world->create("Zubo");
        o.setActive(false);
        o.transform().setPosition({at, 0});
        o.add<Body>().setGravityScale(0);
        o.add<PolygonCollider>();
        Object& trigger = world->create("Trigger", o);
        trigger.transform().setLocalPosition({0, 0.25f, 0});
        auto& circle = trigger.add<CircleCollider>();
        circle.radius = 0.25f;
        circle.isTrigger = true;
        Object& look = world->create("Renderer", o);
        auto& renderer = look.add<ZBORenderer>();
        renderer._sharedMaterial = std::make_shared<Material>();
        // His look is not what these tests are about: no skin is put on.
        renderer.setEnabled(false);
        auto& c = o.add<ZBOCharacterController>();
        c.trigger = &circle;
        c.zboRenderer = &renderer;
        c.simulate = false;
        renderer.characterController = &c;
        o.setActive(true);
        hero = &c;
    }

    /// The hero, then the rig from its template.
    void spawnRig() {
        if (!hero) spawnHero();
        rig = world->instantiate("CameraRig");
        ASSERT_TRUE(rig);
        controller = rig->component<CameraController>();
        ASSERT_TRUE(controller);
    }

    void frame(double seconds = 1.0 / 60) { world->frame(seconds); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    glm::vec3 cameraPosition() const { return controller->camera().transform().position(); }
    /// The colour at a screen pixel of the last drawn frame.
    glm::ivec4 pixel(int x, int y) {
        auto picture = graphics->capture();
        return at(*picture, x, y);
    }

    void send(const SDL_Event& e) { world->module<Input>().queueEvent(&e); }
    void key(SDL_Scancode code, bool pressed) {
        SDL_Event e{};
        e.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        send(e);
    }
    void mouseButton(glm::vec2 screen, bool pressed, uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = int(screen.x);
        e.button.y = int(float(height) - screen.y);
        send(e);
    }
    void click(glm::vec2 screen, uint8_t button = SDL_BUTTON_LEFT) {
        mouseButton(screen, true, button);
        frame();
        mouseButton(screen, false, button);
        frame();
    }
};

} // namespace camera_test
