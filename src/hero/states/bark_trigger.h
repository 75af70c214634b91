#pragma once
// The bark hub. Level events call `Bark` on a trigger to make Zubo bark at something (the trigger's target,
// else the trigger itself); cutscenes call the static forms. Whoever listens does the barking: without a
// listener nothing happens.

#include "engine/base/event.h"
#include "engine/base/global.h"
#include "engine/scene/component.h"

namespace zubo {

class BarkTrigger : public engine::Component {
public:
    /// Taking what to bark at.
    using BarkDelegate = engine::Event<engine::Object*>;
    static engine::Global<BarkDelegate> barkDelegate;
    static engine::Global<BarkDelegate> barkWithoutEffectDelegate;

    engine::Ref<engine::Object> barkTarget;

    /// Barks at `barkTarget`, or at this object when it has none.
    void Bark();
    static void Bark(engine::Object* target);
    static void BarkWithoutEffect(engine::Object* target);
};

} // namespace zubo
