/*
 * Holds what the input sources share: announcing themselves through the scene manager's events,
 * and turning an axis value or the jump action into calls on the character controller. Neither
 * helper tests `moveable`, so a source must do that before calling them.
 */
#include "hero/input/zbo_input.h"

#include "core/scene/scene_manager.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/input/player_input.h"

namespace zubo {

namespace {
/// Stick travel that reads as no input.
constexpr float axisDeadZone = 0.1f;
} // namespace

void ZBOInput::Activate() {
    engine::log::message("Input controller: {}", type().name());
    SceneManager::OnInputEnabled().raise(characterController.get(), this);
}

void ZBOInput::Deactivate() {
    SceneManager::OnInputDisabled().raise(characterController.get(), this);
}

// Only the sign survives: 0.35 becomes 1 and -0.35 becomes -1, while exactly 0.1 still counts as
// rest.
void ZBOInput::moveByAxis(float value) {
    if (value < -axisDeadZone)
        characterController->MoveHorizontal(-1);
    else if (value > axisDeadZone)
        characterController->MoveHorizontal(1);
}

void ZBOInput::jumpByAction() {
    engine::Input& input = PlayerInput::Get();
    if (input.down(PlayerInput::Jump)) {
        characterController->Jump();
        characterController->JumpPressed();
    }
    // Tested apart from the press, so a press and a release in one frame both arrive, in that
    // order.
    if (input.up(PlayerInput::Jump)) characterController->JumpReleased();
}

ENGINE_TYPE(ZBOInput, engine::Component) {
    type.field("type", &ZBOInput::inputType);
    type.field("characterController", &ZBOInput::characterController);
    type.field("moveable", &ZBOInput::moveable);
    type.operation("Activate", &ZBOInput::Activate);
    type.operation("Deactivate", &ZBOInput::Deactivate);
}

} // namespace zubo
