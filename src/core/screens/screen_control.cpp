/*
 * Gives screens their default behaviour, mostly by passing requests on to the switcher that showed
 * them. Closing, level loads and confirmation boxes need that switcher and are dropped with a
 * logged error when none is set. Hiding and unhiding leave the object alive: they switch its
 * canvas and raise two events, one shared by all screens and one belonging to this screen.
 */
#include "core/screens/screen_control.h"

#include "core/screens/canvas_switcher.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "menus/screens/button_escape.h"
#include "menus/screens/dialog_control.h"
#include "services/social/facebook_manager.h"

namespace zubo {

ENGINE_TYPE(ScreenControl, engine::Component) {
    type.field("screenID", &ScreenControl::screenID);
    type.field("canvas", &ScreenControl::canvas);
    type.field("escapeButton", &ScreenControl::escapeButton);
    type.field("switcher", &ScreenControl::switcher);
    type.field("OnScreenEnabled", &ScreenControl::OnScreenEnabled);
    type.field("OnScreenDisabled", &ScreenControl::OnScreenDisabled);
    // The casts choose between overloads, since the bare address of an overloaded method would be
    // ambiguous.
    type.operation("close", static_cast<void (ScreenControl::*)()>(&ScreenControl::close));
    type.operation("close", static_cast<void (ScreenControl::*)(bool)>(&ScreenControl::close));
    type.operation("hide", &ScreenControl::hide);
    type.operation("unhide", &ScreenControl::unhide);
    type.operation("escapePressed", &ScreenControl::escapePressed);
    type.operation("loadLevel", static_cast<void (ScreenControl::*)(std::string)>(&ScreenControl::loadLevel));
}

engine::Global<bool> ScreenControl::CanPauseGame{true};

void ScreenControl::wake() {
    object().keepAcrossLoads();
}

bool ScreenControl::shownBySwitcher() const {
    if (switcher) return true;
    engine::log::error("{} was not shown by the screen switcher", describe());
    return false;
}

// Goes through the virtual overload, so a subclass that overrides only `close(bool)` changes this
// call too.
void ScreenControl::close() {
    close(true);
}

void ScreenControl::close(bool writeHistory) {
    if (shownBySwitcher()) switcher->showLastScreen(writeHistory);
}

void ScreenControl::hide() {
    // The shared event fires only on a real change and before the switch, so its handlers still
    // find the canvas visible. The screen's own event follows on every call: hiding an already
    // hidden screen raises just that one.
    if (canvas->visible()) CanvasSwitcher::OnScreenDisabled().raise(this);
    canvas->setVisible(false);
    OnScreenDisabled.raise();
}

void ScreenControl::unhide() {
    if (!canvas->visible()) CanvasSwitcher::OnScreenEnabled().raise(this);
    canvas->setVisible(true);
    OnScreenEnabled.raise();
}

void ScreenControl::escapePressed() {
    if (escapeButton) escapeButton->invokePress();
}

void ScreenControl::loadLevel(std::string) {}

void ScreenControl::loadLevel(LevelAsset* level, CheckpointAsset* checkpoint) {
    if (shownBySwitcher()) switcher->loadLevel(level, checkpoint);
}

void ScreenControl::showConfirmDialog(DIALOG_TYPE type, std::string caption,
                                      std::function<void(DialogControl&)> onOk,
                                      std::function<void(DialogControl&)> onCancel) {
    // Without a switcher no box opens and neither callback runs.
    if (shownBySwitcher())
        switcher->showConfirmDialog(type, std::move(caption), std::move(onOk), std::move(onCancel));
}

void ScreenControl::facebookButtonPress(FacebookButton& button) {
    // Unlike the other requests, a press falls back to the global switcher, so it works before
    // `switcher` is set.
    CanvasSwitcher* s = switcher ? switcher.get() : CanvasSwitcher::instance();
    if (!s->facebookManager) {
        engine::log::error("the screen switcher has no social-login manager for the press");
        return;
    }
    s->facebookManager->facebookButtonPress(button);
}

} // namespace zubo
