/*
 * Waking builds one tween that is kept for the component's life and reused for each wiggle.
 * `Wiggle` restarts it, and its callback `turn` writes the rotation from the curve. The tap
 * variant only adds a finger-down subscription, held between `enable` and `disable`, that leads to
 * the same `Wiggle`.
 */
#include "level/decor/wiggle_trigger.h"

#include "engine/scene/world.h"

#include "core/tween/tiny_tween.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "hero/touch/camera_raycast.h"

namespace zubo {

ENGINE_TYPE(WiggleTrigger, engine::Component) {
    type.field("easing", &WiggleTrigger::easing);
    type.field("duration", &WiggleTrigger::duration);
    type.field("angle", &WiggleTrigger::angle);
    type.operation("Wiggle", &WiggleTrigger::Wiggle);
}
ENGINE_TYPE(WobbleOnTapEffect, WiggleTrigger) {
    type.operation("HandleOnTap", &WobbleOnTapEffect::HandleOnTap);
}

void WiggleTrigger::wake() {
    startRotation = transform().angle();
    // The tween receives its own copy of the curve as it is now, while `turn` reads the `easing`
    // field directly.
    tween = TinyTween::create(duration, std::make_shared<engine::Curve>(easing), TinyTween::WrapMode::ONCE,
                              {}, [this](TinyTween&) { turn(); });
    tween->target = this;
    // Stopped at once, so that nothing turns before the first `Wiggle`.
    tween->Stop();
}

void WiggleTrigger::destroy() {
    // The tween's callback captures this component, so the tween has to end with it.
    if (tween) tween->Destroy();
}

void WiggleTrigger::Wiggle() {
    tween->Restart();
}

void WiggleTrigger::turn() {
    // Measured from the angle at waking, not the current one, so restarting in mid-wiggle does not
    // add up. A start of 10, an angle of 45 and a curve value of 0.5 give 32.5 degrees.
    float degrees = startRotation + angle * easing.evaluate(tween->normalizedProgress());
    transform().setRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void WobbleOnTapEffect::enable() {
    auto& pointers = world().module<engine::PointerEvents>();
    subscription_ =
        pointers.onFingerDown.add(*this, [this](int finger, glm::vec2 at) { HandleOnTap(finger, at); });
}

void WobbleOnTapEffect::disable() {
    // Looked up without insisting, since the module may be absent by the time the component is
    // disabled.
    if (auto* pointers = world().findModule<engine::PointerEvents>())
        pointers->onFingerDown.remove(subscription_);
    subscription_ = 0;
}

void WobbleOnTapEffect::HandleOnTap(int, glm::vec2 screen) {
    // The event arrives for a finger landing anywhere, so the ray test picks out taps on this
    // object's collider.
    if (CameraRaycast::Raycast(screen, component<engine::Collider>())) Wiggle();
}

} // namespace zubo
