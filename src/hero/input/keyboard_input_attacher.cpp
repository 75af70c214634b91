/*
 * Checks each frame whether the hero has a touch source but no keyboard source, and if so adds a
 * keyboard component to his object and registers it with him.
 */
#include "hero/input/keyboard_input_attacher.h"

#include "engine/host/host.h"
#include "engine/scene/world.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/input/zbo_keyboard_input.h"
#include "hero/input/zbo_touch_input.h"

namespace zubo {

void KeyboardInputAttacher::frame() {
    // A TV box's remote source reads the same actions.
    if (world().host().platform() == engine::Platform::AppleTV) return;
    if (!characterController) characterController = component<ZBOCharacterController>();
    ZBOCharacterController& hero = *characterController;
    // No touch source means nothing to do. Once the keyboard source is registered, GetInput finds
    // it and later frames stop here, so components do not pile up.
    ZBOTouchInput* touch = hero.GetInput<ZBOTouchInput>();
    if (!touch || hero.GetInput<ZBOKeyboardInput>()) return;
    auto& keyboard = hero.object().add<ZBOKeyboardInput>();
    // Copied once, when the source is added.
    keyboard.moveable = touch->moveable;
    hero.AddInput(&keyboard);
}

ENGINE_TYPE(KeyboardInputAttacher, engine::Component) {
    type.field("characterController", &KeyboardInputAttacher::characterController);
}

} // namespace zubo
