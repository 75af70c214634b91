/*
 * Scales a target through one tween that wake builds. Grow and Shrink go through setState, which
 * picks the tween's direction and plays it; each update then calls scaleUpdate, which turns
 * progress into a size.
 */
#include "level/switches/scale_trigger.h"

#include "core/tween/tiny_tween.h"

namespace zubo {

ENGINE_TYPE(ScaleTrigger, engine::Component) {
    using S = ScaleTrigger;
    type.field("target", &S::target);
    type.field("scaleOnAwake", &S::scaleOnAwake);
    type.field("playOnAwake", &S::playOnAwake);
    type.field("minScale", &S::minScale);
    type.field("maxScale", &S::maxScale);
    type.field("easing", &S::easing);
    type.field("duration", &S::duration);
    type.property("state", &S::state, &S::setState);
    type.operation("Grow", &S::Grow);
    type.operation("Shrink", &S::Shrink);
}

void ScaleTrigger::wake() {
    firstVisibleOnAwake = scaleOnAwake;
    setScale(scaleOnAwake ? maxScale : minScale);
    tween = TinyTween::create(duration, std::make_shared<engine::Curve>(easing), TinyTween::WrapMode::ONCE,
                              {}, [this](TinyTween&) { scaleUpdate(); });
    tween->Stop();
    tween->target = this;
    // Starting at maxScale puts the tween at its end, so a later Shrink runs back from there.
    if (firstVisibleOnAwake) tween->progress = tween->duration;
    firstVisibleOnAwake = false;
    if (playOnAwake) tween->Play();
}

void ScaleTrigger::destroy() {
    if (tween) tween->Destroy();
}

void ScaleTrigger::setState(ScaleState value) {
    if (value == _state) return;
    _state = value;
    // Before wake there is no tween, so the state is stored without playing.
    if (value == ScaleState::NONE || !tween) return;
    tween->direction = value == ScaleState::GROW;
    tween->Play();
}

void ScaleTrigger::scaleUpdate() {
    float e = easing.evaluate(tween->normalizedProgress());
    // Between sizes 1 and 2, an eased 0.5 gives 1.5 and 1.1 gives 2.1.
    setScale(minScale + (maxScale - minScale) * e);
}

void ScaleTrigger::setScale(glm::vec2 scale) {
    if (target) target->transform().setLocalScale({scale, 1});
}

} // namespace zubo
