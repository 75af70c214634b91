/*
 * Runs one game: a window, a world with its modules, and the loop that moves them on. start()
 * builds everything and must succeed before the other calls, which use the window and world
 * unchecked. After that the game either runs by itself in runInteractive(), on the real clock, or
 * is moved on frame by frame through step(), which advances a fake clock and records figures.
 * Events from both paths meet in handleEvent(), and a virtual gamepad lets scripts press buttons
 * through SDL as a real device would.
 */
#include "app/runtime.h"

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/host/system_host.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>

namespace app {
namespace {

/// Longest frame the game simulates: after a stall it goes on from where it was rather than racing.
constexpr double maxFrameSeconds = 0.25;

// The only thing the signal handler touches. runInteractive() polls it once per frame and does the
// actual quitting there, outside the handler.
std::atomic<bool> terminationAsked{false};

void onTerminationSignal(int) {
    terminationAsked = true;
}

void watchTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Key repeats are left out, so holding the keys down switches the mode once and not over and over.
bool isAltEnter(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN && !e.key.repeat &&
           (e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) &&
           (e.key.keysym.mod & KMOD_ALT);
}

} // namespace

Runtime::Runtime(RuntimeSettings settings) : settings_(std::move(settings)) {}

// The world, with its graphics module, is destroyed while the window still exists. The joystick is
// closed before its virtual device is detached.
Runtime::~Runtime() {
    world_.reset();
    if (padJoystick_) SDL_JoystickClose(static_cast<SDL_Joystick*>(padJoystick_));
    if (virtualPad_ >= 0) SDL_JoystickDetachVirtual(virtualPad_);
    window_.reset();
}

// On failure it fills error and returns false, and the Runtime is then fit only for destruction.
// The window comes first because its drawable size and dpi feed the graphics and input modules.
bool Runtime::start(std::string& error) {
    // Watched from the very start: a stop asked for while the first scenes load is an orderly quit too,
    // with the quit hooks that save, once the loop begins.
    if (settings_.realClock) watchTerminationSignals();
    const DriveOptions& o = settings_.options;
    window_ = std::make_unique<engine::Window>();
    engine::WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    wo.fullscreen = settings_.fullscreen;
    // Must be set before the window opens SDL's video. The final 0 keeps a driver that the
    // environment already names.
    if (!settings_.visible) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!window_->open(wo)) {
        error = window_->error();
        return false;
    }
    std::shared_ptr<engine::Host> host;
    // The real clock comes with the system host; otherwise the fake host gives a fixed date, seed
    // and time. A system host that throws while being made becomes an ordinary error message.
    if (settings_.realClock) {
        try {
            host = std::make_shared<engine::SystemHost>(o.dataDir);
        } catch (const std::exception& e) {
            error = e.what();
            return false;
        }
    } else {
        host = makeTestHost(o);
    }
    auto resources = std::make_shared<engine::Resources>(o.content);
    world_ = std::make_unique<engine::World>(engine::WorldOptions{resources, host});
    world_->drawing = settings_.draw;
    glm::ivec2 drawable = window_->drawableSize();
    installModules(*world_, o, true);
    engine::installGraphics(*world_, drawable.x, drawable.y);
    auto& input = engine::input();
    input.setScreen(drawable, window_->pixelScale(), window_->dpi());
    world_->module<engine::Graphics>().setDpi(window_->dpi());
    // Graphics and input must hear of a new size together, or pointer positions would no longer
    // fit the picture.
    window_->onResized = [this](int w, int h) {
        world_->module<engine::Graphics>().resize(w, h);
        engine::input().setScreen({w, h}, window_->pixelScale(), window_->dpi());
    };
    window_->onMinimised = [this](bool minimised) { world_->onPause.raise(minimised); };
    // Only asks for the quit. runInteractive() sees the request after pumping events and leaves
    // its loop.
    window_->onClose = [this] { world_->requestQuit(); };
    if (!world_->loadScene(settings_.firstScene)) {
        error = "the content folder " + o.content.string() + " has no scene \"" + settings_.firstScene + "\"";
        return false;
    }
    return true;
}

void Runtime::handleEvent(const SDL_Event& e) {
    // Alt+Enter is used up here and never reaches the game as a Return key.
    if (isAltEnter(e)) {
        window_->toggleFullscreen();
        return;
    }
    engine::input().queueEvent(&e);
}

void Runtime::runInteractive() {
    engine::Host& host = world_->host();
    double last = host.realtime();
    while (!world_->quitRequested()) {
        if (terminationAsked) {
            world_->requestQuit();
            break;
        }
        window_->pumpEvents([this](const SDL_Event& e) { handleEvent(e); });
        // Events may have closed the window, so the request is checked again before another frame
        // is run.
        if (world_->quitRequested()) break;
        double now = host.realtime();
        // A stall of 3 seconds counts as 0.25, and two readings at the same instant still give a
        // step above zero.
        double dt = std::clamp(now - last, 1e-4, maxFrameSeconds);
        last = now;
        world_->frame(dt);
        window_->swap();
        applyPacing();
        // Without vertical sync the frame rate would run free: hold it to the game's target.
        double spent = host.realtime() - now;
        // A target of zero or less means no limit. At a target of 60 a frame has about 16.7 ms, so
        // one that took 10 ms sleeps for about 6.7 ms more.
        int target = host.targetFrameRate();
        if (!window_->vsync() && target > 0 && spent < 1.0 / target)
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / target - spent));
    }
}

// The game may change its vsync count at any time. The last applied value is remembered, so the
// window is only told about changes.
void Runtime::applyPacing() {
    int asked = world_->host().vsyncCount();
    if (asked == appliedVsyncCount_) return;
    appliedVsyncCount_ = asked;
    window_->setVsync(asked > 0);
}

// The fake clock moves before events and logic, so both see the new time. With a system host the
// cast gives null and the clock is left alone. Each call adds one sample to the figures.
void Runtime::step(double seconds) {
    if (auto* fake = dynamic_cast<engine::FakeHost*>(&world_->host())) fake->advance(seconds);
    window_->pumpEvents([this](const SDL_Event& e) { handleEvent(e); });
    world_->frame(seconds);
    if (world_->drawing) window_->swap();
    figures_.addFrame(*world_);
    figures_.noteFirstFrame();
}

void Runtime::frame() {
    step(1.0 / settings_.options.fps);
}

void Runtime::feed(const SDL_Event& event) {
    handleEvent(event);
}

int Runtime::screenWidth() const {
    return window_->drawableSize().x;
}
int Runtime::screenHeight() const {
    return window_->drawableSize().y;
}

// Taking a picture moves the game on by one frame, which also counts in the figures. The former
// drawing setting is restored before the capture can fail.
bool Runtime::shot(const std::string& file, std::string& error) {
    // Draw one frame for the picture when frames are not drawn otherwise.
    bool was = world_->drawing;
    world_->drawing = true;
    step(1.0 / settings_.options.fps);
    world_->drawing = was;
    auto picture = world_->module<engine::Graphics>().capture();
    if (!picture) return error = "nothing was drawn", false;
    if (!picture->savePng(file)) return error = "cannot write " + file, false;
    return true;
}

// Repeating the present state does nothing. The device gets as many axes and buttons as SDL's
// controller enums have, so their values can serve directly as indices in padButton() and
// padAxis().
void Runtime::padConnect(bool connected) {
    if (connected && virtualPad_ < 0) {
        virtualPad_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
        if (virtualPad_ >= 0) padJoystick_ = SDL_JoystickOpen(virtualPad_);
    } else if (!connected && virtualPad_ >= 0) {
        if (padJoystick_) SDL_JoystickClose(static_cast<SDL_Joystick*>(padJoystick_));
        padJoystick_ = nullptr;
        SDL_JoystickDetachVirtual(virtualPad_);
        virtualPad_ = -1;
    }
}

// Without an open pad the call is ignored. A name SDL does not know is logged as a warning and
// changes nothing.
void Runtime::padButton(const std::string& button, bool down) {
    if (!padJoystick_) return;
    SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(button.c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID) {
        engine::log::warning("script: unknown gamepad button \"{}\"", button);
        return;
    }
    SDL_JoystickSetVirtualButton(static_cast<SDL_Joystick*>(padJoystick_), b,
                                 down ? SDL_PRESSED : SDL_RELEASED);
}

void Runtime::padAxis(const std::string& axis, float value) {
    if (!padJoystick_) return;
    SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(axis.c_str());
    if (a == SDL_CONTROLLER_AXIS_INVALID) {
        engine::log::warning("script: unknown gamepad axis \"{}\"", axis);
        return;
    }
    // Values are limited to -1 to 1 before scaling, which keeps them within 16 bits: 0.5 becomes
    // 16383 and 2 becomes 32767.
    SDL_JoystickSetVirtualAxis(static_cast<SDL_Joystick*>(padJoystick_), a,
                               Sint16(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

ScriptConditions Runtime::conditions() const {
    ScriptConditions c;
    c.addEngineConditions();
    addGameConditions(c);
    return c;
}

} // namespace app
