/*
 * Starts a challenge run at the first checkpoint of the page's level and wires the page into
 * directional navigation. A click sets the game type and fades the menu out; the fade's callback
 * turns the view black and has the canvas control load the level. Each enable runs a delayed
 * routine that links the play, settings and users buttons with the selected level's icon, and
 * disabling stops it.
 */
#include "menus/level_menu/challenge_screen.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets.h"
#include "hero/camera/black_cam.h"
#include "menus/level_menu/level_button.h"
#include "menus/level_menu/level_menu.h"
#include "menus/level_menu/menu_bone_counter.h"
#include "menus/screens/canvas_control.h"

namespace zubo {

ENGINE_TYPE(ChallengeScreen, zubo::LevelScreen) {
    type.field("boneCounter", &ChallengeScreen::boneCounter);
    type.operation("StartChallenge", &ChallengeScreen::StartChallenge);
}

void ChallengeScreen::Init(LevelMenu*) {
    if (boneCounter) boneCounter->setAmmounts(SaveManager::GetBonesInLevel(*level), int(level->bones.size()));
    // Cleared before adding, so a repeated Init still leaves one action per click.
    play->onClick.removeAll();
    play->onClick.add(*this, [this] { StartChallenge(); });
}

void ChallengeScreen::enable() {
    run(UpdatePlayButtonNavigation());
}

void ChallengeScreen::disable() {
    stopAllRoutines();
}

void ChallengeScreen::StartChallenge() {
    SceneManager::gameType = SceneManager::GameType::CHALLENGE;
    // The callbacks run after this method has returned, so they hold the page by Ref.
    engine::Ref<ChallengeScreen> self(this);
    levelMenu->FadeOut([self](TinyTween&) {
        BlackCam::setVisible(true);
        // Always the very beginning, however far the slot has come.
        engine::Ref<CheckpointAsset> first(engine::at(self->level->checkpoints, 0).get());
        self->PlayIntroVideo(first.get(), [self, first] {
            BlackCam::setVisible(true);
            self->canvasControl->loadLevel(self->level.get(), first.get());
        });
    });
}

void ChallengeScreen::PlayIntroVideo(CheckpointAsset*, std::function<void()> onComplete) {
    onComplete();
}

engine::Routine ChallengeScreen::UpdatePlayButtonNavigation() {
    co_await engine::seconds(navigationDelay);
    // Looked up after the wait, so the links go to the icon selected by then and not to the one
    // selected when the page was enabled.
    engine::Button& icon = *levelMenu->GetSelectedLevelButton()->button;
    engine::Button& settings = *levelMenu->settingsButton;
    engine::Button& users = *levelMenu->usersButton;

    // Editing a copy keeps the links not set here; the down link it already had is also handed to
    // the two side buttons below.
    engine::Navigation nav = play->navigation;
    nav.up.reset(&icon.object());
    nav.left.reset(&settings.object());
    nav.right.reset(&users.object());
    play->navigation = nav;

    // The side buttons take over the icon's own outer links, so moving outwards from them leads
    // where it would from the icon.
    settings.navigation.left = icon.navigation.left;
    settings.navigation.right.reset(&play->object());
    settings.navigation.down = nav.down;
    settings.navigation.up.reset(&icon.object());

    users.navigation.left.reset(&play->object());
    users.navigation.right = icon.navigation.right;
    users.navigation.down = nav.down;
    users.navigation.up.reset(&icon.object());
}

} // namespace zubo
