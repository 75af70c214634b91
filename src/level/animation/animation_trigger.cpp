/*
 * Both components answer trigger contacts by cross-fading an animator to the state that bears a
 * clip's name. AnimationTrigger does so for one chosen collider on entry and exit, and tests at
 * wake whether that collider is already inside. KufrTrigger accepts any collider but reacts a
 * single time.
 */
#include "level/animation/animation_trigger.h"

#include "core/maths/physics_2d_utils.h"

namespace zubo {

ENGINE_TYPE(AnimationTrigger, engine::Component) {
    using A = AnimationTrigger;
    type.field("triggerCollider", &A::triggerCollider);
    type.field("target", &A::target);
    type.field("onAwakeAnimation", &A::onAwakeAnimation);
    type.field("onEnterAnimation", &A::onEnterAnimation);
    type.field("onExitAnimation", &A::onExitAnimation);
    type.field("awakeDuration", &A::awakeDuration);
    type.field("enterDuration", &A::enterDuration);
    type.field("exitDuration", &A::exitDuration);
    type.field("firstVisibleOnAwake", &A::firstVisibleOnAwake);
}

ENGINE_TYPE(KufrTrigger, engine::Component) {
    type.field("animator", &KufrTrigger::animator);
    type.field("clip", &KufrTrigger::clip);
}

void AnimationTrigger::wake() {
    insideCollider = Physics2DUtils::Overlaps(triggerCollider.get(), component<engine::Collider>());
    crossFade(onAwakeAnimation, awakeDuration);
    // Comes after the awake fade so that the entry fade is the last one requested when the
    // collider starts inside.
    if (insideCollider) entered();
}

void AnimationTrigger::triggerEnter(engine::Collider& other) {
    if (&other != triggerCollider.get()) return;
    entered();
}

void AnimationTrigger::entered() {
    insideCollider = true;
    crossFade(onEnterAnimation, enterDuration);
}

void AnimationTrigger::triggerExit(engine::Collider& other) {
    if (&other != triggerCollider.get()) return;
    insideCollider = false;
    crossFade(onExitAnimation, exitDuration);
}

// A clip left unset skips its fade, so each of the three animations is optional; the target is
// needed only when a clip is set.
void AnimationTrigger::crossFade(const engine::Ref<engine::AnimationClip>& clip, float duration) {
    if (clip) target->crossFade(clip->name(), duration);
}

void KufrTrigger::triggerEnter(engine::Collider&) {
    if (played) return;
    // Never cleared here, so leaving and coming back does not replay the clip.
    played = true;
    animator->crossFade(clip->name(), fadeLength);
}

} // namespace zubo
