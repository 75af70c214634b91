#include "hero/input/zbo_input_button.h"

#include "engine/input/input.h"

namespace zubo {

engine::Global<int> ZBOInputButton::holdingInputs{0};

unsigned ZBOInputButton::pointerEvents() const {
    return Selectable::pointerEvents() | Down | Up | Enter | Exit;
}

void ZBOInputButton::pointerDown(const engine::PointerPtr& e) {
    Selectable::pointerDown(e);
    // A hidden control takes no presses.
    if (!interactableNow()) return;
    ++holdingInputs.get();
    _holdingInput = true;
    if (auto press = onPress) press(e);
}

void ZBOInputButton::pointerUp(const engine::PointerPtr& e) {
    Selectable::pointerUp(e);
    --holdingInputs.get();
    _holdingInput = false;
    if (auto release = onRelease) release(e);
}

void ZBOInputButton::pointerEnter(const engine::PointerPtr& e) {
    Selectable::pointerEnter(e);
    if (holdingInputs > 0) _holdingInput = true;
}

void ZBOInputButton::pointerExit(const engine::PointerPtr& e) {
    Selectable::pointerExit(e);
    if (holdingInputs > 0) _holdingInput = false;
}

void ZBOInputButton::enable() {
    Selectable::enable();
    if (inverseGraphics) inverseGraphics->colour = {1, 1, 1, 0};
    holdingInputs = 0;
}

void ZBOInputButton::disable() {
    Selectable::disable();
    holdingInputs = 0;
}

void ZBOInputButton::frame() {
    Selectable::frame();
    // A release that never arrived must not leave him walking; a held mouse button counts as a touch, or a
    // mouse could never hold a move button.
    engine::Input& input = engine::input();
    if (input.touchCount() == 0 && !input.mouseHeld(0)) {
        holdingInputs = 0;
        _holdingInput = false;
    }
}

ENGINE_TYPE(ZBOInputButton, engine::Selectable) {
    type.field("inverseGraphics", &ZBOInputButton::inverseGraphics);
}

} // namespace zubo
