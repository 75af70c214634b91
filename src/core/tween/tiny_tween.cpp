/*
 * Steps a progress value through time and reports it by callbacks. create lists the tween with a
 * shared motor, which calls Update each frame unless the tween is paused or held by its target.
 * Update moves progress by the scaled frame time, hands an end crossing to handleEnd, then brings
 * progress back into range. handleEnd either starts another pass or pauses the tween and completes
 * it. Destroy unlists it and lets go of what it held.
 */
#include "core/tween/tiny_tween.h"

#include "core/tween/tiny_tween_motor.h"
#include "engine/base/global.h"
#include "engine/base/mathf.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace zubo {
namespace {

engine::Global<engine::Ref<TinyTweenMotor>> theMotor;

} // namespace

std::shared_ptr<TinyTween> TinyTween::create(float duration, std::shared_ptr<engine::Curve> easing,
                                             WrapMode wrapMode, TinyTweenDelegate OnStart,
                                             TinyTweenDelegate OnUpdate, TinyTweenDelegate OnComplete) {
    // The constructor is private, so make_shared cannot reach it; a shared owner must exist before
    // Update or Destroy calls shared_from_this.
    std::shared_ptr<TinyTween> tween(new TinyTween());
    tween->OnStart = std::move(OnStart);
    tween->OnUpdate = std::move(OnUpdate);
    tween->OnComplete = std::move(OnComplete);
    tween->easing = easing ? std::move(easing) : std::make_shared<engine::Curve>(engine::Curve::easeInOut());
    tween->wrapMode = wrapMode;
    tween->duration = duration;
    return Add(tween);
}

void TinyTween::call(const TinyTweenDelegate& callback, TinyTween& tween) {
    // A copy: the callback may replace itself or destroy the tween while it runs.
    if (TinyTweenDelegate copy = callback) copy(tween);
}

void TinyTween::Play() {
    if (!paused) return;
    paused = false;
    call(OnStart, *this);
}

void TinyTween::Stop() {
    currentLoop = 0;
    progress = 0;
    paused = true;
}

void TinyTween::Restart() {
    currentLoop = 0;
    progress = 0;
    paused = false;
    call(OnStart, *this);
}

void TinyTween::Update() {
    // Keeps the tween alive to the end of its step, whatever its callbacks drop.
    auto self = shared_from_this();
    const auto& clock = engine::world().time();
    float dt = unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;

    if (progress >= 0 && direction) {
        call(OnUpdate, *this);
        progress += dt * timeScale;
        if (progress >= duration) handleEnd();
    } else if (progress <= duration && !direction) {
        call(OnUpdate, *this);
        progress -= dt * timeScale;
        if (progress <= 0) handleEnd();
    }

    // With duration 1, progress 0.9 and a step of 0.2, a forward run reaches 1.1: LOOP wraps it to
    // about 0.1, the other modes clamp it to 1.
    switch (wrapMode) {
    case WrapMode::ONCE:
    case WrapMode::PING_PONG:
        // The inner max keeps the upper bound at 0 or more, since std::clamp needs its bounds in
        // order.
        progress = std::clamp(progress, 0.0f, std::max(duration, 0.0f));
        break;
    case WrapMode::LOOP:
        // The engine's repeat gives 0 for a duration of 0, where a plain modulo would make it NaN.
        progress = engine::mathf::repeat(progress, duration);
        break;
    }
}

void TinyTween::handleEnd() {
    // A PING_PONG with loops 1 goes out, turns with currentLoop at 1, comes back and ends there,
    // as 1 < 1 fails.
    bool passesLeft = loops < 0 || currentLoop < loops;
    switch (wrapMode) {
    case WrapMode::PING_PONG:
        if (passesLeft) {
            ++currentLoop;
            direction = !direction;
            return;
        }
        break;
    case WrapMode::LOOP:
        if (passesLeft) {
            ++currentLoop;
            return;
        }
        break;
    case WrapMode::ONCE:
        break;
    default:
        return;
    }
    if (rewind) {
        currentLoop = 0;
        progress = 0;
    } else if (wrapMode != WrapMode::ONCE) {
        currentLoop = loops;
    }
    // Paused before the callbacks, so that OnComplete may call Play or Restart and have it stick.
    paused = true;
    call(OnUpdate, *this);
    call(OnComplete, *this);
}

void TinyTween::Destroy() {
    _beingDestroyed = true;
    Remove(shared_from_this());
    OnStart = nullptr;
    OnUpdate = nullptr;
    OnComplete = nullptr;
    easing.reset();
    target.reset();
}

float TinyTween::normalizedProgress() const {
    return duration != 0 ? progress / duration : 0.0f;
}

void TinyTween::setNormalizedProgress(float value) {
    // A value of 1.5 on a duration of 4 stores 4.
    if (duration != 0) progress = engine::mathf::clamp01(value) * duration;
}

float TinyTween::easingProgress() const {
    if (!easing) throw engine::MissingReference("easing of a destroyed tween");
    return easing->evaluate(duration != 0 ? progress / duration : 0.0f);
}

std::shared_ptr<TinyTween> TinyTween::Add(std::shared_ptr<TinyTween> tween) {
    if (!tween) return tween;
    Init();
    auto& list = theMotor.get()->tweens;
    // A tween listed twice would be stepped twice a frame.
    if (std::find(list.begin(), list.end(), tween) == list.end()) list.push_back(tween);
    return tween;
}

std::shared_ptr<TinyTween> TinyTween::Remove(std::shared_ptr<TinyTween> tween) {
    if (!tween) return tween;
    // Asks motor() and does not call Init, so removing a tween never creates a motor.
    if (TinyTweenMotor* m = motor()) std::erase(m->tweens, tween);
    return tween;
}

void TinyTween::Init() {
    if (motor()) return;
    theMotor = &engine::world().create("Tiny Tween").add<TinyTweenMotor>();
}

TinyTweenMotor* TinyTween::motor() {
    return theMotor.get().get();
}

} // namespace zubo
