#pragma once
// The screen component of every screen the switcher shows by id: the menus, the game screen and the pause,
// hint, win, end, loading and death screens. It pauses and resumes the running game and forwards template
// buttons to the switcher's prompts.

#include "core/screens/screen_control.h"
#include "engine/base/event.h"
#include "engine/base/routine.h"

#include <string>

namespace zubo {

class DrumScroller;

class CanvasControl : public ScreenControl {
public:
    /// Raised with the page after the page scroller has jumped to it on show.
    engine::Event<int> onScrolledToCanvas;
    /// The screen's page scroller; may be absent.
    engine::Ref<DrumScroller> snapper;
    /// The page shown by `show` without a page.
    int defaultScreen = 0;
    /// Whether `show` jumps the page scroller to the page it is given.
    bool enabledScreenScroll = true;
    /// The game's time scale when this screen paused it.
    float lastTimeScale = 1;

    void show(CanvasSwitcher* switcher);
    /// Shows the canvas at once; the page jump comes at the end of the frame, once the layout is built.
    void show(CanvasSwitcher* switcher, int page);
    engine::Routine scrollToCanvas(int page);
    /// Has the switcher show a screen at the end of the frame; it runs on the switcher, so it outlives this
    /// screen.
    void openScreen(std::string screenID);

    /// Shows or hides the main menu's background behind the screens, when the switcher has one.
    static void ShowMenuBackground(bool value);

    void PauseGame();
    void ShowHint();
    void HideHint();
    void ResumeGame();
    void showQuitPrompt();
    void showMainMenuPrompt();
    void showFacebookPrompt();
    void testTransition();

private:
    void pauseWith(const char* screen);
};

} // namespace zubo
