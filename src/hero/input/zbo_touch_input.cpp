/*
 * Carries the on-screen buttons to the hero in two ways: the move buttons are polled while held,
 * and the jump button's handlers set flags that `frame` consumes. The jump button must be assigned
 * before RegisterDelegates runs, because that call hooks whichever button is set at the time.
 */
#include "hero/input/zbo_touch_input.h"

#include "core/scene/scene_manager.h"
#include "engine/render/material.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/rendering/zbo_renderer.h"

namespace zubo {

void ZBOTouchInput::Activate() {
    inputType = ZBOInputType::TOUCH;
    ZBOInput::Activate();
}

void ZBOTouchInput::Deactivate() {
    // The handlers come off first: the base raises the input-disabled event, and ZuboTouchUI
    // answers it by clearing the button reference this call needs.
    UnregisterDelegates();
    ZBOInput::Deactivate();
}

void ZBOTouchInput::RegisterDelegates() {
    if (!jumpButton) return;
    // The handlers outlive nothing: they test that this source is still there.
    engine::Ref<ZBOTouchInput> self(this);
    jumpButton->onPress = [self](const engine::PointerPtr&) {
        if (self) self->jump = true;
    };
    jumpButton->onRelease = [self](const engine::PointerPtr&) {
        if (self) self->jumpReleased = true;
    };
}

void ZBOTouchInput::UnregisterDelegates() {
    if (!jumpButton) return;
    jumpButton->onPress = nullptr;
    jumpButton->onRelease = nullptr;
}

void ZBOTouchInput::frame() {
    if (!moveable) return;
    if (moveLeftButton && moveLeftButton->holdingInput()) characterController->MoveHorizontal(-1);
    if (moveRightButton && moveRightButton->holdingInput()) characterController->MoveHorizontal(1);
    // A quick tap can set both flags before one frame. The press is passed on first, and each flag
    // is cleared once used, so one tap gives one jump.
    if (jump) {
        characterController->Jump();
        characterController->JumpPressed();
        jump = false;
    }
    if (jumpReleased) {
        characterController->JumpReleased();
        jumpReleased = false;
    }
    // Written every frame, so a tint or fade put on the player's material elsewhere does not last
    // while this source runs.
    if (ZBOCharacterController* hero = SceneManager::GetPlayer())
        hero->zboRenderer->sharedMaterial()->setColour({1, 1, 1, 1});
}

ENGINE_TYPE(ZBOTouchInput, ZBOInput) {
    type.field("moveLeftButton", &ZBOTouchInput::moveLeftButton);
    type.field("moveRightButton", &ZBOTouchInput::moveRightButton);
    type.field("jumpButton", &ZBOTouchInput::jumpButton);
    type.field("jump", &ZBOTouchInput::jump);
    type.field("jumpReleased", &ZBOTouchInput::jumpReleased);
    type.operation("RegisterDelegates", &ZBOTouchInput::RegisterDelegates);
    type.operation("UnregisterDelegates", &ZBOTouchInput::UnregisterDelegates);
}

} // namespace zubo
