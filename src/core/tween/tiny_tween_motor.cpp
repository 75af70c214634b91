#include "core/tween/tiny_tween_motor.h"

#include "core/tween/tiny_tween.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace zubo {

ENGINE_TYPE(TinyTweenMotor, engine::Component) {}

void TinyTweenMotor::wake() {
    object().keepAcrossLoads();
}

bool TinyTweenMotor::lostItsTarget(const TinyTween& tween) {
    return tween.target.wasSet() && !tween.target;
}

bool TinyTweenMotor::held(const TinyTween& tween) {
    return tween.target && !tween.target->activeAndEnabled();
}

void TinyTweenMotor::frame() {
    // By index against the current length: tweens listed during the pass run in it, and one unlisted during
    // it may make the next wait for the following frame.
    for (size_t i = 0; i < tweens.size(); ++i) {
        std::shared_ptr<TinyTween> tween = tweens[i];
        if (!tween) continue;
        if (lostItsTarget(*tween)) {
            // Its owner is gone: running it would call into a dead component, and nothing else will ever
            // unlist it, paused or not.
            tween->Destroy();
            --i;
            continue;
        }
        if (tween->paused || held(*tween)) continue;
        updateGuarded(*tween);
    }
}

void TinyTweenMotor::updateGuarded(TinyTween& tween) {
    // A callback that throws (an unset reference in a scene) is logged like any hook's, and the other
    // tweens of the frame still run.
    try {
        tween.Update();
    } catch (const std::exception& e) {
        engine::log::error("{}: tween: {}", tween.target ? tween.target->describe() : describe(), e.what());
    }
}

} // namespace zubo
