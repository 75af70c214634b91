/*
 * Offers the player a way on after a death in the challenge. Whether the continue is offered
 * depends on two things kept outside this screen: the picture in Screenshot and the flag in
 * SceneManager. Enabling the screen reads both to set up the buttons, their links and the
 * thumbnail. Continuing uses both up, then resumes the game, respawns the hero and gives back
 * control once the transition calls back.
 */
#include "menus/screens/canvas_death_screen.h"

#include "core/scene/scene_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/base/log.h"
#include "engine/content/localisation.h"
#include "engine/host/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/states/death_behaviour.h"
#include "menus/screens/canvas_control.h"
#include "menus/screens/dialog_control.h"
#include "services/screenshot/screenshot.h"

namespace zubo {

ENGINE_TYPE(CanvasDeathScreen, engine::Component) {
    type.field("canvasControl", &CanvasDeathScreen::canvasControl);
    type.field("continueButton", &CanvasDeathScreen::continueButton);
    type.field("restartButton", &CanvasDeathScreen::restartButton);
    type.field("homeButton", &CanvasDeathScreen::homeButton);
    type.field("thumbnail", &CanvasDeathScreen::thumbnail);
    type.field("progressBar", &CanvasDeathScreen::progressBar);
    type.operation("UpdateNavigation", &CanvasDeathScreen::UpdateNavigation);
    type.operation("ContinueGame", &CanvasDeathScreen::ContinueGame);
    type.operation("OnShareCompleted", &CanvasDeathScreen::OnShareCompleted);
    type.operation("RestartGame", &CanvasDeathScreen::RestartGame);
}

engine::Global<bool> CanvasDeathScreen::continueGameInProgress{false};

namespace {

/// Seconds the iris takes to open over the continued run.
constexpr float continueIrisSeconds = 0.5f;

} // namespace

// Needs a picture to share and a run not yet continued. Both the button's visibility and the links
// ask this method, so the two agree.
bool CanvasDeathScreen::continueOffered() const {
    return Screenshot::texture() && !SceneManager::continuedChallengeMode;
}

void CanvasDeathScreen::enable() {
    continueButton->object().setActive(continueOffered());
    UpdateNavigation();
    showThumbnail();
}

void CanvasDeathScreen::showThumbnail() {
    std::shared_ptr<engine::Texture> picture = Screenshot::sharedTexture();
    // Without a picture the whole thumbnail is hidden, so no earlier texture stays on view.
    thumbnail->object().setActive(picture != nullptr);
    if (!picture) return;
    thumbnail->texture = picture;
    // A square of the picture, a quarter of its side in from the left.
    float u = float(picture->height()) / float(picture->width());
    // For a picture of 1600 by 900, u is 0.5625 and the left edge 0.140625: pixels 225 to 1125
    // across and the full height, 900 by 900.
    thumbnail->uvRect = {0.25f * u, 0, u, 1};
}

void CanvasDeathScreen::UpdateNavigation() {
    // The home button leads to continue when it is offered and straight to restart when not, so
    // the focus does not land on a hidden button.
    engine::Object* target = continueOffered() ? &continueButton->object() : &restartButton->object();
    homeButton->navigation.right.reset(target);
    homeButton->navigation.down.reset(target);
    if (!continueOffered()) return;
    continueButton->navigation.left.reset(&homeButton->object());
    continueButton->navigation.up.reset(&homeButton->object());
    continueButton->navigation.down.reset(&restartButton->object());
}

// Continuing --------------------------------------------------------------------------------------------

void CanvasDeathScreen::ContinueGame() {
    // Checked before anything is used up: after this message the flag and the picture are
    // unchanged, and the continue is still on offer.
    if (!world().host().internetReachable()) {
        CanvasSwitcher::instance()->showConfirmDialog(
            DIALOG_TYPE::OK, engine::translate("POPUP/NO_INTERNET_CONNECTION"), {}, {});
        return;
    }
    SceneManager::continuedChallengeMode = true;
    // The picture has to be shared before Clear drops it.
    Screenshot::ShareScreenshot(Screenshot::shareText());
    Screenshot::Clear();
    // The run goes on whether or not the player finishes the share.
    OnShareCompleted(true, "");
}

void CanvasDeathScreen::OnShareCompleted(bool success, std::string message) {
    engine::log::message("OnShareCompleted: {}, message: {}", success ? "True" : "False", message);
    if (!success) return;
    // Restores the time scale held by this screen's own control and asks for the game screen.
    canvasControl->ResumeGame();
    ZBOCharacterController& hero = *SceneManager::GetPlayer();
    // The respawn comes before the camera update and the transition, so both work with the hero's
    // new place.
    SceneManager::RespawnImmediate(&hero);
    hero.zboAnimationController->cinematic = false;
    CameraController::ForceUpdate();
    // The callback outlives this method, so it captures an engine reference by value and not the
    // local C++ reference.
    engine::Ref<ZBOCharacterController> heroRef(&hero);
    CameraController::ShowTransition(false, continueIrisSeconds, &hero.trigger->object(), [heroRef] {
        // Input and the hero's own time scale come back only in the callback, from the values held
        // by DeathBehaviour.
        heroRef->setInputControled(DeathBehaviour::inputControlled);
        heroRef->timeScale = DeathBehaviour::characterTimeScale;
    });
}

// Restarting --------------------------------------------------------------------------------------------

void CanvasDeathScreen::RestartGame() {
    // Dropping the picture keeps a later death screen from offering this one.
    Screenshot::Clear();
    // A pause during the death leaves the game at time scale 0, which the new run's spawn would keep.
    world().time().timeScale = 1;
    CanvasSwitcher::instance()->closeAll();
    SceneManager::RestartChallenge();
}

} // namespace zubo
