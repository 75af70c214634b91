/*
 * Gives input tests a world whose input is fed by hand. The helpers build SDL events and queue
 * them through send; a call to frame then advances the world by a sixtieth of a second, after
 * which a test reads the actions, mouse and touches. Positions are given from the bottom left and
 * turned into SDL's top-left coordinates here.
 */
#pragma once
// A world with the input modules, fed with real SDL events, and a log that a test can read.

#include "engine/base/log.h"
#include "engine/content/json.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/world.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace input_test {

using namespace engine;

/// Screen of the tests: 400 x 300 pixels, one pixel per window coordinate unless a test says otherwise.
constexpr int screenWidth = 400, screenHeight = 300;

// Fields not set stay zero, so the event is not an auto-repeat and carries no key code; bindings
// are matched by scancode.
inline SDL_Event keyEvent(SDL_Scancode code, bool pressed) {
    SDL_Event e{};
    e.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    return e;
}

inline SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

class InputFixture : public ::testing::Test {
protected:
    World world;
    Input* in = nullptr;
    PointerEvents* pointers = nullptr;
    std::vector<std::string> warnings, errors;

    InputFixture() {
        // Installed before the input modules, so that what they log while being set up is caught
        // too. The destructor puts the old sink back, as this one refers to the fixture.
        previousSink_ = log::setSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Warning) warnings.emplace_back(text);
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
        installInput(world);
        in = &world.module<Input>();
        pointers = &world.module<PointerEvents>();
        in->setScreen({screenWidth, screenHeight});
    }
    ~InputFixture() override { log::setSink(previousSink_); }
    // A logged error fails the test even if nothing else does, so a test that expects errors must
    // clear the list. The message after << is evaluated on failure alone, so front() is not called
    // on an empty list.
    void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    void bind(const char* json) {
        std::string error;
        auto v = parseJson(json, &error);
        // A failed ASSERT returns from bind, not from the test that called it.
        ASSERT_TRUE(v) << error;
        in->loadBindings(*v, "test bindings");
    }

    void send(const SDL_Event& e) { in->queueEvent(&e); }
    void key(SDL_Scancode code, bool pressed) { send(keyEvent(code, pressed)); }
    void frame() { world.frame(1.0 / 60); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    /// Window coordinates from the top left, as SDL gives them, for a point in screen pixels.
    static int windowY(float screenY) { return int(float(screenHeight) - screenY); }

    void mouseMove(glm::vec2 screen) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = int(screen.x);
        e.motion.y = windowY(screen.y);
        send(e);
    }
    void mouseButton(glm::vec2 screen, bool pressed, uint8_t button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.x = int(screen.x);
        e.button.y = windowY(screen.y);
        send(e);
    }
    void finger(SDL_EventType type, SDL_FingerID finger, glm::vec2 screen) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        // SDL gives fingers as fractions of the window: {100, 75} becomes x 0.25 and, counted from
        // the top, y 0.75.
        e.tfinger.x = screen.x / float(screenWidth);
        e.tfinger.y = 1 - screen.y / float(screenHeight);
        send(e);
    }

private:
    log::Sink previousSink_;
};

} // namespace input_test
