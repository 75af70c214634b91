/*
 * Drives the hero from the movement axis and the jump action, and picks one of three hardware
 * pointer looks by what lies under the mouse.
 */
#include "hero/input/zbo_keyboard_input.h"

#include "hero/input/player_cursor.h"
#include "hero/input/player_input.h"

namespace zubo {

void ZBOKeyboardInput::Activate() {
    inputType = ZBOInputType::KEYBOARD;
    ZBOInput::Activate();
}

void ZBOKeyboardInput::frame() {
    if (!moveable) return;
    // Repeated each frame, so a drawn pointer that something else switched on does not linger
    // beside the hardware one.
    PlayerCursor::active = false;
    PlayerCursor::alpha = 0;
    moveByAxis(PlayerInput::Get().axis(PlayerInput::MoveHorizontal));
    jumpByAction();
    UpdateCursor();
}

void ZBOKeyboardInput::UpdateCursor() {
    engine::Input& input = PlayerInput::Get();
    if (PlayerCursor::touchableAt(input.mousePosition())) {
        if (input.mouseHeld(0))
            PlayerCursor::ShowHWClick();
        else
            PlayerCursor::ShowHWHover();
    } else {
        PlayerCursor::ShowHWNormal();
    }
}

ENGINE_TYPE(ZBOKeyboardInput, ZBOInput) {
    type.operation("UpdateCursor", &ZBOKeyboardInput::UpdateCursor);
}

} // namespace zubo
