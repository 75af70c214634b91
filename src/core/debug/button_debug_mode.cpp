/*
 * Switches debug mode on after enough quick taps on a button and brings up the hidden levels.
 * Click counts the taps; the last one queues showHiddenLevels on the Coroutiner and sets the mode
 * through SaveManager, after which further clicks are ignored.
 */
#include "core/debug/button_debug_mode.h"

#include "core/hosts/coroutiner.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"

#if __has_include("core/screens/canvas_switcher.h")
#include "core/screens/canvas_switcher.h"
#define ZUBO_HAS_CANVAS_SWITCHER 1
#endif

namespace zubo {

ENGINE_TYPE(ButtonDebugMode, engine::Component) {
    type.field("tapCount", &ButtonDebugMode::tapCount);
    type.field("tapDuration", &ButtonDebugMode::tapDuration);
    type.field("lastTime", &ButtonDebugMode::lastTime);
    type.field("lastTapCount", &ButtonDebugMode::lastTapCount);
    type.operation("Click", &ButtonDebugMode::Click);
}

void ButtonDebugMode::Click() {
    if (SaveManager::debugMode()) return;
    float now = float(world().host().realtime());
    // The gap is measured from the previous tap. A slow tap sets the count to 0, so with a
    // tapCount of 5 it takes five quick ones after it.
    if (now - lastTime < tapDuration) {
        ++lastTapCount;
        if (float(lastTapCount) >= tapCount) {
            // On the host, since rebuilding the menu destroys this button.
            Coroutiner::Add(showHiddenLevels());
            SaveManager::setDebugMode(true);
            lastTapCount = 0;
        }
    } else {
        lastTapCount = 0;
    }
    lastTime = now;
}

engine::Routine ButtonDebugMode::showHiddenLevels() {
#ifdef ZUBO_HAS_CANVAS_SWITCHER
    CanvasSwitcher::showHiddenLevels = true;
    CanvasSwitcher* switcher = CanvasSwitcher::instance();
    // During a game only the current screen is closed, and the main menu is not shown.
    if (SceneManager::inGame()) {
        switcher->closeScreen(CanvasSwitcher::getCurrentScreen());
        co_return;
    }
    switcher->closeAll();
    co_await engine::endOfFrame();
    // The switcher is asked for again, so the pointer from before the wait is not relied on.
    CanvasSwitcher::instance()->showScreenEx(std::string(CanvasSwitcher::MAIN), true);
#else
    // Keeps the function a coroutine when there is no switcher to act on.
    co_return;
#endif
}

} // namespace zubo
