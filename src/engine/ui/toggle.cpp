/*
 * Keeps an on/off value and mirrors it in the checkmark's tint alpha. Clicks and submits flip it
 * through setIsOn, which raises onValueChanged only on a real change; writing the isOn property
 * raises nothing.
 */
#include "engine/ui/widgets.h"

namespace engine {

ENGINE_TYPE(Toggle, engine::Selectable) {
    type.field("checkmark", &Toggle::checkmark);
    type.property("isOn", &Toggle::isOn, &Toggle::setIsOnWithoutNotify);
    type.field("onValueChanged", &Toggle::onValueChanged);
    type.operation("setIsOn", &Toggle::setIsOn);
}

namespace {

void showCheckmark(const Ref<Graphic>& checkmark, bool on) {
    if (Graphic* g = checkmark.get()) g->setTint({1, 1, 1, on ? 1.0f : 0.0f});
}

} // namespace

void Toggle::setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    showCheckmark(checkmark, on_);
    onValueChanged.raise(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    on_ = on;
    showCheckmark(checkmark, on_);
}

unsigned Toggle::pointerEvents() const {
    return Selectable::pointerEvents() | Click;
}

void Toggle::pointerClick(const PointerPtr& p) {
    if (p->button == 0 && interactableNow()) setIsOn(!on_);
}

void Toggle::submit() {
    if (interactableNow()) setIsOn(!on_);
}

// A toggle that was never set must still hide its checkmark, so waking applies on_ once more.
void Toggle::wake() {
    Selectable::wake();
    showCheckmark(checkmark, on_);
}

} // namespace engine
