/*
 * Passes bark requests on through two static events, so callers and listeners need not know each
 * other. The instance form only picks the target, then uses the static one.
 */
#include "hero/states/bark_trigger.h"

namespace zubo {

engine::Global<BarkTrigger::BarkDelegate> BarkTrigger::barkDelegate;
engine::Global<BarkTrigger::BarkDelegate> BarkTrigger::barkWithoutEffectDelegate;

void BarkTrigger::Bark() {
    Bark(barkTarget ? barkTarget.get() : &object());
}

void BarkTrigger::Bark(engine::Object* target) {
    barkDelegate->raise(target);
}

void BarkTrigger::BarkWithoutEffect(engine::Object* target) {
    barkWithoutEffectDelegate->raise(target);
}

ENGINE_TYPE(BarkTrigger, engine::Component) {
    type.field("barkTarget", &BarkTrigger::barkTarget);
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    type.operation("Bark", static_cast<void (BarkTrigger::*)()>(&BarkTrigger::Bark));
}

} // namespace zubo
