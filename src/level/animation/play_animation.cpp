/*
 * Starts clips on a target animator, either at once or after a delay. Delayed starts share one
 * path: request() fills the single slot m_StartRoutine, frame() hands it to a startLater routine,
 * and that calls Play or Crossfade once the wait is over. Starts made by wake() and enable() take
 * this path too, through PlayInit, so they never play inside the activation itself.
 */
#include "level/animation/play_animation.h"

#include "engine/scene/world.h"

#include "engine/scene/time.h"

#include "engine/base/mathf.h"
#include "engine/host/host.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(PlayAnimation, engine::Component) {
    using P = PlayAnimation;
    using Clip = engine::AnimationClip*;
    type.field("target", &P::target);
    type.field("animationClip", &P::animationClip);
    type.field("animationClips", &P::animationClips);
    type.field("speed", &P::speed);
    type.field("resetOnAwake", &P::resetOnAwake);
    type.field("playOnAwake", &P::playOnAwake);
    type.field("playOnEnable", &P::playOnEnable);
    type.field("awakeOffset", &P::awakeOffset);
    type.field("awakeRandomOffset", &P::awakeRandomOffset);
    type.field("playRandom", &P::playRandom);
    type.field("playDelay", &P::playDelay);
    type.field("crossfadeDuration", &P::crossfadeDuration);
    type.field("crossfadeDelay", &P::crossfadeDelay);
    // Overloads share one operation name; the cast picks which of them each line registers.
    type.operation("Play", static_cast<void (P::*)(Clip)>(&P::Play));
    type.operation("Play", static_cast<void (P::*)(Clip, float)>(&P::Play));
    type.operation("PlayRandom", &P::PlayRandom);
    type.operation("PlayDelayed", static_cast<void (P::*)(Clip)>(&P::PlayDelayed));
    type.operation("PlayDelayed", static_cast<void (P::*)(Clip, float)>(&P::PlayDelayed));
    type.operation("PlayDelayedRandom", &P::PlayDelayedRandom);
    type.operation("Crossfade", static_cast<void (P::*)(Clip)>(&P::Crossfade));
    type.operation("Crossfade", static_cast<void (P::*)(Clip, float)>(&P::Crossfade));
    type.operation("CrossfadeRandom", &P::CrossfadeRandom);
    type.operation("CrossfadeDelayed", &P::CrossfadeDelayed);
    type.operation("CrossfadeDelayedRandom", &P::CrossfadeDelayedRandom);
    type.operation("Seek", &P::Seek);
    type.operation("SeekAndStop", &P::SeekAndStop);
    type.operation("PlayInit", &P::PlayInit);
}

// A null clip stands for animationClip, so a caller may pass null only while that field is set.
engine::AnimationClip& PlayAnimation::clipOrDefault(engine::AnimationClip* clip) const {
    return clip ? *clip : *animationClip;
}

void PlayAnimation::Play(engine::AnimationClip* clip, float normalizedOffset) {
    engine::Animator& animator = *target;
    // Set again at each start, which also releases an animator that SeekAndStop or wake() had left
    // at speed 0.
    animator.speed = speed;
    animator.play(clipOrDefault(clip).name(), normalizedOffset);
}

void PlayAnimation::Crossfade(engine::AnimationClip* clip, float normalizedOffset) {
    engine::Animator& animator = *target;
    animator.speed = speed;
    animator.crossFade(clipOrDefault(clip).name(), crossfadeDuration, normalizedOffset);
}

void PlayAnimation::Seek(float normalizedTime) {
    engine::Animator& animator = *target;
    animator.play(animator.currentState(), normalizedTime);
}

// Holds the animator at the given time. Seek does not touch the speed, so the hold lasts until
// Play, Crossfade or other code sets it again.
void PlayAnimation::SeekAndStop(float normalizedTime) {
    target->speed = 0;
    Seek(normalizedTime);
}

engine::AnimationClip* PlayAnimation::PickRandomClip() {
    // Besides giving a fallback, this keeps the unsigned size() - 1 below from wrapping around on
    // an empty list.
    if (animationClips.empty()) return animationClip.get();
    float v = engine::mathf::randomRange(world().host().random(), 0.0f, 1.0f);
    // Nearest integer, halves to the even one.
    long index = std::lrint(v * float(animationClips.size() - 1));
    // With three clips, a draw of 0.6 gives 1.2 and so index 1; a draw of 1 gives 2, the last
    // clip.
    return engine::at(animationClips, index).get();
}

void PlayAnimation::PlayDelayed(engine::AnimationClip* clip, float normalizedOffset) {
    request(false, clip, normalizedOffset);
}

void PlayAnimation::CrossfadeDelayed(engine::AnimationClip* clip) {
    request(true, clip, 0);
}

void PlayAnimation::request(bool crossfade, engine::AnimationClip* clip, float offset) {
    // There is one slot, so a second request made before frame() takes the first replaces it. A
    // request already handed to startLater is not affected.
    m_StartRoutine = PendingStart{crossfade, clip, offset, time().frameCount};
}

void PlayAnimation::frame() {
    // Taken up on the frame after the request: a request made earlier in this frame waits for the next.
    if (!m_StartRoutine || m_StartRoutine->requestedInFrame >= time().frameCount) return;
    PendingStart start = *m_StartRoutine;
    // Emptied before the routine starts, so that one request leads to one start.
    m_StartRoutine.reset();
    run(startLater(start.crossfade, start.clip, start.offset));
}

// Takes its arguments by value because a coroutine outlives the call that began it; they are kept
// in its own frame across the wait.
engine::Routine PlayAnimation::startLater(bool crossfade, engine::Ref<engine::AnimationClip> clip,
                                          float offset) {
    auto wait = engine::seconds(crossfade ? crossfadeDelay : playDelay);
    co_await wait;
    if (crossfade)
        Crossfade(clip.get(), offset);
    else
        Play(clip.get(), offset);
}

void PlayAnimation::PlayInit() {
    // Without the random option the factor is 1, which uses awakeOffset in full.
    float random = awakeRandomOffset ? engine::mathf::randomRange(world().host().random(), 0.0f, 1.0f) : 1.0f;
    float seconds = awakeOffset * random;
    float length = animationClip ? animationClip->length : 0;
    // Turns seconds into a share of the clip: an awakeOffset of 3 with a draw of 0.5 gives 1.5
    // seconds, which is 0.25 of a clip of length 6. A length of 0 avoids the division and passes
    // the random seconds on as they are, or 0 without the random option.
    float normalized = length != 0 ? seconds / length : (awakeRandomOffset ? seconds : 0);
    // The offset is worked out from animationClip's length, so it is passed on only with that clip
    // and not with a randomly picked one.
    if (playRandom)
        PlayDelayed(PickRandomClip());
    else
        PlayDelayed(animationClip.get(), normalized);
}

void PlayAnimation::wake() {
    // Rewinds the current state and freezes it, so the object shows that state's start until a
    // later Play or Crossfade restores the speed.
    if (resetOnAwake && target) {
        target->speed = 0;
        target->play(target->currentState(), 0);
    }
    if (animationClip && playOnAwake) PlayInit();
}

// If wake() has also made a request that frame() has not yet taken, this one replaces it, so
// having both options on still gives one start.
void PlayAnimation::enable() {
    if (animationClip && playOnEnable) PlayInit();
}

} // namespace zubo
