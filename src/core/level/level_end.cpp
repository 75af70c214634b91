/*
 * Carries the player from the end of a level to the next one. LoadLevelTrigger::Load records the
 * completion and starts a routine that puts the hero to sleep, closes the iris and opens the win
 * screen. From there the player can share a square of the screen, go to the main menu or move on,
 * which leads to the end screen after the last playable level and to a load otherwise. The new
 * scene reports back through SceneManager::OnAddSceneHandler, which opens the game screen and
 * starts play. Routines that must outlive their screen run on the Coroutiner host.
 */
#include "core/level/level_end.h"

#include "puzzles/tutorials/tutorial_trigger.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_achievements_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/catalogue/skin_asset.h"
#include "core/hosts/coroutiner.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "core/screens/canvas_switcher.h"
#include "core/screens/screen_control.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/host/host.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/camera/black_cam.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/input/player_cursor.h"
#include "services/achievements/achievement_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/screenshot/screenshot.h"

#include <algorithm>

namespace zubo {

ENGINE_TYPE(LoadLevelTrigger, engine::Component) {
    type.operation("Load", &LoadLevelTrigger::Load);
}

ENGINE_TYPE(WinScreenManager, engine::Component) {
    type.field("animator", &WinScreenManager::animator);
    type.field("winScreenPhoto", &WinScreenManager::winScreenPhoto);
    type.field("nextLevelButton", &WinScreenManager::nextLevelButton);
    type.field("shareButton", &WinScreenManager::shareButton);
    type.field("mainMenuButton", &WinScreenManager::mainMenuButton);
    type.operation("ClickMainMenu", &WinScreenManager::ClickMainMenu);
    type.operation("ClickShare", &WinScreenManager::ClickShare);
    type.operation("ClickNextLevel", &WinScreenManager::ClickNextLevel);
}

ENGINE_TYPE(UnlockCheckpointsMenu, engine::Component) {
    type.operation("Unlock", &UnlockCheckpointsMenu::Unlock);
    type.operation("UnlockHiddenLevels", &UnlockCheckpointsMenu::UnlockHiddenLevels);
}

// Shared by all triggers, so a second trigger in the same level cannot end it again.
engine::Global<engine::Ref<SceneManager>> LoadLevelTrigger::endedLevel;

namespace {

constexpr const char* firstFiveAchievement = "com.plomvard.zubo2.firstfivefinished";
constexpr double sleepSeconds = 2;
constexpr float closingIrisSeconds = 1;
constexpr double closeAnimationSeconds = 2;
/// The level of the catalogue whose win screen in a challenge run gives the reward.
constexpr size_t challengeRewardLevel = 4;

void logLoaded(SceneManager& lvl) {
    engine::log::message("level loaded: {} ({})", lvl.object().name(), lvl.type().name());
}

/// The share square of the captured frame, or null without one.
std::shared_ptr<engine::Texture> captureSquare() {
    auto* graphics = engine::world().findModule<engine::Graphics>();
    std::shared_ptr<engine::Texture> frame = graphics ? graphics->capture() : nullptr;
    if (!frame || frame->pixels().empty()) return nullptr;
    glm::ivec2 screen = engine::screen::size();
    // The frame and the screen can differ in size; taking the smaller value on both axes keeps the
    // square inside the frame's pixels.
    WinScreenManager::Square square = WinScreenManager::ShareSquare(
        {std::min(screen.x, frame->width()), std::min(screen.y, frame->height())});
    size_t side = size_t(square.side);
    std::vector<uint32_t> pixels(side * side);
    // Copies row by row: the source index steps by the full width of the frame, the target index
    // by the side of the square.
    for (size_t y = 0; y < side; ++y)
        for (size_t x = 0; x < side; ++x)
            pixels[y * side + x] =
                frame->pixels()[(size_t(square.y) + y) * size_t(frame->width()) + size_t(square.x) + x];
    return std::make_shared<engine::Texture>(square.side, square.side, pixels);
}

/// Shows "LOADING" and loads the level after the loaded one; the menu comes back when nothing will register.
engine::Routine loadNextLevel() {
    CanvasSwitcher::instance()->showScreen(std::string(CanvasSwitcher::LOADING), true);
    // Must be set before the load starts, or the new scene could register with no one to open the
    // game screen.
    SceneManager::OnAddSceneHandler = SceneManager::AddSceneDelegate(&WinScreenManager::LevelLoaded);
    std::shared_ptr<engine::AsyncOperation> load = SceneManager::LoadNextSceneAsync();
    if (load) {
        // The wait is a local: GCC 12 frees a lambda's captures too early inside a co_await expression.
        engine::Wait loaded = engine::until([load] { return load->done(); });
        co_await loaded;
    } else {
        // "LOADING" shows at the end of this frame; the menu replaces it after that.
        co_await engine::endOfFrame();
    }
    if (load && load->succeeded) co_return;
    engine::log::error("the next level could not be loaded");
    // Without this reset the handler would stay in place and start a game on some later, unrelated
    // load.
    SceneManager::OnAddSceneHandler = SceneManager::AddSceneDelegate{};
    CanvasSwitcher::instance()->showScreen(std::string(CanvasSwitcher::MAIN), true);
}

} // namespace

// The level's end ---------------------------------------------------------------------------------------

void LoadLevelTrigger::Load() {
    SceneManager* loaded = SceneManager::loadedScene();
    if (!loaded) {
        engine::log::error("{}: no level is loaded", describe());
        return;
    }
    // Compares the scene object and not the level's record, so the same level can end again once
    // it has been loaded as a new scene.
    if (endedLevel->get() == loaded) return;
    endedLevel = engine::Ref<SceneManager>(loaded);
    // From here on no death starts: its iris would take the place of the one closing on the win screen.
    SceneManager::_spawning = true;

    if (LevelAsset* level = loaded->Level()) {
        SaveManager::SetLevelCompleted(level->guid);
        AnalyticsManager::CompletedLevel(level->name());
        if (level->achievements) AchievementManager::ReportAchievement(level->achievements->completedLevel);
    }
    // Asked after the completion above is recorded, so the level just finished counts toward the
    // pack.
    if (SaveManager::CompletedFirstLevelPack()) AchievementManager::ReportAchievement(firstFiveAchievement);
    SaveManager::Save();
    // Pausing stays off through the sleep and the closing iris; showWinScreen turns it on again.
    ScreenControl::CanPauseGame = false;
    run(LoadCoroutine());
}

engine::Routine LoadLevelTrigger::LoadCoroutine() {
    // A weak reference, because the hero may be destroyed during the wait below; the check after
    // the wait then ends the routine.
    engine::Ref<ZBOCharacterController> hero(SceneManager::GetPlayer());
    if (!hero) {
        engine::log::error("{}: no hero to end the level with", describe());
        co_return;
    }
    hero->EnablePlayerInput(false);
    TutorialTrigger::showContols = false;
    hero->zboAnimationController->cinematic = true;
    hero->zboAnimationController->sleep = true;
    co_await engine::seconds(sleepSeconds);
    if (!hero) co_return;
    auto showWinScreen = [] {
        ScreenControl::CanPauseGame = true;
        CanvasSwitcher::instance()->showScreen(std::string(CanvasSwitcher::WINSCREEN), true);
    };
    // Without a camera controller there is no iris to wait for, so the win screen opens directly.
    if (!CameraController::instance()) {
        engine::log::error("no camera controller is registered");
        showWinScreen();
        co_return;
    }
    // The win screen is handed over as a callback, so that the transition decides when it opens,
    // and this routine ends here.
    CameraController::ShowTransition(true, closingIrisSeconds, &hero->object(), showWinScreen,
                                     TransitionType::DEFAULT);
}

void LoadLevelTrigger::LevelLoaded(SceneManager* lvl) {
    WinScreenManager::LevelLoaded(lvl);
}

engine::Routine LoadLevelTrigger::LevelLoadedCoroutine(engine::Ref<SceneManager> lvl) {
    return WinScreenManager::LevelLoadedCoroutine(std::move(lvl));
}

// The win screen ----------------------------------------------------------------------------------------

WinScreenManager::Square WinScreenManager::ShareSquare(glm::ivec2 screen) {
    int side = std::max(0, std::min(screen.x, screen.y));
    return {std::max(0, (screen.x - side) / 2), 0, side};
}

void WinScreenManager::wake() {
    PlayerCursor::active = false;
    LoadWinScreenIllustration();
}

void WinScreenManager::start() {
    // Hidden while this screen is up; both ways out, ClickMainMenu and ClickNextLevel, make it
    // visible again.
    BlackCam::setVisible(false);
    UpdateNavigation();
    SceneManager* loaded = SceneManager::loadedScene();
    GameAsset* game = GameAsset::Instance();
    if (!loaded || !game || SceneManager::gameType.get() != SceneManager::GameType::CHALLENGE) return;
    // The size is tested before the index is used: the reward level is entry 4, so a catalogue of
    // four levels or fewer ends here.
    if (game->levels.size() <= challengeRewardLevel ||
        game->levels[challengeRewardLevel].get() != loaded->Level())
        return;
    AchievementManager::ReportAchievement(challengeAchievement);
    game->SaveAddCollectible(world().resources().load<SkinAsset>(rewardSkinPath));
}

void WinScreenManager::LoadWinScreenIllustration() {
    SceneManager* loaded = SceneManager::loadedScene();
    LevelAsset* level = loaded ? loaded->Level() : nullptr;
    if (!level || !winScreenPhoto) return;
    winScreenPhoto->picture = level->winScreen;
}

// Links the buttons from left to right as menu, share, next. When the share button is missing or
// inactive, menu and next point at each other, so that the focus does not land on a hidden button.
void WinScreenManager::UpdateNavigation() {
    if (!mainMenuButton || !nextLevelButton) {
        engine::log::error("{}: the main-menu and next-level buttons are not set", describe());
        return;
    }
    engine::Object* menu = &mainMenuButton->object();
    engine::Object* next = &nextLevelButton->object();
    if (shareButton && shareButton->object().activeSelf()) {
        engine::Object* share = &shareButton->object();
        mainMenuButton->navigation.right = share;
        shareButton->navigation.left = menu;
        shareButton->navigation.right = next;
        nextLevelButton->navigation.left = share;
    } else {
        mainMenuButton->navigation.right = next;
        nextLevelButton->navigation.left = menu;
    }
}

void WinScreenManager::ClickMainMenu() {
    BlackCam::setVisible(true);
    CanvasSwitcher::instance()->showMainMenuPrompt();
}

// Changes whether the buttons react but leaves them on screen, unlike ShowButtons; unset buttons
// are skipped.
void WinScreenManager::EnableButtons(bool value) {
    for (auto* button : {&nextLevelButton, &shareButton, &mainMenuButton})
        if (*button) (*button)->interactable = value;
}

void WinScreenManager::ShowButtons(bool value) {
    for (auto* button : {&nextLevelButton, &shareButton, &mainMenuButton})
        if (*button) (*button)->object().setActive(value);
}

void WinScreenManager::ClickShare() {
    // Blocks further clicks while a share is under way; ShareScreenShot enables the buttons again
    // as its last step.
    EnableButtons(false);
    run(ClickShareCoroutine());
}

engine::Routine WinScreenManager::ClickShareCoroutine() {
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    run(ShareScreenShot(Screenshot::shareText()));
}

// Takes the text by value because the routine goes on after its caller's temporary string is gone.
engine::Routine WinScreenManager::ShareScreenShot(std::string text) {
    // Hidden before the two waits, so that the frame captured afterwards is drawn without the
    // buttons.
    ShowButtons(false);
    co_await engine::endOfFrame();
    co_await engine::endOfFrame();
    // Whatever the capture or the share does, the buttons come back.
    try {
        std::shared_ptr<engine::Texture> square = captureSquare();
        // The pixels are copied by now, so the buttons can return before the share itself, which
        // may take time or throw.
        ShowButtons(true);
        std::string location = (world().host().dataFolder() / shareFileName).string();
        Screenshot::ShareImage(text, square.get(), location);
    } catch (const std::exception& e) {
        engine::log::error("the screenshot could not be shared: {}", e.what());
    }
    ShowButtons(true);
    EnableButtons(true);
}

void WinScreenManager::ClickNextLevel() {
    if (animator) animator->setTrigger("close");
    // Hiding the buttons also keeps a second click from starting another load during the closing
    // animation.
    ShowButtons(false);
    run(ClickNextLevelCoroutine());
}

engine::Routine WinScreenManager::ClickNextLevelCoroutine() {
    co_await engine::seconds(closeAnimationSeconds);
    BlackCam::setVisible(true);

    LevelAsset* lastPlayable = nullptr;
    LevelAsset* follower = nullptr;
    if (GameAsset* game = GameAsset::Instance()) {
        const auto& levels = game->levels;
        for (size_t i = 0; i < levels.size(); ++i) {
            // Empty entries and previews cannot be played. With A and B playable and C a preview,
            // the loop ends with B as the last playable level and C as its follower.
            if (!levels[i] || levels[i]->preview) continue;
            lastPlayable = levels[i].get();
            // The final entry has no follower of its own: the one noted before it stays.
            if (i + 1 < levels.size()) follower = levels[i + 1].get();
        }
    }
    world().time().timeScale = 1;
    CanvasSwitcher& switcher = *CanvasSwitcher::instance();
    switcher.closeAll();

    SceneManager* loaded = SceneManager::loadedScene();
    // After the last playable level there is nothing to load, so the end screen takes the place of
    // the loading screen.
    if (loaded && lastPlayable && loaded->Level() == lastPlayable) {
        // When the catalogue's final entry is itself playable, the follower noted from the entry
        // before it is that same level, and the stored level stays as it is.
        if (follower && follower != lastPlayable) SceneManager::setLastLoadedSceneUID(follower->guid);
        switcher.showScreen(std::string(CanvasSwitcher::ENDSCREEN), true);
        co_return;
    }
    // "LOADING" takes this screen away, and its routines with it: the load is waited for on the host.
    Coroutiner::Add(loadNextLevel());
}

// Called with the newly registered scene, which must not be null. The rest runs on the host, as
// the win screen is closed by now.
void WinScreenManager::LevelLoaded(SceneManager* lvl) {
    lvl->debugGame = false;
    logLoaded(*lvl);
    Coroutiner::Add(LevelLoadedCoroutine(engine::Ref<SceneManager>(lvl)));
}

engine::Routine WinScreenManager::LevelLoadedCoroutine(engine::Ref<SceneManager> /*lvl*/) {
    co_await engine::endOfFrame();
    CanvasSwitcher& switcher = *CanvasSwitcher::instance();
    // The order matters: old screens go before the game screen opens, and play starts once that
    // has been asked for.
    switcher.closeAll();
    switcher.showScreen(std::string(CanvasSwitcher::GAME), true);
    SceneManager::StartGame();
    // Cleared so that scenes added later during play do not run this start again.
    SceneManager::OnAddSceneHandler = SceneManager::AddSceneDelegate{};
    ScreenControl::CanPauseGame = true;
}

// Unlocking ---------------------------------------------------------------------------------------------

namespace {

// Unlocks, saves and closes the screens at once, then waits out the frame before opening the main
// screen. It has to run on the host, since closing the screens can take away the menu that started
// it.
engine::Routine unlockAll() {
    SaveManager::UnlockAllLevels();
    SaveManager::Save();
    CanvasSwitcher::instance()->closeAll();
    co_await engine::endOfFrame();
    CanvasSwitcher::instance()->showScreen(std::string(CanvasSwitcher::MAIN), true);
}

} // namespace

void UnlockCheckpointsMenu::Unlock() {
    Coroutiner::Add(unlockAll());
}

void UnlockCheckpointsMenu::UnlockHiddenLevels() {
    // Set before the routine starts, so that the main screen it opens already finds the flag on.
    CanvasSwitcher::showHiddenLevels = true;
    Coroutiner::Add(unlockAll());
}

} // namespace zubo
