#pragma once
// Owns everything on screen that is not the level: screens made from templates by id, kept in a stack with
// message boxes on top, sorted and hidden so that only the top one shows; a one-step history of ids; "Back"
// for the top screen; the menu music and the listener of the menus. Made on first use from the template
// "CanvasSwitcher" and kept for the whole run.

#include "engine/base/event.h"
#include "engine/base/global.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"
#include "menus/screens/dialog_type.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AsyncOperation;
class AudioClip;
class AudioListener;
class AudioMixer;
class AudioSource;
class Camera;
} // namespace engine

namespace zubo {

class CanvasControl;
class FacebookManager;
class CheckpointAsset;
class LevelAsset;
class SceneManager;
class DialogControl;
class MenuBackgroundMixer;
class ScreenControl;
class TinyTween;

class CanvasSwitcher : public engine::Component {
public:
    using CanvasSwitcherDelegate = engine::Event<ScreenControl*>;
    using OnActionDelegate = std::function<void(DialogControl&)>;

    /// The level menus also offer hidden levels while this is set.
    static engine::Global<bool> showHiddenLevels;
    /// A screen's canvas was switched on by `unhide`, or off by `hide`.
    static CanvasSwitcherDelegate& OnScreenEnabled();
    static CanvasSwitcherDelegate& OnScreenDisabled();
    /// A screen or message box was just made from its template, or is about to be destroyed.
    static CanvasSwitcherDelegate& OnScreenCreation();
    static CanvasSwitcherDelegate& OnScreenDestruction();

    engine::Ref<engine::AudioListener> audioListener; ///< on while a menu screen shows
    engine::Ref<engine::AudioSource> musicAudioSource;
    /// Exposed parameters "musicVolume", "soundVolume", "inGameMusicVolume", "uiVolume", in decibels.
    engine::Ref<engine::AudioMixer> audioMixer;
    engine::Ref<engine::AudioClip> menuMusicClip;
    /// The background behind the menu screens; it follows the main menu's page scroller.
    engine::Ref<MenuBackgroundMixer> mainMenuBackground;
    /// Receives the presses of the social-login buttons.
    engine::Ref<FacebookManager> facebookManager;

    // Screen templates, by resource path.
    std::string main, settings, mapControls, loading, game, pause, hint, winScreen, endScreen, deathScreen;
    /// Message-box templates.
    std::string confirmation, facebookDialog;
    /// Shown over everything by `showTransition`; not a screen of the stack.
    std::string transition;

    /// The screen stack; index 0 is the top.
    std::vector<engine::Ref<ScreenControl>> activeCanvases;
    /// The 3 s real-time cross-fade between the menu music (at its end) and the game's sound (at its start).
    std::shared_ptr<TinyTween> musicTween;

    static constexpr std::string_view MAIN = "MAIN", SETTINGS = "SETTINGS", SLOTS = "SLOTS", SKINS = "SKINS",
                                      STATS = "STATS", LOADING = "LOADING", GAME = "GAME", PAUSE = "PAUSE",
                                      CONFIRM_DIALOG = "CONFIRM_DIALOG", FACEBOOK_DIALOG = "FACEBOOK_DIALOG",
                                      HINT = "HINT", WINSCREEN = "WINSCREEN", ENDSCREEN = "ENDSCREEN",
                                      DEATHSCREEN = "DEATHSCREEN", MAPCONTROLS = "MAPCONTROLS";

    /// The one-step history of screen ids; empty is none.
    static engine::Global<std::string> lastScreen;
    static engine::Global<std::string> currentScreen;

    /// The switcher, made from its template when there is none.
    static CanvasSwitcher* instance();
    /// The first open screen from the top with that id, or null.
    static ScreenControl* getActiveScreen(std::string_view screenName);
    /// The top of the stack, or null.
    static ScreenControl* getCurrentScreen();
    static bool isScreenActive(std::string_view screenName);
    /// True when screens are open and every one of them is "GAME".
    static bool isGame();
    static void ResetHistory();
    /// −80 dB for 0 or less, else 20 · log10 of the value clamped to 0..1.
    static float GetDecibells(float linear);

    /// Closes every screen now and shows this one at the end of the frame.
    void showScreen(std::string screen, bool writeHistory);
    /// Closes every screen and shows this one at once.
    void showScreenNow(std::string screen, bool writeHistory);
    engine::Routine showScreenDelayed(std::string screen, bool writeHistory);
    /// Shows or makes the screen at once, over whatever is open.
    void showScreenEx(std::string screen, bool writeHistory);
    void showLastScreen(bool writeHistory);
    void showCurrentScreen(bool writeHistory);
    void closeAll();
    void closeScreen(ScreenControl* controlToClose);

    /// Makes a message box from a template over every screen.
    DialogControl* showDialog(std::string dialog, DIALOG_TYPE type, std::string caption,
                              OnActionDelegate onOk, OnActionDelegate onCancel);
    DialogControl* showConfirmDialog(DIALOG_TYPE type, std::string caption, OnActionDelegate onOk,
                                     OnActionDelegate onCancel);
    void showQuitPrompt();
    /// Asks before leaving the level for the main menu.
    void showMainMenuPrompt();

    /// Shows "LOADING", loads the level (from the checkpoint's part when given) and starts its game.
    void loadLevel(LevelAsset* level, CheckpointAsset* checkpoint);
    engine::Routine loadLevelRoutine(engine::Ref<LevelAsset> level, engine::Ref<CheckpointAsset> checkpoint);
    /// The level load's handler for the new root.
    static void levelLoaded(SceneManager* lvl);
    static engine::Routine LevelLoadedCoroutine(engine::Ref<SceneManager> lvl);
    /// Unloads the level and shows "MAIN".
    void unloadLevel();
    void showMainMenu();
    static engine::Routine unloadLevelDelayed();
    void showFacebookPrompt();

    /// Writes the current slot's volumes to the mixer (the settings screens call it after a change).
    void UpdateAudioMixer();
    /// Puts the menu music on the music source and starts it when it is silent.
    void SwitchToMenuMusic();
    /// Turns the cross-fade toward the menu music (true) or the game (false); a fade under way reverses
    /// from where it is.
    void DelayedStartMusic(bool value);
    void OnMusicTweenUpdate(TinyTween& tween);
    /// Scales the pointer's drag threshold to the screen's density.
    void InitEventSystem();
    /// Turns the TV remote's touch and absolute d-pad reports off.
    void InitMenu();
    /// Removes the start-up initialiser once the menu is up.
    void processDestroySplashscreen();
    void showTransition();

    /// Sorts the stack (top highest) and hides every screen under an overlaying one.
    void refreshActiveCanvases();
    CanvasControl* spawnCanvas(std::string templatePath);

    void wake() override;
    void destroy() override;
    /// Routes "Back" to the top screen.
    void frame() override;

private:
    struct ScreenEntry;
    /// The camera of the menu background's canvas, which draws every screen; null without a background.
    engine::Camera* menuCamera() const;
    void showBlackCamBehindMenus();
    ScreenEntry lookUp(std::string_view screen) const;
    void takeOutOfStack(ScreenControl* screen);
    void useMenuListener(bool menu);
    /// Leaves "LOADING" for the main menu when no level will register: the load failed or its scene has no
    /// root.
    void abandonLevelLoad(const LevelAsset* level, std::string_view why);

    /// Counts the level starts asked for; a start that is no longer the last gives way to the newer one.
    unsigned levelStarts_ = 0;
    /// The world's load of the last start's scene.
    std::shared_ptr<engine::AsyncOperation> levelLoad_;
};

} // namespace zubo
