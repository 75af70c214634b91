/*
 * Forwards the platform's two rider events to its own. Since the platform raises exit before
 * removing the rider, listeners find him in its list on both events.
 */
#include "level/platforms/pressure_pad_trigger.h"

#include "hero/controller/zbo_character_controller.h"

namespace zubo {

ENGINE_TYPE(PressurePadTrigger, engine::Component) {
    type.field("platform", &PressurePadTrigger::platform);
    type.field("onCharacterEnter", &PressurePadTrigger::onCharacterEnter);
    type.field("onCharacterExit", &PressurePadTrigger::onCharacterExit);
}

void PressurePadTrigger::enable() {
    entered_ = platform->onCharacterEnter.add(
        *this, [this](ZBOCharacterController* c) { onCharacterEnter.raise(c); });
    exited_ =
        platform->onCharacterExit.add(*this, [this](ZBOCharacterController* c) { onCharacterExit.raise(c); });
}

void PressurePadTrigger::disable() {
    // The platform may already be gone at this point; then there is nothing to unsubscribe from.
    if (!platform) return;
    platform->onCharacterEnter.remove(entered_);
    platform->onCharacterExit.remove(exited_);
}

} // namespace zubo
