/*
 * On a tap, casts a ray along gravity, and if it finds ground, plays a tween that moves and turns
 * the object to the hit point. wake prepares the stopped tween with its handlers, pointerDown
 * fills in start, end and duration, and fallStep applies each update. On completion the component
 * disables itself.
 */
#include "level/touch/fall_on_tap_effect.h"

#include "core/tween/tiny_tween.h"
#include "engine/base/mathf.h"
#include "engine/scene/transform.h"

namespace zubo {

namespace {
constexpr int primaryButton = 0; // the left button, and every finger
/// How far below it the ground is looked for.
constexpr float groundSearch = 10;
} // namespace

ENGINE_TYPE(FallOnTapEffect, engine::Component) {
    type.field("raycastMask", &FallOnTapEffect::raycastMask);
    type.field("easing", &FallOnTapEffect::easing);
    type.field("speed", &FallOnTapEffect::speed);
    type.field("rotation", &FallOnTapEffect::rotation);
    type.field("tapable", &FallOnTapEffect::tapable);
    type.field("onClick", &FallOnTapEffect::onClick);
}

void FallOnTapEffect::wake() {
    falling = false;
    // The duration of 1 is replaced in pointerDown once the distance is known.
    tween = TinyTween::create(1, std::make_shared<engine::Curve>(easing), TinyTween::WrapMode::ONCE);
    engine::Ref<FallOnTapEffect> self(this);
    tween->OnUpdate = [self](TinyTween& t) {
        if (self) self->fallStep(t.easingProgress());
    };
    tween->OnComplete = [self](TinyTween&) {
        if (self) self->setEnabled(false);
    };
    tween->target = this;
    tween->Stop();
}

void FallOnTapEffect::destroy() {
    if (tween) tween->Destroy();
    tween.reset();
}

void FallOnTapEffect::pointerDown(const engine::PointerPtr& p) {
    // Once set, falling is cleared only by wake, so a second tap cannot restart the fall from half
    // way.
    if (!activeAndEnabled() || !tapable || p->button != primaryButton || falling) return;
    onClick.raise(p);
    engine::Physics& physics = world().module<engine::Physics>();
    glm::vec2 down = engine::mathf::normalized(physics.gravity());
    engine::RaycastHit hit = physics.raycast(transform().position2D(), down, groundSearch, raycastMask);
    // Without ground in range, falling stays false and a later tap tries again, though onClick has
    // been raised.
    if (!hit) return;
    startPosition = transform().position();
    startRotation = transform().angle();
    endPosition = {hit.point, startPosition.z};
    // A drop of 5 at speed 10 lasts 0.5 s.
    tween->duration = hit.distance / speed;
    tween->Play();
    falling = true;
}

void FallOnTapEffect::fallStep(float eased) {
    transform().setPosition(startPosition + (endPosition - startPosition) * eased);
    // From angle 10 with a rotation of 90, an eased 0.5 gives 55; x and y angles become 0.
    transform().setEulerAngles({0, 0, startRotation + rotation * eased});
}

} // namespace zubo
