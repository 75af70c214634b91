/*
 * Fades the target's alpha with one tween that runs forward to show and backward to hide. Show and
 * Hide set the state, which plays the tween, and switch the collider at once; tween updates reach
 * fadeUpdate, which sets the root's activity and the alpha. The tween is made on first need, as a
 * request may come before start.
 */
#include "level/switches/visibility_trigger.h"

#include "core/tween/tiny_tween.h"
#include "engine/base/mathf.h"

#include <algorithm>
#include <cmath>

namespace zubo {

void VisibilityTriggerTarget::describe(engine::StructFields<VisibilityTriggerTarget>& f) {
    f("root", &VisibilityTriggerTarget::root);
    f("meshFilters", &VisibilityTriggerTarget::meshFilters);
    f("spritesRenderers", &VisibilityTriggerTarget::spritesRenderers);
    f("svgRenderers", &VisibilityTriggerTarget::svgRenderers);
}

ENGINE_TYPE(VisibilityTrigger, engine::Component) {
    using V = VisibilityTrigger;
    type.field("target", &V::target);
    type.field("visibleOnAwake", &V::visibleOnAwake);
    type.field("minAlpha", &V::minAlpha);
    type.field("maxAlpha", &V::maxAlpha);
    type.field("easing", &V::easing);
    type.field("duration", &V::duration);
    type.property("state", &V::state, &V::setState);
    type.field("blockingCollider", &V::blockingCollider);
    type.operation("Show", &V::Show);
    type.operation("Hide", &V::Hide);
    type.operation("ForceShow", &V::ForceShow);
    type.operation("ForceHide", &V::ForceHide);
}

// Both start and setState come through here, so whichever runs first creates the tween and the
// other reuses it.
TinyTween& VisibilityTrigger::ensureTween() {
    if (!tween) {
        tween = TinyTween::create(duration, std::make_shared<engine::Curve>(easing),
                                  TinyTween::WrapMode::ONCE, {}, [this](TinyTween&) { fadeUpdate(); });
        tween->target = this;
        tween->Stop();
    }
    return *tween;
}

void VisibilityTrigger::start() {
    TinyTween& t = ensureTween();
    // A request made before the start (a checkpoint that wakes visited raises its events early) stands.
    if (_state != VisibilityState::NONE) return;
    if (visibleOnAwake) {
        firstVisibleOnAwake = true;
        if (maxAlpha != 0) setRootActive(true);
        setAlpha(maxAlpha);
        setBlocking(true);
        // The tween is put at its end so that a later Hide fades down from maxAlpha. The state
        // stays NONE, so the first Show or Hide is not dropped as a repeat.
        t.progress = t.duration;
        firstVisibleOnAwake = false;
    } else {
        if (minAlpha == 0) setRootActive(false);
        setAlpha(minAlpha);
        setBlocking(false);
    }
}

void VisibilityTrigger::destroy() {
    if (tween) tween->Destroy();
}

void VisibilityTrigger::setState(VisibilityState value) {
    if (value == _state) return;
    TinyTween& t = ensureTween();
    _state = value;
    // NONE is stored but neither stops nor turns a fade that is under way.
    if (value == VisibilityState::NONE) return;
    t.direction = value == VisibilityState::SHOW;
    t.Play();
}

void VisibilityTrigger::Show() {
    setState(VisibilityState::SHOW);
    // Set outside setState, so it also happens when the state was already SHOW; a write to the
    // state property leaves the collider alone.
    setBlocking(true);
}

void VisibilityTrigger::Hide() {
    setState(VisibilityState::HIDE);
    setBlocking(false);
}

void VisibilityTrigger::ForceShow() {
    // Show comes first because its change of state creates the tween if start has not run.
    // Stopping the tween at its end and applying that point then skips the fade.
    Show();
    tween->Stop();
    tween->setNormalizedProgress(1);
    fadeUpdate();
}

void VisibilityTrigger::ForceHide() {
    Hide();
    tween->Stop();
    fadeUpdate();
}

void VisibilityTrigger::fadeUpdate() {
    float e = easing.evaluate(tween->normalizedProgress());
    if (e > 0 && maxAlpha != 0) setRootActive(true);
    // With a minAlpha of 0.3 the root stays on, as the group is still faintly visible at the low
    // end.
    if (e <= 0 && minAlpha == 0) setRootActive(false);
    // The clamp keeps an overshooting curve inside the range: from 0.2 to 0.8, an eased 1.2 still
    // gives 0.8.
    setAlpha(minAlpha + (maxAlpha - minAlpha) * engine::mathf::clamp01(e));
}

void VisibilityTrigger::setRootActive(bool active) {
    if (target.root) target.root->setActive(active);
}

void VisibilityTrigger::setBlocking(bool blocking) {
    if (blockingCollider) blockingCollider->setEnabled(blocking);
}

void VisibilityTrigger::setAlpha(float alpha) {
    // Vertex colours hold bytes: an alpha of 0.5 is 127.5, rounded to 128. The renderers below get
    // the float as it is.
    auto a8 = uint8_t(std::lround(engine::mathf::clamp01(alpha) * 255));
    for (auto& filter : target.meshFilters) {
        if (!filter || !filter->drawnMesh() || filter->drawnMesh()->colours.empty()) continue;
        engine::Mesh& mesh = filter->mesh();
        for (auto& c : mesh.colours)
            c.a = a8;
        mesh.markChanged();
    }
    for (auto& sprite : target.spritesRenderers)
        if (sprite) sprite->colour.a = alpha;
    for (auto& renderer : target.svgRenderers)
        if (renderer) renderer->colour.a = alpha;
}

} // namespace zubo
