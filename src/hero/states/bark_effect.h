#pragma once
// Listens to the bark hub while enabled. A bark starts the camera's bark effect, which makes Zubo bark at the
// target and ripples the view; the effect's own little animation plays and the scene is told. A bark
// without effect only tells the scene.

#include "engine/animation/animator.h"
#include "engine/base/curve.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace zubo {

class BarkEffect : public engine::Component {
public:
    using TriggerEvent = engine::Event<>;

    /// Strength of the ripple over the effect's progress; it fades out as the curve reaches 1.
    engine::Curve effectCurve = engine::Curve::linear();
    /// Gets the trigger "bark" with each bark.
    engine::Ref<engine::Animator> barkEffectAnimation;
    float duration = 0.5f; ///< seconds of game time
    TriggerEvent m_onBark;
    TriggerEvent m_onBarkWithoutEffect;

    TriggerEvent& onBark() { return m_onBark; }
    TriggerEvent& onBarkWithoutEffect() { return m_onBarkWithoutEffect; }

    void Bark(engine::Object* target);
    void BarkWithoutEffect(engine::Object* target);

    void enable() override;
    void disable() override;

private:
    engine::ListenerId barkListener_ = 0, withoutEffectListener_ = 0;
};

} // namespace zubo
