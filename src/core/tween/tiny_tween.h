#pragma once
// The game's own tween: a progress in seconds that runs from 0 to `duration` (or back), calling back on
// start, on every step and on completion. One persistent motor advances every listed tween once a frame.
//
// Tweens are shared: the motor lists them and their owner keeps a pointer, and a callback may destroy its
// own tween or replace itself while it runs. A tween that its owner only drops stays listed and keeps running
// until `Destroy`; owners keep their tweens and re-use them (`Stop`, `Restart`, `Play`).
//
// Pitfalls worth knowing: `OnUpdate` runs before the advance, so it sees the progress of the previous step,
// and the last `OnUpdate` of a run sees the overshoot past the end (or 0 with `rewind`). A new tween runs
// from the next motor pass without `OnStart`.

#include "engine/base/curve.h"
#include "engine/base/ref.h"

#include <functional>
#include <memory>

namespace engine {
class Component;
}

namespace zubo {

class TinyTweenMotor;

class TinyTween : public std::enable_shared_from_this<TinyTween> {
public:
    enum class WrapMode { ONCE = 0, LOOP = 1, PING_PONG = 2 };
    using TinyTweenDelegate = std::function<void(TinyTween&)>;

    /// Makes a tween and lists it with the motor (made on first use). A null easing gets an ease-in-out
    /// curve from (0, 0) to (1, 1) of the tween's own, so a caller may rewrite its keys.
    static std::shared_ptr<TinyTween> create(float duration, std::shared_ptr<engine::Curve> easing = nullptr,
                                             WrapMode wrapMode = WrapMode::ONCE,
                                             TinyTweenDelegate OnStart = {}, TinyTweenDelegate OnUpdate = {},
                                             TinyTweenDelegate OnComplete = {});

    TinyTweenDelegate OnStart;
    TinyTweenDelegate OnUpdate;
    TinyTweenDelegate OnComplete;
    /// Maps progress / duration (0..1) to the eased value read by `easingProgress`.
    std::shared_ptr<engine::Curve> easing;
    float progress = 0; ///< seconds, 0..duration between steps
    bool unscaledTime = false;
    WrapMode wrapMode = WrapMode::ONCE;
    bool paused = false;
    float duration = 0; ///< seconds
    float timeScale = 1;
    bool direction = true; ///< true runs toward `duration`, false toward 0
    int loops = -1;        ///< extra passes; negative is endless
    int currentLoop = 0;
    bool rewind = false; ///< on the final end, jump back to progress 0 and loop 0
    /// While set, the tween runs only while this component is active and enabled; once it is destroyed the
    /// motor destroys the tween.
    engine::Ref<engine::Component> target;

    /// From paused only: resumes and calls `OnStart`.
    void Play();
    void Pause() { paused = true; }
    /// Back to the start and paused, without callbacks.
    void Stop();
    /// Back to the start, running, then `OnStart`.
    void Restart();
    /// One step of the frame time; called by the motor.
    void Update();
    /// Unlists the tween and drops its callbacks, easing and target.
    void Destroy();

    bool isPlaying() const { return !paused; }
    bool beingDestroyed() const { return _beingDestroyed; }
    /// progress / duration, unclamped; 0 for a duration of 0.
    float normalizedProgress() const;
    /// Stores clamp01(value) * duration; ignored for a duration of 0.
    void setNormalizedProgress(float value);
    float easingProgress() const;

    static std::shared_ptr<TinyTween> Add(std::shared_ptr<TinyTween> tween);
    static std::shared_ptr<TinyTween> Remove(std::shared_ptr<TinyTween> tween);
    static void Init();
    /// The motor, or null before the first tween (and after its object was destroyed).
    static TinyTweenMotor* motor();

private:
    TinyTween() = default;
    void handleEnd();
    static void call(const TinyTweenDelegate& callback, TinyTween& tween);

    bool _beingDestroyed = false;
};

} // namespace zubo
