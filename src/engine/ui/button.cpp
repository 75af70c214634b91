/*
 * Raises onClick for a pointer click with button 0 or for submit, in both cases only while
 * interactableNow() holds.
 */
#include "engine/ui/widgets.h"

namespace engine {

ENGINE_TYPE(Button, engine::Selectable) {
    type.field("onClick", &Button::onClick);
    type.operation("submit", &Button::submit);
}

unsigned Button::pointerEvents() const {
    return Selectable::pointerEvents() | Click;
}

void Button::pointerClick(const PointerPtr& p) {
    if (p->button != 0 || !interactableNow()) return;
    onClick.raise();
}

void Button::submit() {
    if (interactableNow()) onClick.raise();
}

} // namespace engine
