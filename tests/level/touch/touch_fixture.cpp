#include "level/touch/touch_fixture.h"

#include "core/screens/canvas_switcher.h"
#include "engine/animation/animator.h"
#include "hero/input/gamepad_pointer.h"
#include "hero/input/zbo_touch_with_gamepad_input.h"
#include "hero/input/zubo_touch_ui.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace touch_test {

VirtualPad::VirtualPad() {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    joystick_ = SDL_JoystickOpen(index_);
}

VirtualPad::~VirtualPad() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(index_);
}

void VirtualPad::stick(glm::vec2 v) {
    auto raw = [](float f) { return Sint16(std::clamp(f, -1.0f, 1.0f) * 32767); };
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_RIGHTX, raw(v.x));
    // The game reads the stick's y upward.
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_RIGHTY, raw(-v.y));
}

void VirtualPad::button(bool pressed) {
    // The right trigger clicks the pointer and, unlike the A button, does not also make Zubo jump.
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, pressed ? 32767 : 0);
}

void TouchObjectsTest::SetUp() {
    CameraFixture::SetUp();
    installAnimation(*world);
    world->module<Physics>().setGravity({0, -9.81f});
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
}

void TouchObjectsTest::TearDown() {
    pad_.reset();
    CameraFixture::TearDown();
}

void TouchObjectsTest::level(const std::string& objects, glm::vec2 heroAt) {
    world->loadSceneFromText("level", R"({"objects": [
        {"name": "Root", "components": {"SceneManager": {}}},
        {"name": "Ground", "layer": "Ground", "position": [0, -0.5],
         "components": {"BoxCollider": {"size": [60, 1]}}}, )" +
                                          objects + "]}");
    Object* made = world->instantiate("MainCharacter");
    ASSERT_TRUE(made);
    made->transform().setPosition({heroAt, 0});
    zubo = hero = made->component<ZBOCharacterController>();
    spawnRig();
    // Without a checkpoint the start puts him at the origin: he goes where the test wants him once started.
    run(0.5f);
    zubo->Teleport(heroAt);
    // The camera settles on its place first, so that a screen point stays over the same world point.
    run(2);
}

Object& TouchObjectsTest::find(const char* path) {
    Object* o = world->findObject(path);
    if (!o) throw std::runtime_error(std::string("no object ") + path);
    return *o;
}

void TouchObjectsTest::frame(double seconds) {
    static_cast<FakeHost&>(world->host()).advance(seconds);
    // The pad's events come through SDL's queue, as in the game.
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        send(e);
    world->frame(seconds);
}

void TouchObjectsTest::frames(int n) {
    for (int i = 0; i < n; ++i)
        frame();
}

glm::vec2 TouchObjectsTest::screenOf(glm::vec2 p) const {
    return glm::vec2(controller->camera().worldToScreen({p, 0}));
}

void TouchObjectsTest::pointerAt(Pointer kind, glm::vec2 screen, bool down, Uint32 type) {
    SDL_Event e{};
    if (kind == Pointer::Mouse) {
        int x = int(screen.x), y = int(float(height) - screen.y);
        if (type == SDL_MOUSEMOTION) {
            e.type = SDL_MOUSEMOTION;
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = down ? SDL_BUTTON_LMASK : 0;
        } else {
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
    } else {
        e.type = type == SDL_MOUSEMOTION       ? SDL_FINGERMOTION
                 : type == SDL_MOUSEBUTTONDOWN ? SDL_FINGERDOWN
                                               : SDL_FINGERUP;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = screen.x / float(width);
        e.tfinger.y = 1 - screen.y / float(height);
    }
    send(e);
}

void TouchObjectsTest::plugPad() {
    if (pad_) return;
    // The pointer shows only over the game screen. Its touch buttons, large on this small screen, would
    // catch the pointer before the objects under them.
    CanvasSwitcher::instance()->showScreenNow("GAME", false);
    for (ZuboTouchUI* buttons : world->findAll<ZuboTouchUI>())
        buttons->object().setActive(false);
    pad_ = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad_->ok()) << SDL_GetError();
    // The hero picks the touch-with-gamepad source late in a frame, and it shows the pointer.
    for (int i = 0; i < 10 && !PlayerCursor::active; ++i)
        frame();
    ASSERT_TRUE(PlayerCursor::active);
}

void TouchObjectsTest::steerCursor(glm::vec2 screen) {
    // The stick moves the pointer by its deflection past the dead zone times the pointer speed, a frame.
    constexpr float deadZone = 0.2f;
    for (int i = 0; i < 200; ++i) {
        glm::vec2 error = screen - glm::vec2(PlayerCursor::position);
        if (glm::length(error) < 0.5f) break;
        glm::vec2 wanted = error / GamepadPointer::speed();
        auto deflection = [&](float w) {
            if (std::abs(w) < 1e-4f) return 0.0f;
            float m = deadZone + (1 - deadZone) * std::min(std::abs(w), 1.0f);
            return w < 0 ? -m : m;
        };
        pad_->stick({deflection(wanted.x), deflection(wanted.y)});
        frame();
    }
    pad_->stick({0, 0});
    frame();
}

void TouchObjectsTest::press(Pointer kind, glm::vec2 p) {
    glm::vec2 screen = screenOf(p);
    last_ = screen;
    held_ = true;
    if (kind == Pointer::Gamepad) {
        plugPad();
        steerCursor(screen);
        pad_->button(true);
        frame();
        return;
    }
    pointerAt(kind, screen, false, SDL_MOUSEMOTION);
    pointerAt(kind, screen, true, SDL_MOUSEBUTTONDOWN);
    frame();
}

void TouchObjectsTest::moveTo(Pointer kind, glm::vec2 p, int n) {
    glm::vec2 from = last_, to = screenOf(p);
    for (int i = 1; i <= n; ++i) {
        glm::vec2 at = from + (to - from) * (float(i) / float(n));
        if (kind == Pointer::Gamepad)
            steerCursor(at);
        else {
            pointerAt(kind, at, held_, SDL_MOUSEMOTION);
            frame();
        }
    }
    last_ = to;
}

void TouchObjectsTest::release(Pointer kind) {
    held_ = false;
    if (kind == Pointer::Gamepad) {
        pad_->button(false);
        frame();
        return;
    }
    pointerAt(kind, last_, false, SDL_MOUSEBUTTONUP);
    frame();
}

void TouchObjectsTest::tap(Pointer kind, glm::vec2 p) {
    press(kind, p);
    release(kind);
}

} // namespace touch_test
