#pragma once
// The look of a checkpoint: on the first visit its graphics turn into place and fade in.

#include "engine/base/curve.h"
#include "engine/scene/component.h"

#include <memory>

namespace engine {
class Renderer;
}

namespace zubo {

class Checkpoint;
class TinyTween;

class CheckpointRenderer : public engine::Component {
public:
    engine::Ref<zubo::Checkpoint> checkpoint;
    /// Turns from `startRotation` toward `endRotation`.
    engine::Ref<engine::Object> graphicsTrasform;
    engine::Ref<engine::Object> graphicsUnlocked;
    engine::Ref<engine::Object> graphicsLocked;
    /// Fades in with the turn.
    engine::Ref<engine::Renderer> svg;
    engine::Curve easing = engine::Curve::easeInOut();
    float startRotation = -180;
    float endRotation = 0;
    std::shared_ptr<TinyTween> tween;

    void InitTween();
    void Reset();
    void OnTweenUpdate(TinyTween& tween);
    /// The turn and fade-in; bound in the scene to a checkpoint event.
    void Trigger();

    void wake() override;
    void destroy() override;
};

} // namespace zubo
