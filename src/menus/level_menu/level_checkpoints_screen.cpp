/*
 * Builds a level's checkpoint buttons, holds their thumbnails while the page is enabled, and
 * starts the level at a chosen checkpoint. Init fills the page and may be repeated; enable starts
 * the thumbnail and navigation routines, and disable stops them and drops the pictures. A start
 * goes from loadLevel through the menu's fade to a delayed routine, an intro movie where one
 * applies, and finally the canvas control. A preview level cannot be played, and a hidden one gets
 * no checkpoint buttons unless hidden levels are switched on.
 */
#include "menus/level_menu/level_checkpoints_screen.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/checkpoint_thumbnails.h"
#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/quality/quality_settings_manager.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/content/resources.h"
#include "engine/movie/movies.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "hero/camera/black_cam.h"
#include "menus/level_menu/button_checkpoint.h"
#include "menus/level_menu/level_menu.h"
#include "menus/level_menu/menu_bone_counter.h"
#include "menus/level_menu/menu_resources.h"
#include "menus/screens/canvas_control.h"
#include "menus/scroller/drum_scroller.h"
#include "menus/widgets/circle_image.h"
#include "menus/widgets/zig_zag_layout_group.h"

namespace zubo {

ENGINE_TYPE(LevelCheckpointsScreen, zubo::LevelScreen) {
    type.field("checkpointArea", &LevelCheckpointsScreen::checkpointArea);
    type.field("scrolller", &LevelCheckpointsScreen::scrolller);
    type.field("prevScrollButton", &LevelCheckpointsScreen::prevScrollButton);
    type.field("nextScrollButton", &LevelCheckpointsScreen::nextScrollButton);
    type.field("playButtonImage", &LevelCheckpointsScreen::playButtonImage);
    type.field("lockButtonAsset", &LevelCheckpointsScreen::lockButtonAsset);
    type.field("playButtonAsset", &LevelCheckpointsScreen::playButtonAsset);
    type.field("checkpointPrefab", &LevelCheckpointsScreen::checkpointPrefab);
    type.field("boneCounter", &LevelCheckpointsScreen::boneCounter);
    type.field("levelTheme", &LevelCheckpointsScreen::levelTheme);
    type.field("countdownText", &LevelCheckpointsScreen::countdownText);
    type.field("animationDelay", &LevelCheckpointsScreen::animationDelay);
    type.operation("generateCheckpointButtons", &LevelCheckpointsScreen::generateCheckpointButtons);
    type.operation("setScrollable", &LevelCheckpointsScreen::setScrollable);
    type.operation("UpdateNavigation", &LevelCheckpointsScreen::UpdateNavigation);
    type.operation("UnloadThumbnails", &LevelCheckpointsScreen::UnloadThumbnails);
    type.operation("loadLevelLastCheckpoint", &LevelCheckpointsScreen::loadLevelLastCheckpoint);
    type.operation("loadLevel", &LevelCheckpointsScreen::loadLevel);
}

bool LevelCheckpointsScreen::playable() const {
    return !level->preview;
}

// Independent of playable: a hidden level that is no preview still passes through Init, but there
// its play button is switched off instead of receiving an action.
bool LevelCheckpointsScreen::shown() const {
    return !level->hidden || CanvasSwitcher::showHiddenLevels;
}

// Building ----------------------------------------------------------------------------------------------

void LevelCheckpointsScreen::Init(LevelMenu* menu) {
    m_LevelMenu.reset(menu);
    if (level && !level->illustration.empty())
        levelTheme->picture.reset(MenuResources::loadPicture(level->illustration));
    if (!playable()) {
        // A preview loses its play action, and nothing more is built: no checkpoint buttons and no
        // bone count.
        play->onClick.removeAll();
        return;
    }
    // Builds only into an empty area, so a repeated Init keeps the buttons that are already there.
    if (checkpointArea->object().childCount() == 0 && !checkpointPrefab.empty()) generateCheckpointButtons();
    if (shown()) {
        play->onClick.removeAll();
        play->onClick.add(*this, [this] { loadLevelLastCheckpoint(); });
    } else {
        play->object().setActive(false);
    }
    // A level without bones leaves the counter untouched instead of showing a total of zero.
    if (boneCounter && !level->bones.empty())
        boneCounter->setAmmounts(SaveManager::GetBonesInLevel(*level), int(level->bones.size()));
}

void LevelCheckpointsScreen::generateCheckpointButtons() {
    if (!checkpoints.empty() || !shown()) return;
    size_t n = level->checkpoints.size();
    bool scrolling = n > maxFixedCheckpoints;
    if (scrolling) setScrollable();
    // The slots are sized up front and filled by index, so checkpoints[i] belongs to
    // level->checkpoints[i].
    checkpoints.assign(n, {});
    size_t newest = 0;
    for (size_t i = 0; i < n; ++i) {
        ButtonCheckpoint& button = *spawnCheckpoint();
        engine::Transform& t = button.transform();
        button.object().setParent(&checkpointArea->object(), false);
        // Position and scale are local, so they are reset only once the button hangs under its new
        // parent.
        t.setLocalPosition({0, 0, 0});
        t.setLocalScale({1, 1, 1});
        CheckpointAsset* checkpoint = level->checkpoints[i].get();
        button.Init(canvasControl.get(), level.get(), checkpoint);
        button.checkpointScreen.reset(this);
        if (scrolling)
            button.createScrollable(scrolller.get(), scrollPadding, scrollPadding,
                                    scrolller->component<DrumScroller>());
        // The first checkpoint is open even with an empty save. Gaps do not matter to newest,
        // which ends at the last open index: with 0, 1 and 3 reached it is 3.
        if (i == 0 || SaveManager::HasCheckpoint(level->guid, checkpoint->guid)) {
            button.setUnlocked();
            newest = i;
        } else {
            button.setLocked();
        }
        checkpoints[i].reset(&button);
    }
    // Without the test a level with no checkpoints would index an empty list.
    if (n > 0) checkpoints[newest]->markAsLastReachedCheckpoint();
    // Links each button to both neighbours, so it has to wait until every slot is filled.
    UpdateNavigation();
}

// Throws instead of returning null, so the caller may dereference the result at once.
ButtonCheckpoint* LevelCheckpointsScreen::spawnCheckpoint() {
    engine::Object* made = world().instantiate(checkpointPrefab);
    if (!made) throw std::runtime_error("no checkpoint button template \"" + checkpointPrefab + "\"");
    auto* button = made->component<ButtonCheckpoint>();
    if (!button) throw std::runtime_error("the checkpoint button template has no ButtonCheckpoint");
    return button;
}

void LevelCheckpointsScreen::setScrollable() {
    checkpointArea->object().setParent(&scrolller->object(), false);
    auto& row = *checkpointArea->component<ZigZagLayoutGroup>();
    row.childAlignment = engine::TextAlign::Left;
    row.setChildForceExpandWidth(false);
    row.setScrollable(true);
    row.size = 100;
    row.setZigZag(60);
    row.setSpacing(0);
    // With the pivot on its left edge the row keeps that edge in place and grows to the right as
    // buttons widen it.
    checkpointArea->setPivot({0, 0.5f});
    checkpointArea->setAnchorMax({0, checkpointArea->anchorMax().y});
    scrolller->component<DrumScroller>()->setContent(checkpointArea.get());
    // A list short enough to stay fixed never gets here, so its scroll area and arrows stay as the
    // template has them.
    scrolller->object().setActive(true);
    prevScrollButton->setActive(true);
    nextScrollButton->setActive(true);
}

// Navigation --------------------------------------------------------------------------------------------

void LevelCheckpointsScreen::UpdateNavigation() {
    if (checkpoints.empty()) return;
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        engine::Button& button = *checkpoints[i]->button;
        // Editing a copy keeps the links that are not set here: down on every button, left on the
        // first and right on the last.
        engine::Navigation nav = button.navigation;
        nav.up.reset(&play->object());
        if (i > 0) nav.left.reset(&checkpoints[i - 1]->button->object());
        if (i + 1 < checkpoints.size()) nav.right.reset(&checkpoints[i + 1]->button->object());
        button.navigation = nav;
    }
    m_LevelMenu->settingsButton->navigation.right.reset(&play->object());
    m_LevelMenu->usersButton->navigation.down.reset(&play->object());
}

engine::Routine LevelCheckpointsScreen::UpdatePlayButtonNavigation(bool withCheckpoints) {
    co_await engine::seconds(navigationDelay);
    if (withCheckpoints) {
        // The end of the unbroken run of reached checkpoints from the first; a page without buttons (a
        // hidden level) keeps its own link.
        engine::Object* last = nullptr;
        for (const auto& checkpoint : checkpoints) {
            // The padlock serves as the record of the state, because setLocked and setUnlocked
            // switch it. With buttons 1, 2 and 4 open the run ends at 2, whereas the button marked
            // as last reached is 4.
            if (checkpoint->lockImage->enabled()) break;
            last = &checkpoint->button->object();
        }
        if (last) play->navigation.down.reset(last);
    }
    linkPlayButton();
}

// Thumbnails --------------------------------------------------------------------------------------------

engine::Routine LevelCheckpointsScreen::LoadThumbnails() {
    // A level without a thumbnail set ends the routine here, and its buttons keep what they show.
    if (!level || level->checkpointThumbnails.empty()) co_return;
    std::string path = MenuResources::resourcePath(level->checkpointThumbnails);
    auto* loaded = world().resources().load<CheckpointThumbnails>(path);
    // The load is finished by the end of the frame; a page that leaves the view first drops it.
    co_await engine::endOfFrame();
    checkpointThumbnails.reset(loaded);
    if (!checkpointThumbnails || checkpoints.empty()) co_return;
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        ButtonCheckpoint& button = *checkpoints[i];
        // Pictures are matched to checkpoints by asset name, so the order of the set does not
        // matter and the first picture of that name wins.
        std::string name = button.checkpointAsset->name();
        engine::Picture* thumbnail = nullptr;
        for (const auto& picture : checkpointThumbnails->checkpointThumbnails)
            if (picture && picture->name() == name) {
                thumbnail = picture.get();
                break;
            }
        // A checkpoint without a matching picture is passed over; the others keep their turn,
        // since the delay below goes by index and not by the number of pictures found.
        if (!thumbnail) continue;
        button.image->setSprite(thumbnail);
        button.circle->setSprite(checkpointThumbnails->ringGraphics.get());
        // UnloadThumbnails switched both off when the page was last left, so they are switched on
        // again with their new pictures.
        button.image->setEnabled(true);
        button.circle->setEnabled(true);
        // Staggers the pop-ins along the row: with an animationDelay of 0.1 the first starts
        // without delay and the fourth after 0.3 seconds.
        button.StartAnimation(animationDelay * float(i));
    }
}

void LevelCheckpointsScreen::UnloadThumbnails() {
    for (const auto& checkpoint : checkpoints) {
        // Buttons go with the page; at its destruction some may already be gone.
        if (!checkpoint || !checkpoint->image || !checkpoint->circle) continue;
        // The buttons let go of their pictures before the set is unloaded below; the other way
        // round they would still refer to pictures of a set already given up.
        checkpoint->image->setSprite(nullptr);
        checkpoint->circle->setSprite(nullptr);
        checkpoint->image->setEnabled(false);
        checkpoint->circle->setEnabled(false);
    }
    // Null when no load got as far as being stored or the set has already been dropped, so a
    // second call ends here.
    if (!checkpointThumbnails) return;
    // The path is read from the set itself, so the reference can be cleared only after this call.
    world().resources().unload(checkpointThumbnails->path());
    checkpointThumbnails.reset(nullptr);
}

// Showing -----------------------------------------------------------------------------------------------

void LevelCheckpointsScreen::enable() {
    if (playable()) {
        playButtonImage->picture = playButtonAsset;
        if (boneCounter) boneCounter->setVisible();
        // The area goes active before the thumbnails are requested. Activating it enables the
        // buttons, which sets their scale to zero and stops their tweens, and that would undo a
        // pop-in begun earlier.
        checkpointArea->object().setActive(true);
        countdownText->object().setActive(false);
        run(LoadThumbnails());
        run(UpdatePlayButtonNavigation(true));
    } else {
        playButtonImage->picture = lockButtonAsset;
        if (boneCounter) boneCounter->setHidden();
        checkpointArea->object().setActive(false);
        run(UpdatePlayButtonNavigation(false));
        countdownText->object().setActive(true);
    }
}

void LevelCheckpointsScreen::disable() {
    // Stopped first, since a LoadThumbnails still waiting could otherwise resume and put pictures
    // back on a page that has just dropped them.
    stopAllRoutines();
    UnloadThumbnails();
}

// Starting a level --------------------------------------------------------------------------------------

void LevelCheckpointsScreen::loadLevelLastCheckpoint() {
    if (!playable()) return;
    // The fallback for a save that has reached no checkpoint of this level.
    CheckpointAsset* chosen = engine::at(level->checkpoints, 0).get();
    // The condition compares before it decrements, so the unsigned index runs from the last entry
    // down to 0 without wrapping: five checkpoints give 4 to 0. The first hit from the end is the
    // furthest checkpoint reached.
    for (size_t i = level->checkpoints.size(); i-- > 0;) {
        CheckpointAsset* checkpoint = level->checkpoints[i].get();
        if (checkpoint && SaveManager::HasCheckpoint(level->guid, checkpoint->guid)) {
            chosen = checkpoint;
            break;
        }
    }
    // The level loads only after the fade and a delay, so the button stops taking clicks now,
    // before a second one could begin another start.
    play->interactable = false;
    loadLevel(level.get(), chosen);
}

void LevelCheckpointsScreen::loadLevel(LevelAsset* levelAsset, CheckpointAsset* checkpointAsset) {
    // The game type is static and outlasts the page, so a standard start sets it too; an earlier
    // challenge would otherwise still be in force.
    SceneManager::gameType = SceneManager::GameType::STANDARD;
    // The fade's callback runs after this method has returned, so it gets its own references to
    // the menu, the page and both assets.
    engine::Ref<LevelMenu> menu = levelMenu;
    engine::Ref<LevelCheckpointsScreen> self(this);
    engine::Ref<LevelAsset> levelRef(levelAsset);
    engine::Ref<CheckpointAsset> checkpointRef(checkpointAsset);
    levelMenu->FadeOut([menu, self, levelRef, checkpointRef](TinyTween&) {
        BlackCam::setVisible(true);
        // On the menu, which stays active: the pager may deactivate this page while the mask closes.
        menu->run(self->LoadLevelDelayed(levelRef.get(), checkpointRef.get()));
    });
}

engine::Routine LevelCheckpointsScreen::LoadLevelDelayed(LevelAsset* levelAsset,
                                                         CheckpointAsset* checkpoint) {
    (void)levelAsset; // the page's own level is the one loaded
    // Held for the completion callback, which may run only after a whole movie. This routine runs
    // on the menu, so the stopAllRoutines in this page's disable does not end it.
    engine::Ref<LevelCheckpointsScreen> self(this);
    engine::Ref<CheckpointAsset> checkpointRef(checkpoint);
    auto wait = engine::seconds(loadDelay);
    co_await wait;
    auto intro = PlayIntroVideo(checkpoint, [self, checkpointRef] {
        self->canvasControl->loadLevel(self->level.get(), checkpointRef.get());
    });
    co_await intro;
}

// Compares asset pointers, so only the first checkpoint of the catalogue's first level matches. A
// missing catalogue, an empty list or a null checkpoint gives false, and the start then goes on
// without the movie.
bool LevelCheckpointsScreen::isFirstCheckpointOfGame(const CheckpointAsset* checkpoint) {
    GameAsset* game = GameAsset::Instance();
    if (!game || game->levels.empty() || !game->levels.front()) return false;
    const auto& first = game->levels.front()->checkpoints;
    return checkpoint && !first.empty() && first.front().get() == checkpoint;
}

engine::Routine LevelCheckpointsScreen::PlayIntroVideo(CheckpointAsset* checkpoint,
                                                       std::function<void()> onComplete) {
    if (isFirstCheckpointOfGame(checkpoint) && QualitySettingsManager::SupportsVideoPlayback()) {
        std::shared_ptr<const engine::MoviePlayback> movie = engine::movies().playFullScreen(introMovie);
        // The condition keeps its own shared pointer, so the playback object lives for as long as
        // it is being asked whether it is done.
        auto ended = engine::until([movie] { return movie->done(); });
        co_await ended;
    }
    // Reached with or without the movie, so the level load follows in both cases.
    onComplete();
}

} // namespace zubo
