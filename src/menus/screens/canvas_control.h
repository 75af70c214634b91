#pragma once
// The screen component of every screen the switcher shows by id: the menus, the game screen and the pause,
// hint, win, end, loading and death screens. It pauses and resumes the running game and forwards template
// buttons to the switcher's prompts.

#include "core/screens/screen_control.h"

#include <string>

namespace zubo {

class CanvasControl : public ScreenControl {
public:
    /// The page shown by `show` without a page.
    int defaultScreen = 0;
    /// The game's time scale when this screen paused it.
    float lastTimeScale = 1;

    void show(CanvasSwitcher* switcher);
    void show(CanvasSwitcher* switcher, int page);
    /// Has the switcher show a screen at the end of the frame; it runs on the switcher, so it outlives this
    /// screen.
    void openScreen(std::string screenID);

    void PauseGame();
    void ShowHint();
    void HideHint();
    void ResumeGame();
    void showQuitPrompt();
    void showFacebookPrompt();
    void testTransition();

private:
    void pauseWith(const char* screen);
};

} // namespace zubo
