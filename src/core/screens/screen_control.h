#pragma once
// Base of every screen and message box the switcher shows. A screen lives on its own persistent object,
// made from a template and destroyed at the next screen change; its canvas is switched off when a screen
// above it covers it.

#include "engine/base/event.h"
#include "engine/base/global.h"
#include "engine/scene/component.h"
#include "menus/screens/dialog_type.h"

#include <functional>
#include <string>

namespace engine {
class Canvas;
}

namespace zubo {

class ButtonEscape;
class CheckpointAsset;
class LevelAsset;
class CanvasSwitcher;
class DialogControl;
class FacebookButton;

class ScreenControl : public engine::Component {
public:
    using ScreenControlDelegate = engine::Event<>;

    /// Whether the pause and hint screens may open now; cleared while a level ends, a challenge restarts or
    /// a spawn's iris opens.
    static engine::Global<bool> CanPauseGame;

    /// The id under which the switcher finds the open screen ("MAIN", "GAME"...).
    std::string screenID;
    engine::Ref<engine::Canvas> canvas;
    /// The button pressed on "Back"; none on a screen that ignores it.
    engine::Ref<ButtonEscape> escapeButton;
    /// Set when the screen is shown.
    engine::Ref<CanvasSwitcher> switcher;
    ScreenControlDelegate OnScreenEnabled;
    ScreenControlDelegate OnScreenDisabled;

    /// Whether the screens below this one are hidden while it is open.
    virtual bool isOverlaying() const { return true; }
    /// Screens outlive scene loads.
    void wake() override;
    /// Goes back one step in the screen history.
    virtual void close();
    virtual void close(bool writeHistory);
    virtual void hide();
    virtual void unhide();
    /// "Back" on the top screen: presses its escape button.
    virtual void escapePressed();
    /// Screens that load a level by name override this; the base ignores it.
    virtual void loadLevel(std::string lName);
    /// Loads a level through the switcher, from the checkpoint when one is given.
    virtual void loadLevel(LevelAsset* level, CheckpointAsset* checkpoint);

    /// Opens the switcher's confirmation box over every screen.
    void showConfirmDialog(DIALOG_TYPE type, std::string caption, std::function<void(DialogControl&)> onOk,
                           std::function<void(DialogControl&)> onCancel);
    /// Hands a press of the social-login button to the switcher's social-login manager.
    void facebookButtonPress(FacebookButton& button);

protected:
    /// False, with a logged error, for a screen that no switcher has shown.
    bool shownBySwitcher() const;
};

} // namespace zubo
