#pragma once
// The names of the player's actions, and what the game asks about the devices behind them.

#include "engine/input/input.h"

namespace zubo {

class PlayerInput {
public:
    static constexpr const char* MoveHorizontal = "Move Horizontal";
    static constexpr const char* Jump = "Jump";
    static constexpr const char* CursorHorizontal = "Cursor Horizontal";
    static constexpr const char* CursorVertical = "Cursor Vertical";
    static constexpr const char* CursorClick = "Cursor Click";
    static constexpr const char* CursorMode = "Cursor Mode";
    static constexpr const char* Menu = "Menu";
    static constexpr const char* Back = "Back";
    static constexpr const char* Submit = "Submit";
    static constexpr const char* SelectHorizontal = "Select Horizontal";
    static constexpr const char* SelectVertical = "Select Vertical";
    static constexpr const char* NextTab = "Next Tab";
    static constexpr const char* PreviousTab = "Previous Tab";
    static constexpr const char* Recalibrate = "Recalibrate";

    /// The one player's actions.
    static engine::Input& Get() { return engine::input(); }
    /// A real gamepad is connected (a "uinput-fpc" device does not count).
    static bool hasGamePad();
    /// Whether menus show a gamepad focus: on phones only with a gamepad, elsewhere always.
    static bool focusable();
    static bool supportsTouchOrMouse() { return true; }
};

} // namespace zubo
