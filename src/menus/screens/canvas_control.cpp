/*
 * Shows a screen's canvas and moves the game between running and paused. Pausing and resuming
 * mirror each other: both change the time scale, the camera blur, the menu background and the
 * antialiasing, and both ask the switcher for the next screen. The time scale saved by a pause
 * belongs to this component, so the resume has to come through the same one to get it back. The
 * prompts are passed on to the switcher's single instance.
 */
#include "menus/screens/canvas_control.h"

#include "core/quality/quality_settings_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "hero/camera/camera_controller.h"
#include "menus/level_menu/menu_background_mixer.h"
#include "menus/scroller/drum_scroller.h"

namespace zubo {

ENGINE_TYPE(CanvasControl, ScreenControl) {
    type.field("onScrolledToCanvas", &CanvasControl::onScrolledToCanvas);
    type.field("snapper", &CanvasControl::snapper);
    type.field("defaultScreen", &CanvasControl::defaultScreen);
    type.field("enabledScreenScroll", &CanvasControl::enabledScreenScroll);
    type.field("lastTimeScale", &CanvasControl::lastTimeScale);
    // Both overloads are registered under one name; the casts pick which one each line means, as
    // the bare member pointer would be ambiguous.
    type.operation("show", static_cast<void (CanvasControl::*)(CanvasSwitcher*)>(&CanvasControl::show));
    type.operation("show", static_cast<void (CanvasControl::*)(CanvasSwitcher*, int)>(&CanvasControl::show));
    type.operation("openScreen", &CanvasControl::openScreen);
    type.staticOperation("ShowMenuBackground", &CanvasControl::ShowMenuBackground);
    type.operation("PauseGame", &CanvasControl::PauseGame);
    type.operation("ShowHint", &CanvasControl::ShowHint);
    type.operation("HideHint", &CanvasControl::HideHint);
    type.operation("ResumeGame", &CanvasControl::ResumeGame);
    type.operation("showQuitPrompt", &CanvasControl::showQuitPrompt);
    type.operation("showMainMenuPrompt", &CanvasControl::showMainMenuPrompt);
    type.operation("showFacebookPrompt", &CanvasControl::showFacebookPrompt);
    type.operation("testTransition", &CanvasControl::testTransition);
}

void CanvasControl::show(CanvasSwitcher* switcher) {
    show(switcher, defaultScreen);
}

void CanvasControl::show(CanvasSwitcher* switcher, int page) {
    this->switcher.reset(switcher);
    canvas->setVisible(true);
    // With scrolling switched off, the page is ignored and onScrolledToCanvas is not raised.
    if (enabledScreenScroll) run(scrollToCanvas(page));
}

engine::Routine CanvasControl::scrollToCanvas(int page) {
    // A screen without a scroller ends here, so listeners of onScrolledToCanvas hear nothing from
    // it.
    if (!snapper) co_return;
    co_await engine::endOfFrame();
    snapper->ScrollTo(page, true);
    onScrolledToCanvas.raise(page);
}

void CanvasControl::openScreen(std::string screenID) {
    switcher->run(switcher->showScreenDelayed(std::move(screenID), true));
}

void CanvasControl::PauseGame() {
    pauseWith("PAUSE");
}

void CanvasControl::ShowHint() {
    pauseWith("HINT");
}

void CanvasControl::ShowMenuBackground(bool value) {
    CanvasSwitcher* switcher = CanvasSwitcher::instance();
    // There may be no switcher or no background; the call then does nothing.
    if (!switcher || !switcher->mainMenuBackground) return;
    switcher->mainMenuBackground->object().setActive(value);
}

void CanvasControl::pauseWith(const char* screen) {
    // When pausing is not allowed, nothing changes: no time scale is saved and no screen is
    // opened.
    if (!CanPauseGame) return;
    auto& time = world().time();
    // Saved before the zero is written, so that a game running at 0.5 resumes at 0.5 and not at 0.
    lastTimeScale = time.timeScale;
    time.timeScale = 0;
    // The paused game stays behind the pause screen, blurred when post-processing can; without it the
    // menu's background stands in.
    if (CameraController::instance()) CameraController::BlurEffect(true, 0);
    // Exactly one of the two backdrops is meant to show: with post-processing on, the menu
    // background is hidden so that the blurred game stays visible.
    ShowMenuBackground(!QualitySettingsManager::postprocess());
    openScreen(screen);
    // The chosen level applies in full while paused; ResumeGame may lower it again.
    QualitySettingsManager::UpdateAntialiasing(QualitySettingsManager::antialiasing());
}

// The hint is a pause under another screen, so leaving it is an ordinary resume.
void CanvasControl::HideHint() {
    ResumeGame();
}

void CanvasControl::ResumeGame() {
    // Without an earlier pause through this component, this is the field's initial value, 1 by
    // default.
    world().time().timeScale = lastTimeScale;
    if (CameraController::instance()) CameraController::BlurEffect(false, 0);
    ShowMenuBackground(false);
    openScreen("GAME");
    // Multisampling costs too much under the post-processing of a running game.
    bool postprocess = QualitySettingsManager::postprocess();
    QualitySettingsManager::UpdateAntialiasing(postprocess ? 0 : QualitySettingsManager::antialiasing());
}

void CanvasControl::showQuitPrompt() {
    CanvasSwitcher::instance()->showQuitPrompt();
}

void CanvasControl::showMainMenuPrompt() {
    CanvasSwitcher::instance()->showMainMenuPrompt();
}

void CanvasControl::showFacebookPrompt() {
    CanvasSwitcher::instance()->showFacebookPrompt();
}

void CanvasControl::testTransition() {
    CanvasSwitcher::instance()->showTransition();
}

} // namespace zubo
