/*
 * Subscribes to BarkTrigger's two events on enable and drops both subscriptions on disable, using
 * the listener ids kept in between. A bark goes to the camera, then the animator, then m_onBark;
 * the variant without effect goes straight to its own event.
 */
#include "hero/states/bark_effect.h"

#include "hero/camera/camera_controller.h"
#include "hero/states/bark_trigger.h"

namespace zubo {

void BarkEffect::Bark(engine::Object* target) {
    // The camera keeps its own copy: this effect may go before the ripple ends.
    CameraController::BarkEffect(duration, std::make_shared<engine::Curve>(effectCurve), nullptr, target);
    // The trigger and the event follow the camera call, so if that call throws, neither happens.
    barkEffectAnimation->setTrigger("bark");
    m_onBark.raise();
}

void BarkEffect::BarkWithoutEffect(engine::Object*) {
    m_onBarkWithoutEffect.raise();
}

void BarkEffect::enable() {
    barkListener_ = BarkTrigger::barkDelegate->add(*this, [this](engine::Object* target) { Bark(target); });
    withoutEffectListener_ = BarkTrigger::barkWithoutEffectDelegate->add(
        *this, [this](engine::Object* target) { BarkWithoutEffect(target); });
}

void BarkEffect::disable() {
    // The delegates are static and the handlers capture this component, so they must not stay
    // subscribed after it is gone.
    BarkTrigger::barkDelegate->remove(barkListener_);
    BarkTrigger::barkWithoutEffectDelegate->remove(withoutEffectListener_);
}

ENGINE_TYPE(BarkEffect, engine::Component) {
    type.field("effectCurve", &BarkEffect::effectCurve);
    type.field("barkEffectAnimation", &BarkEffect::barkEffectAnimation);
    type.field("duration", &BarkEffect::duration);
    type.field("m_onBark", &BarkEffect::m_onBark);
    type.field("m_onBarkWithoutEffect", &BarkEffect::m_onBarkWithoutEffect);
    type.operation("Bark", &BarkEffect::Bark);
    type.operation("BarkWithoutEffect", &BarkEffect::BarkWithoutEffect);
}

} // namespace zubo
