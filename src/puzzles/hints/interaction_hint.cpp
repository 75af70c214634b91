/*
 * Moves a highlight onto one of its targets from the update callback of a looping tween. `wake`
 * creates the tween, `tweenStep` places the highlight, and the operations control the tween or the
 * two indices. `Restart`, `Stop` and `Play` use the tween directly, so `wake` must have run;
 * `Reset` and `Destroy` check for it.
 */
#include "puzzles/hints/interaction_hint.h"

#include "core/maths/maths.h"
#include "core/tween/tiny_tween.h"
#include "engine/base/mathf.h"
#include "level/decoration/uv_mapper_2d.h"

namespace zubo {

ENGINE_TYPE(InteractionHint, engine::Component) {
    type.field("uvModifier", &InteractionHint::uvModifier);
    type.field("interactionTargets", &InteractionHint::interactionTargets);
    type.field("autoStart", &InteractionHint::autoStart);
    type.property("destinationIndex", &InteractionHint::destinationIndex,
                  &InteractionHint::setDestinationIndex);
    type.operation("Reset", &InteractionHint::Reset);
    type.operation("Restart", &InteractionHint::Restart);
    type.operation("Stop", &InteractionHint::Stop);
    type.operation("Play", &InteractionHint::Play);
    type.operation("Next", &InteractionHint::Next);
    type.operation("Previous", &InteractionHint::Previous);
    type.operation("Destroy", &InteractionHint::Destroy);
}

engine::Global<float> InteractionHint::delayShow(5.0f);
engine::Global<float> InteractionHint::starDuration(1.0f);

void InteractionHint::setDestinationIndex(int index) {
    // Clamped against the targets present at the call, so the list must be filled first: with
    // three targets, 7 becomes 2 and -1 becomes 0.
    _destinationIndex = engine::mathf::clamp(index, 0, int(interactionTargets.size()) - 1);
}

void InteractionHint::wake() {
    tween = TinyTween::create(delayShow, nullptr, TinyTween::WrapMode::LOOP);
    engine::Ref<InteractionHint> self(this);
    tween->OnUpdate = [self](TinyTween&) {
        if (self) self->tweenStep();
    };
    tween->target = this;
    if (!autoStart) tween->Stop();
    // A `Reset` before waking had no tween to restart and left this flag. It is replayed here, and
    // the flag is cleared afterwards because `Reset` sets it again.
    if (reset) {
        Reset(true);
        reset = false;
    }
}

void InteractionHint::destroy() {
    // The cycle never ends by itself; it goes with the hint.
    Destroy();
}

void InteractionHint::tweenStep() {
    if (!interactionTargets.empty() && _currentIndex >= 0 && _currentIndex < int(interactionTargets.size()) &&
        interactionTargets[size_t(_currentIndex)])
        uvModifier->vrTransform.position =
            interactionTargets[size_t(_currentIndex)]->transform().position2D();
    // With 5 and 1 the limit is 4: progress 3.9 takes up the destination, 4.2 keeps the current
    // target. This follows the placement, so a new target shows at the next step.
    if (tween->progress <= delayShow - starDuration) _currentIndex = _destinationIndex;
}

void InteractionHint::Reset(bool restart) {
    reset = true;
    _destinationIndex = 0;
    _currentIndex = 0;
    if (restart && tween && !tween->beingDestroyed()) Restart();
}

void InteractionHint::Restart() {
    tween->Restart();
    tweenStep();
}

void InteractionHint::Stop() {
    tween->Stop();
    tweenStep();
}

void InteractionHint::Play() {
    if (!tween->isPlaying()) tween->Play();
}

void InteractionHint::Next() {
    stepCurrent(1);
}

void InteractionHint::Previous() {
    stepCurrent(-1);
}

void InteractionHint::stepCurrent(int by) {
    const int count = int(interactionTargets.size());
    // Over all targets but the last: the last is reached only as a destination.
    if (count == 0 || count == 1) return;
    // With four targets the divisor is 3: a step forward from 2 gives 0, a step back from 0 gives
    // 2. A single target would make the divisor zero, hence the return above.
    _currentIndex = Maths::PositiveModulo(_currentIndex + by, count - 1);
}

void InteractionHint::Destroy() {
    if (tween && !tween->beingDestroyed()) tween->Destroy();
}

} // namespace zubo
