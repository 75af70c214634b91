/*
 * Serves a gamepad and the touch screen at once, sharing one pointer between them. `touchMode`
 * remembers which was used last for pressing: a touch or held mouse button sets it, a gamepad
 * click clears it. `frame` gathers both inputs, moves the pointer and then chooses its fade.
 */
#include "hero/input/zbo_touch_with_gamepad_input.h"

#include "engine/input/input.h"
#include "hero/input/gamepad_pointer.h"
#include "hero/input/player_cursor.h"
#include "hero/input/player_input.h"

namespace zubo {

namespace {
constexpr float showRate = 10, hideRate = 2;
} // namespace

void ZBOTouchWithGamepadInput::Activate() {
    inputType = ZBOInputType::GAME_PAD;
    PlayerCursor::LoadPointer();
    GamepadPointer::centre();
    touchMode = true;
    ZBOInput::Activate();
}

void ZBOTouchWithGamepadInput::Deactivate() {
    PlayerCursor::active = false;
    PlayerCursor::DestroyPointer();
    ZBOInput::Deactivate();
}

void ZBOTouchWithGamepadInput::frame() {
    engine::Input& input = PlayerInput::Get();
    // `moveable` silences only the hero; the pointer work below goes on without it.
    if (moveable) {
        moveByAxis(input.axis(PlayerInput::MoveHorizontal));
        jumpByAction();
    }
    if (!GamepadPointer::claimFrame()) return;
    GamepadPointer::showWithGame();

    glm::vec2 d = input.axis2D(PlayerInput::CursorHorizontal, PlayerInput::CursorVertical);
    bool click = input.held(PlayerInput::CursorClick);
    bool used = false;
    if (click) {
        touchMode = false;
        used = true;
    } else {
        // Stick travel shows the pointer for this frame but leaves `touchMode` alone, so after a
        // touch it fades again once the stick rests.
        used = d != glm::vec2(0);
    }
    // The screen overrides the gamepad: the pointer jumps to the first touch, or to the mouse if
    // there is none, the stick's travel is dropped and the click is forced on.
    if (input.mouseHeld(0) || input.touchCount() > 0) {
        d = {0, 0};
        PlayerCursor::position =
            input.touchCount() > 0 ? input.touches().front().position : input.mousePosition();
        PlayerCursor::active = false;
        touchMode = true;
        click = true;
        used = false;
    }
    GamepadPointer::move(d);

    if (used) {
        GamepadPointer::fade(1, showRate);
    } else if (touchMode) {
        // With the stick at rest, touch mode fades the pointer wherever it lies. After a gamepad
        // click it stays up over a touchable object and fades elsewhere.
        GamepadPointer::fade(0, hideRate);
    } else if (PlayerCursor::touchableAt(PlayerCursor::position)) {
        PlayerCursor::ShowHWHover();
        GamepadPointer::fade(1, showRate);
    } else {
        PlayerCursor::ShowHWNormal();
        GamepadPointer::fade(0, hideRate);
    }
    PlayerCursor::dotted = false;
    PlayerCursor::cursorDown = click;
}

void ZBOTouchWithGamepadInput::lateFrame() {
    PlayerCursor::Render();
}

ENGINE_TYPE(ZBOTouchWithGamepadInput, ZBOInput) {
    type.field("touchMode", &ZBOTouchWithGamepadInput::touchMode);
}

} // namespace zubo
