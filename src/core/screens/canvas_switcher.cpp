/*
 * Keeps the open screens and message boxes in one stack, `activeCanvases`, whose front entry is
 * the top one. A screen id is looked up as a template, spawned, put at the front, and the stack is
 * then renumbered so that an overlaying screen hides what lies below it. Level loading and
 * unloading run as routines around that stack: LOADING goes up, the scene loads, its root reports
 * through `OnAddSceneHandler`, and GAME replaces LOADING before the game starts. The same object
 * fades between menu music and game sound, and swaps the audio listeners as screens change. One
 * instance lives across scene loads, while the screen history is static and holds ids, not
 * screens.
 */
#include "core/screens/canvas_switcher.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/hosts/coroutiner.h"
#include "core/quality/quality_settings_manager.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "core/screens/screen_control.h"
#include "core/startup/splash_screen_manager.h"
#include "core/tween/tiny_tween.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/content/localisation.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "hero/camera/black_cam.h"
#include "hero/camera/camera_controller.h"
#include "hero/input/zbo_apple_tv_input.h"
#include "menus/level_menu/menu_background_mixer.h"
#include "menus/screens/canvas_control.h"
#include "menus/screens/dialog_control.h"
#include "services/social/facebook_manager.h"

#include <algorithm>
#include <cmath>

namespace zubo {

ENGINE_TYPE(CanvasSwitcher, engine::Component) {
    type.field("audioListener", &CanvasSwitcher::audioListener);
    type.field("musicAudioSource", &CanvasSwitcher::musicAudioSource);
    type.field("audioMixer", &CanvasSwitcher::audioMixer);
    type.field("menuMusicClip", &CanvasSwitcher::menuMusicClip);
    type.field("mainMenuBackground", &CanvasSwitcher::mainMenuBackground);
    type.field("main", &CanvasSwitcher::main);
    type.field("settings", &CanvasSwitcher::settings);
    type.field("mapControls", &CanvasSwitcher::mapControls);
    type.field("loading", &CanvasSwitcher::loading);
    type.field("game", &CanvasSwitcher::game);
    type.field("pause", &CanvasSwitcher::pause);
    type.field("hint", &CanvasSwitcher::hint);
    type.field("winScreen", &CanvasSwitcher::winScreen);
    type.field("endScreen", &CanvasSwitcher::endScreen);
    type.field("deathScreen", &CanvasSwitcher::deathScreen);
    type.field("confirmation", &CanvasSwitcher::confirmation);
    type.field("facebookDialog", &CanvasSwitcher::facebookDialog);
    type.field("facebookManager", &CanvasSwitcher::facebookManager);
    type.field("transition", &CanvasSwitcher::transition);
    type.operation("showScreen", &CanvasSwitcher::showScreen);
    type.operation("showScreenNow", &CanvasSwitcher::showScreenNow);
    type.operation("showScreenEx", &CanvasSwitcher::showScreenEx);
    type.operation("showLastScreen", &CanvasSwitcher::showLastScreen);
    type.operation("showCurrentScreen", &CanvasSwitcher::showCurrentScreen);
    type.operation("closeAll", &CanvasSwitcher::closeAll);
    type.operation("closeScreen", &CanvasSwitcher::closeScreen);
    type.operation("showQuitPrompt", &CanvasSwitcher::showQuitPrompt);
    type.operation("showFacebookPrompt", &CanvasSwitcher::showFacebookPrompt);
    type.operation("showMainMenuPrompt", &CanvasSwitcher::showMainMenuPrompt);
    type.operation("unloadLevel", &CanvasSwitcher::unloadLevel);
    type.operation("showMainMenu", &CanvasSwitcher::showMainMenu);
    type.operation("UpdateAudioMixer", &CanvasSwitcher::UpdateAudioMixer);
    type.operation("SwitchToMenuMusic", &CanvasSwitcher::SwitchToMenuMusic);
    type.operation("DelayedStartMusic", &CanvasSwitcher::DelayedStartMusic);
    type.operation("InitEventSystem", &CanvasSwitcher::InitEventSystem);
    type.operation("showTransition", &CanvasSwitcher::showTransition);
    type.operation("InitMenu", &CanvasSwitcher::InitMenu);
    type.operation("processDestroySplashscreen", &CanvasSwitcher::processDestroySplashscreen);
    type.operation("refreshActiveCanvases", &CanvasSwitcher::refreshActiveCanvases);
}

namespace {

constexpr const char* switcherTemplate = "CanvasSwitcher";
/// Message boxes sit above every screen.
constexpr int dialogSortingOrder = 32767;
// Stands in for the logarithm of zero, which would be minus infinity.
constexpr float silenceDecibels = -80;
constexpr float musicFadeSeconds = 3;
/// The density at which the event system's drag threshold is authored.
constexpr float referenceDotsPerInch = 160;

engine::Global<engine::Ref<CanvasSwitcher>> theInstance;
engine::Global<CanvasSwitcher::CanvasSwitcherDelegate> screenEnabled;
engine::Global<CanvasSwitcher::CanvasSwitcherDelegate> screenDisabled;
engine::Global<CanvasSwitcher::CanvasSwitcherDelegate> screenCreation;
engine::Global<CanvasSwitcher::CanvasSwitcherDelegate> screenDestruction;

// Looks without creating. The static queries use this, so asking about a screen never spawns a
// switcher, as `instance()` would.
CanvasSwitcher* existingInstance() {
    return theInstance->get();
}

} // namespace

engine::Global<bool> CanvasSwitcher::showHiddenLevels{false};
// The history is one step deep: `showScreenEx` moves `currentScreen` here before it writes the new
// id.
engine::Global<std::string> CanvasSwitcher::lastScreen;
engine::Global<std::string> CanvasSwitcher::currentScreen;

CanvasSwitcher::CanvasSwitcherDelegate& CanvasSwitcher::OnScreenEnabled() {
    return screenEnabled;
}
CanvasSwitcher::CanvasSwitcherDelegate& CanvasSwitcher::OnScreenDisabled() {
    return screenDisabled;
}
CanvasSwitcher::CanvasSwitcherDelegate& CanvasSwitcher::OnScreenCreation() {
    return screenCreation;
}
CanvasSwitcher::CanvasSwitcherDelegate& CanvasSwitcher::OnScreenDestruction() {
    return screenDestruction;
}

// The single instance ----------------------------------------------------------------------------------

CanvasSwitcher* CanvasSwitcher::instance() {
    // The new object's `wake` stores itself in `theInstance`, so the instance is read back from
    // there and not from the result of `instantiate`. If it is still empty, the template carried
    // no switcher and the call throws, so callers never get null.
    if (!existingInstance()) engine::world().instantiate(switcherTemplate);
    if (CanvasSwitcher* s = existingInstance()) return s;
    throw engine::MissingReference("the template \"CanvasSwitcher\" made no screen switcher");
}

void CanvasSwitcher::wake() {
    // A second switcher removes itself before it touches the shared state. It has no music tween
    // by then, which is why `destroy` checks for one.
    if (CanvasSwitcher* other = existingInstance(); other && other != this) {
        engine::destroyImmediate(&object());
        return;
    }
    theInstance = engine::Ref<CanvasSwitcher>(this);
    object().keepAcrossLoads();
    // The menu music fades in from silence, on real time so that a paused game does not hold it.
    if (audioMixer) audioMixer->setFloat("musicVolume", GetDecibells(0));
    // The tween's callback holds a ref, not `this`, so an update that comes after the switcher has
    // gone does nothing.
    engine::Ref<CanvasSwitcher> self(this);
    musicTween =
        TinyTween::create(musicFadeSeconds, nullptr, TinyTween::WrapMode::ONCE, {}, [self](TinyTween& tween) {
            if (self) self->OnMusicTweenUpdate(tween);
        });
    musicTween->target.reset(this);
    musicTween->unscaledTime = true;
    showBlackCamBehindMenus();
}

// Null when the menu background or its canvas is not set; callers must allow for that.
engine::Camera* CanvasSwitcher::menuCamera() const {
    if (!mainMenuBackground || !mainMenuBackground->canvas) return nullptr;
    return mainMenuBackground->canvas->worldCamera.get();
}

void CanvasSwitcher::showBlackCamBehindMenus() {
    engine::Camera* camera = menuCamera();
    // Screens are spawned with this camera as their canvas camera, so it has to outlast the scene
    // it came from.
    if (camera) camera->object().keepAcrossLoads();
    // Until a level's iris opens, the screen is black wherever the menus do not draw.
    BlackCam::setVisible(true);
    if (auto* canvas = BlackCam::instance()->object().component<engine::Canvas>()) {
        canvas->mode = engine::CanvasMode::Camera;
        canvas->worldCamera = camera;
    }
}

void CanvasSwitcher::destroy() {
    if (musicTween) musicTween->Destroy();
    musicTween.reset();
}

// Queries -----------------------------------------------------------------------------------------------

ScreenControl* CanvasSwitcher::getActiveScreen(std::string_view screenName) {
    CanvasSwitcher* s = existingInstance();
    if (!s) return nullptr;
    for (auto& screen : s->activeCanvases)
        if (screen && screen->screenID == screenName) return screen.get();
    return nullptr;
}

// The front of the stack is the top screen, since screens and boxes are inserted there. The result
// is null for an empty stack and also when the top entry's screen has gone.
ScreenControl* CanvasSwitcher::getCurrentScreen() {
    CanvasSwitcher* s = existingInstance();
    if (!s || s->activeCanvases.empty()) return nullptr;
    return s->activeCanvases.front().get();
}

bool CanvasSwitcher::isScreenActive(std::string_view screenName) {
    return getActiveScreen(screenName) != nullptr;
}

bool CanvasSwitcher::isGame() {
    CanvasSwitcher* s = existingInstance();
    // The empty stack is ruled out first because `all_of` is true for an empty range. Anything
    // else in the stack makes the answer false: with PAUSE over GAME this is not the game.
    if (!s || s->activeCanvases.empty()) return false;
    return std::all_of(
        s->activeCanvases.begin(), s->activeCanvases.end(),
        [](const engine::Ref<ScreenControl>& screen) { return screen && screen->screenID == GAME; });
}

// Afterwards `showLastScreen` and `showCurrentScreen` do nothing until a screen is shown with
// `writeHistory`.
void CanvasSwitcher::ResetHistory() {
    currentScreen = std::string();
    lastScreen = std::string();
}

// Turns a linear volume into decibels for the mixer: 1 gives 0, 0.5 gives about -6, and 0 or less
// gives -80. Values above 1 are clamped, so a volume can never amplify.
float CanvasSwitcher::GetDecibells(float linear) {
    if (linear <= 0) return silenceDecibels;
    return 20 * std::log10(std::clamp(linear, 0.0f, 1.0f));
}

// Showing screens ---------------------------------------------------------------------------------------

struct CanvasSwitcher::ScreenEntry {
    const std::string* templatePath = nullptr; ///< null for an id without a template
    int page = 0;
};

// The entry points at this switcher's own path field, not at a copy.
CanvasSwitcher::ScreenEntry CanvasSwitcher::lookUp(std::string_view screen) const {
    // The four settings ids share one template; the page picks its tab.
    if (screen == MAIN) return {&main, 0};
    if (screen == SETTINGS) return {&settings, 1};
    if (screen == SKINS) return {&settings, 2};
    if (screen == SLOTS) return {&settings, 3};
    if (screen == STATS) return {&settings, 4};
    if (screen == MAPCONTROLS) return {&mapControls, 0};
    if (screen == LOADING) return {&loading, 0};
    if (screen == GAME) return {&game, 0};
    if (screen == PAUSE) return {&pause, 0};
    if (screen == HINT) return {&hint, 0};
    if (screen == WINSCREEN) return {&winScreen, 0};
    if (screen == ENDSCREEN) return {&endScreen, 0};
    if (screen == DEATHSCREEN) return {&deathScreen, 0};
    // An unknown id gets a null path, and `showScreenEx` then opens nothing.
    return {};
}

void CanvasSwitcher::showScreen(std::string screen, bool writeHistory) {
    run(showScreenDelayed(std::move(screen), writeHistory));
}

// The id is taken by value because the routine goes on after the caller has returned; a reference
// could dangle across the wait. The stack is emptied before the wait, so the new screen starts on
// a fresh one.
engine::Routine CanvasSwitcher::showScreenDelayed(std::string screen, bool writeHistory) {
    closeAll();
    co_await engine::endOfFrame();
    showScreenEx(screen, writeHistory);
}

// Does the same as `showScreen` without waiting for the end of the frame, so the new screen is in
// the stack when this returns.
void CanvasSwitcher::showScreenNow(std::string screen, bool writeHistory) {
    closeAll();
    showScreenEx(std::move(screen), writeHistory);
}

// Opens a screen over the ones already there, unlike `showScreen`, which closes them first. An id
// that is already open is moved to the top rather than spawned again. Background, music and
// listener are switched before the screen itself is looked for.
void CanvasSwitcher::showScreenEx(std::string screen, bool writeHistory) {
    ScreenEntry entry = lookUp(screen);
    // A level left from its pause or in the middle of a spawn can have stopped time; the main menu
    // always starts with time running.
    if (screen == MAIN) world().time().timeScale = 1;

    ScreenControl* open = getActiveScreen(screen);

    if (screen == GAME) {
        CanvasControl::ShowMenuBackground(false);
        DelayedStartMusic(false);
        useMenuListener(false);
    } else {
        InitMenu();
        CanvasControl::ShowMenuBackground(true);
        // Other menu screens leave the music source as it is, so opening the settings does not
        // touch the clip.
        if (screen == PAUSE || screen == MAIN) SwitchToMenuMusic();
        // LOADING leaves the fade's direction alone. The GAME screen that follows a load turns it
        // towards the game anyway.
        if (screen != LOADING) DelayedStartMusic(true);
        useMenuListener(true);
    }

    CanvasControl* shown = nullptr;
    if (open) {
        // The stack also holds message boxes, and an entry need not be a `CanvasControl`, hence
        // the checked cast.
        shown = dynamic_cast<CanvasControl*>(open);
        if (!shown) {
            engine::log::error("the open screen \"{}\" is not a screen shown by id", screen);
            return;
        }
        // Taken out before it is inserted again at the front, or the stack would list it twice.
        takeOutOfStack(open);
    } else if (entry.templatePath && !entry.templatePath->empty()) {
        shown = spawnCanvas(*entry.templatePath);
        if (!shown) return;
    } else {
        return;
    }

    // The loading screen keeps its template's order and leaves the stack as it is.
    bool loadingScreen = screen == LOADING;
    if (!loadingScreen) shown->canvas->sortingOrder = 0;
    shown->show(this, entry.page);
    // LOADING is put in the stack too, so `closeAll` and "Back" reach it. Skipping the refresh
    // below leaves the order and visibility of the screens under it unchanged.
    activeCanvases.insert(activeCanvases.begin(), engine::Ref<ScreenControl>(shown));
    if (!loadingScreen) refreshActiveCanvases();

    if (writeHistory) {
        // The old id must be saved before it is overwritten. Going from MAIN to SETTINGS leaves
        // MAIN as last and SETTINGS as current. Showing the current screen again with
        // `writeHistory` would make both the same, so the prompts pass false.
        lastScreen = currentScreen.get();
        currentScreen = screen;
    }
}

void CanvasSwitcher::showLastScreen(bool writeHistory) {
    if (!lastScreen->empty()) showScreen(lastScreen, writeHistory);
}

void CanvasSwitcher::showCurrentScreen(bool writeHistory) {
    if (!currentScreen->empty()) showScreen(currentScreen, writeHistory);
}

// Makes a screen ready to show but does not put it in the stack; the caller does that. Returns
// null when the template makes nothing or has no `CanvasControl`, and in the second case the
// useless object is destroyed again.
CanvasControl* CanvasSwitcher::spawnCanvas(std::string templatePath) {
    engine::Object* made = engine::world().instantiate(templatePath);
    if (!made) return nullptr;
    auto* screen = made->component<CanvasControl>();
    if (!screen) {
        engine::log::error("the screen template \"{}\" has no CanvasControl", templatePath);
        engine::destroy(made);
        return nullptr;
    }
    // Drawn by the menu camera, over the black one; while that camera is off it shows as an overlay.
    screen->canvas->mode = engine::CanvasMode::Camera;
    screen->canvas->worldCamera = menuCamera();
    // Raised before the screen is unhidden and before its `show` runs, so listeners get it ahead
    // of its page.
    OnScreenCreation().raise(screen);
    screen->unhide();
    if (screen->screenID == MAIN && mainMenuBackground)
        mainMenuBackground->setScroller(screen->snapper.get());
    return screen;
}

// Walks the stack from the top down. With PAUSE over GAME the orders are 2 and 1, and if PAUSE
// overlays, GAME is hidden. It must run after each change to the stack so that a screen uncovered
// by a closing one appears again.
void CanvasSwitcher::refreshActiveCanvases() {
    const int count = int(activeCanvases.size());
    bool covered = false;
    for (int index = 0; index < count; ++index) {
        ScreenControl* screen = activeCanvases[size_t(index)].get();
        if (!screen) continue;
        screen->canvas->sortingOrder = count - index;
        if (covered)
            screen->hide();
        else
            screen->unhide();
        // Updated after the screen's own turn, so an overlaying screen hides those below it but
        // not itself. Once set, it stays set for the rest of the stack.
        covered = covered || screen->isOverlaying();
    }
}

// Closing -----------------------------------------------------------------------------------------------

void CanvasSwitcher::closeAll() {
    // The loop runs over a copy because a listener of `OnScreenDestruction` may change
    // `activeCanvases`, which would invalidate the iteration.
    auto closing = activeCanvases;
    for (auto& screen : closing) {
        if (!screen) continue;
        OnScreenDestruction().raise(screen.get());
        engine::destroy(&screen->object());
    }
    // Cleared at once, without waiting for the objects to go, so `getActiveScreen` no longer finds
    // a closed screen and a new one is spawned.
    activeCanvases.clear();
}

void CanvasSwitcher::closeScreen(ScreenControl* controlToClose) {
    if (!controlToClose) return;
    // The screen leaves the stack first so that the refresh counts without it and shows what it
    // covered. It is destroyed last, after the listeners have received it.
    takeOutOfStack(controlToClose);
    refreshActiveCanvases();
    controlToClose->hide();
    OnScreenDestruction().raise(controlToClose);
    // The background was given this screen's snapper in `spawnCanvas` and must let go of it before
    // the screen is destroyed.
    if (controlToClose->screenID == MAIN && mainMenuBackground) mainMenuBackground->setScroller(nullptr);
    engine::destroy(&controlToClose->object());
}

// Removes the entry without hiding or destroying the screen; a screen that is not in the stack is
// ignored.
void CanvasSwitcher::takeOutOfStack(ScreenControl* screen) {
    std::erase_if(activeCanvases, [&](const engine::Ref<ScreenControl>& s) { return s.get() == screen; });
}

// Message boxes -----------------------------------------------------------------------------------------

DialogControl* CanvasSwitcher::showDialog(std::string dialog, DIALOG_TYPE type, std::string caption,
                                          OnActionDelegate onOk, OnActionDelegate onCancel) {
    // Null comes back when the template makes no object or has no `DialogControl`; nothing has
    // been added to the stack then.
    engine::Object* made = engine::world().instantiate(dialog);
    if (!made) return nullptr;
    auto* box = made->component<DialogControl>();
    if (!box) {
        engine::log::error("the message-box template \"{}\" has no DialogControl", dialog);
        engine::destroy(made);
        return nullptr;
    }
    OnScreenCreation().raise(box);
    box->show(this, type, std::move(caption), std::move(onOk), std::move(onCancel));
    activeCanvases.insert(activeCanvases.begin(), engine::Ref<ScreenControl>(box));
    refreshActiveCanvases();
    // Has to follow the refresh, which has just given the box its ordinary number in the stack.
    box->canvas->sortingOrder = dialogSortingOrder;
    return box;
}

DialogControl* CanvasSwitcher::showConfirmDialog(DIALOG_TYPE type, std::string caption, OnActionDelegate onOk,
                                                 OnActionDelegate onCancel) {
    return showDialog(confirmation, type, std::move(caption), std::move(onOk), std::move(onCancel));
}

void CanvasSwitcher::showQuitPrompt() {
    engine::Ref<CanvasSwitcher> self(this);
    showConfirmDialog(
        DIALOG_TYPE::OK_CANCEL, engine::translate("UI/QUIT/ARE_YOU_SURE"),
        [](DialogControl& box) { box.world().requestQuit(); },
        [self](DialogControl&) { self->showCurrentScreen(false); });
}

void CanvasSwitcher::showFacebookPrompt() {
    engine::Ref<CanvasSwitcher> self(this);
    showDialog(facebookDialog, DIALOG_TYPE::OK_CANCEL, engine::translate("UI/FACEBOOK/INFO"), {},
               [self](DialogControl&) { self->showCurrentScreen(false); });
}

void CanvasSwitcher::showMainMenuPrompt() {
    engine::Ref<CanvasSwitcher> self(this);
    // Picks the wording of the question. The OK action reads the game type again when it is
    // pressed.
    bool challenge = SceneManager::gameType.get() == SceneManager::GameType::CHALLENGE;
    showConfirmDialog(
        DIALOG_TYPE::OK_CANCEL,
        engine::translate(challenge ? "UI/MENU/ARE_YOU_SURE_CHALLENGE" : "UI/MENU/ARE_YOU_SURE"),
        [](DialogControl&) {
            BlackCam::setVisible(true);
            // Leaving a challenge forgets the last loaded scene; a standard game keeps its id.
            if (SceneManager::gameType.get() == SceneManager::GameType::CHALLENGE)
                SceneManager::ResetLastLoadedScene();
            // With the history empty, the box's own return to the current screen shows nothing.
            ResetHistory();
            Coroutiner::Add(unloadLevelDelayed());
        },
        [self](DialogControl&) { self->showCurrentScreen(false); });
}

// Levels ------------------------------------------------------------------------------------------------

void CanvasSwitcher::loadLevel(LevelAsset* level, CheckpointAsset* checkpoint) {
    closeAll();
    run(showScreenDelayed(std::string(LOADING), true));
    run(loadLevelRoutine(engine::Ref<LevelAsset>(level), engine::Ref<CheckpointAsset>(checkpoint)));
}

// Each start takes a number and compares it with `levelStarts_` after waiting. If two starts come
// in one frame, the first holds 1 while the counter is 2, so it returns before loading anything.
// If the first is already loading, the second waits for it, and the first gives up quietly after
// its own wait.
engine::Routine CanvasSwitcher::loadLevelRoutine(engine::Ref<LevelAsset> level,
                                                 engine::Ref<CheckpointAsset> checkpoint) {
    // A second start (a player tapping two checkpoints, or one twice) replaces the first: only the last
    // one loads and starts its game.
    const unsigned start = ++levelStarts_;
    co_await engine::endOfFrame();
    if (levelLoad_ && !levelLoad_->done()) {
        // The earlier start's scene arrives first, then this load replaces it, rather than load a second
        // copy beside it.
        engine::Wait earlier = engine::until([load = levelLoad_] { return load->done(); });
        // The wait holds its own pointer to the operation, so it still follows the earlier load if
        // `levelLoad_` is replaced meanwhile.
        co_await earlier;
    }
    if (start != levelStarts_) co_return;
    // Set before the load begins, because the root registers inside it and would otherwise find no
    // handler. It comes after the check above so that an outdated start cannot replace the handler
    // of a newer one.
    SceneManager::OnAddSceneHandler = SceneManager::AddSceneDelegate(&CanvasSwitcher::levelLoaded);
    std::shared_ptr<engine::AsyncOperation> load =
        level ? SceneManager::LoadSceneAsync(level.get(), checkpoint.get()) : nullptr;
    // Kept for the next start, which has to see whether this load is still running. It is null
    // when there was nothing to load.
    levelLoad_ = load;
    if (load) {
        // The wait is a local: GCC 12 frees a lambda's captures too early inside a co_await expression.
        engine::Wait loaded = engine::until([load] { return load->done(); });
        co_await loaded;
    }
    // An outdated start must leave before the failure check, or its failure would send the player
    // to the main menu while the newer level loads.
    if (start != levelStarts_) co_return;
    if (!load || !load->succeeded) {
        abandonLevelLoad(level.get(), "could not be loaded");
        co_return;
    }
    // The root registers while its scene wakes, inside the load.
    SceneManager* root = SceneManager::loadedScene();
    // Comparing scenes catches a root left from an earlier level: it is not null, but it does not
    // belong to this load.
    if (!root || &root->object().scene() != load->scene.get())
        abandonLevelLoad(level.get(), "has no root in its scene");
}

void CanvasSwitcher::abandonLevelLoad(const LevelAsset* level, std::string_view why) {
    // Nothing will register: rather than leave "LOADING" up for good, go back to the menu.
    engine::log::error("the level \"{}\" {}", level ? level->levelSceneName : "", why);
    // Without this the handler would stay set, and a root registering later would start a game
    // nobody asked for.
    SceneManager::OnAddSceneHandler = SceneManager::AddSceneDelegate{};
    showScreen(std::string(MAIN), true);
}

void CanvasSwitcher::levelLoaded(SceneManager* lvl) {
    // The flag can be set in the scene; a level that is loaded through the switcher runs with it
    // off.
    lvl->debugGame = false;
    // Post-processing smooths the picture itself, so the level then renders without multisampling.
    QualitySettingsManager::UpdateAntialiasing(
        QualitySettingsManager::postprocess() ? 0 : QualitySettingsManager::antialiasing());
    // The scene is still waking here, so the screens and the start of the game are left to a
    // routine that waits for the end of the frame.
    Coroutiner::Add(LevelLoadedCoroutine(engine::Ref<SceneManager>(lvl)));
}

// Takes the root as a ref because the level can be unloaded during the wait; a plain pointer could
// not be tested afterwards.
engine::Routine CanvasSwitcher::LevelLoadedCoroutine(engine::Ref<SceneManager> lvl) {
    co_await engine::endOfFrame();
    // A newer start has unloaded this level meanwhile; the handler is that start's now.
    if (!lvl || lvl.get() != SceneManager::loadedScene()) co_return;
    CanvasSwitcher& switcher = *instance();
    // Takes LOADING down. GAME follows through `showScreen` at the end of a frame, while the
    // game's own start is queued right away.
    switcher.closeAll();
    switcher.DelayedStartMusic(false);
    switcher.showScreen(std::string(GAME), true);
    SceneManager::StartGame();
    // The handler serves one load and is cleared once that level has started.
    SceneManager::OnAddSceneHandler = SceneManager::AddSceneDelegate{};
}

void CanvasSwitcher::unloadLevel() {
    Coroutiner::Add(unloadLevelDelayed());
}

// Goes to the menu without asking, but forgets a challenge's scene just as the prompt's OK does.
void CanvasSwitcher::showMainMenu() {
    if (SceneManager::gameType.get() == SceneManager::GameType::CHALLENGE)
        SceneManager::ResetLastLoadedScene();
    Coroutiner::Add(unloadLevelDelayed());
}

// The screens go first, then the level, then the main menu comes up, with a wait for the end of
// the frame between the steps. Showing MAIN also sets the time scale back to 1, which matters when
// the level was left while paused.
engine::Routine CanvasSwitcher::unloadLevelDelayed() {
    instance()->closeAll();
    co_await engine::endOfFrame();
    SceneManager::UnloadScene();
    co_await engine::endOfFrame();
    instance()->showScreen(std::string(MAIN), true);
}

// Sound and pointers ------------------------------------------------------------------------------------

void CanvasSwitcher::OnMusicTweenUpdate(TinyTween& tween) {
    if (!audioMixer) return;
    // The last update of a fade sees its overshoot.
    float p = std::clamp(tween.normalizedProgress(), 0.0f, 1.0f);
    // Read anew on each update, so a volume changed during a fade takes effect at once.
    float music = SaveManager::musicVolume();
    float sound = SaveManager::soundVolume();
    // Music and game sound cross over: at p = 0 the music is silent and the sound full, at p = 1
    // the reverse. With a stored music volume of 0.8 and p = 0.25 the music is at 0.2, about -14
    // decibels, while a sound volume of 1 is at 0.75, about -2.5.
    audioMixer->setFloat("musicVolume", GetDecibells(music * p));
    audioMixer->setFloat("soundVolume", GetDecibells(sound * (1 - p)));
    audioMixer->setFloat("inGameMusicVolume", GetDecibells(music));
    // The interface's sounds follow the stored sound volume from the start, not only after the settings
    // screen has been opened.
    audioMixer->setFloat("uiVolume", GetDecibells(sound));
}

// Applies the stored volumes directly, without the fade's progress. `soundVolume` is left out
// because it belongs to the fade, which keeps the game's sounds down behind the menus.
void CanvasSwitcher::UpdateAudioMixer() {
    if (!audioMixer) return;
    float music = SaveManager::musicVolume();
    audioMixer->setFloat("musicVolume", GetDecibells(music));
    audioMixer->setFloat("inGameMusicVolume", GetDecibells(music));
    audioMixer->setFloat("uiVolume", GetDecibells(SaveManager::soundVolume()));
}

void CanvasSwitcher::DelayedStartMusic(bool value) {
    // True fades towards the menu music, false towards the game's sound. The tween is made in
    // `wake`, so this must not be called before that.
    musicTween->direction = value;
    musicTween->Play();
}

void CanvasSwitcher::SwitchToMenuMusic() {
    if (!musicAudioSource) return;
    // A source that already plays the menu clip is left alone, so going from PAUSE to MAIN does
    // not start the music over.
    if (musicAudioSource->clip != menuMusicClip) musicAudioSource->clip = menuMusicClip;
    if (!musicAudioSource->isPlaying()) musicAudioSource->play();
}

void CanvasSwitcher::useMenuListener(bool menu) {
    // The two listeners are switched opposite ways, so the menu's and the level camera's do not
    // both hear. Without a level there is no camera controller, and the menu's is switched alone.
    if (audioListener) audioListener->setEnabled(menu);
    // In the game the level's camera hears the world; over the menus it is silent.
    CameraController* camera = CameraController::instance();
    if (camera && camera->audioListener) camera->audioListener->setEnabled(!menu);
}

// Raises the drag threshold on dense screens so that a finger's small movement still counts as a
// tap. A threshold of 10 becomes 20 at 320 dpi; at 80 dpi, or a reported 0, it stays 10. The
// result overwrites the value it was computed from, so call this once: a second call at 320 dpi
// would make it 40.
void CanvasSwitcher::InitEventSystem() {
    auto& pointers = world().module<engine::PointerEvents>();
    float dpi = world().module<engine::Input>().screenDpi();
    int threshold = pointers.dragThreshold;
    // Round half to even: the default floating-point rounding mode.
    int scaled = int(std::nearbyint(float(threshold) * dpi / referenceDotsPerInch));
    pointers.dragThreshold = std::max(threshold, scaled);
}

void CanvasSwitcher::showTransition() {
    engine::world().instantiate(transition);
}

// Turns both remote settings off for the menus. `showScreenEx` calls this for each id other than
// GAME.
void CanvasSwitcher::InitMenu() {
    ZBOAppleTVInput::setAppleTVRemoteTouchesEnabled(false);
    ZBOAppleTVInput::setAppleTVReportAbsoluteDpadValues(false);
}

void CanvasSwitcher::processDestroySplashscreen() {
    if (SplashScreenManager* splash = world().find<SplashScreenManager>(true)) {
        // Deactivated first so that the splash disappears now, whenever its destruction takes
        // effect.
        splash->object().setActive(false);
        engine::destroy(&splash->object());
    }
}

// "Back" ------------------------------------------------------------------------------------------------

void CanvasSwitcher::frame() {
    // Only the top screen hears it, once: screens' escape buttons do not listen for themselves.
    auto* input = world().findModule<engine::Input>();
    if (!input || !input->down("Back")) return;
    // The top screen is fetched once per press, so if it closes itself, the one below does not
    // receive the same press. Nothing uses `top` after the call, since the screen may be on its
    // way out by then.
    if (ScreenControl* top = getCurrentScreen()) top->escapePressed();
}

} // namespace zubo
