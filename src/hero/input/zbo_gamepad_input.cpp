/*
 * Turns a gamepad's axes and buttons into the hero's runs and jumps, then into the position, fade
 * and click state of the on-screen pointer. Activation sets the input type before the base
 * announces the source, because listeners such as ZuboTouchUI read it. `frame` writes the pointer
 * state that `lateFrame` then renders.
 */
#include "hero/input/zbo_gamepad_input.h"

#include "core/screens/canvas_switcher.h"
#include "engine/input/input.h"
#include "hero/input/gamepad_pointer.h"
#include "hero/input/player_cursor.h"
#include "hero/input/player_input.h"

namespace zubo {

namespace {
constexpr float showRate = 10, hideRate = 2;
} // namespace

void ZBOGamePadInput::Activate() {
    inputType = ZBOInputType::GAME_PAD;
    PlayerCursor::LoadPointer();
    GamepadPointer::centre();
    ZBOInput::Activate();
}

void ZBOGamePadInput::Deactivate() {
    PlayerCursor::active = false;
    PlayerCursor::DestroyPointer();
    ZBOInput::Deactivate();
}

void ZBOGamePadInput::frame() {
    if (!moveable) return;
    engine::Input& input = PlayerInput::Get();
    moveByAxis(input.axis(PlayerInput::MoveHorizontal));
    jumpByAction();
    // The hero is driven before the claim, so a refused claim costs this source only the frame's
    // pointer work.
    if (!GamepadPointer::claimFrame()) return;
    // It shows with the game screen, but leaving that screen does not hide it here.
    if (CanvasSwitcher::isGame()) PlayerCursor::active = true;

    glm::vec2 d = input.axis2D(PlayerInput::CursorHorizontal, PlayerInput::CursorVertical);
    bool click = input.held(PlayerInput::CursorClick);
    if (click || d != glm::vec2(0))
        GamepadPointer::fade(1, showRate);
    else
        GamepadPointer::fade(0, hideRate);
    PlayerCursor::dotted = false;
    PlayerCursor::cursorDown = click;
    GamepadPointer::move(d);
}

void ZBOGamePadInput::lateFrame() {
    PlayerCursor::Render();
}

ENGINE_TYPE(ZBOGamePadInput, ZBOInput) {}

} // namespace zubo
