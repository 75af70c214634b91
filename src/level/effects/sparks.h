#pragma once
// Electric sparks: at random intervals a flash sprite blooms and fades while a burst of spark particles
// flies, the burst larger the bigger the flash.

#include "engine/base/curve.h"
#include "engine/base/routine.h"
#include "engine/particles/particles.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

#include <memory>

namespace zubo {

class TinyTween;

class Sparks : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> sparkParticles;
    bool repeat = true;
    int emitMin = 10, emitMax = 20;      ///< particles per ignition, before scaling by the flash size
    float delayMin = 1, delayMax = 1.5f; ///< seconds between ignitions
    engine::Ref<engine::SpriteRenderer> sparkIgnite;
    engine::Curve sparkIgniteAlphaCurve = engine::Curve::linear(0, 1, 1, 0);
    engine::Curve sparkIgniteSizeCurve = engine::Curve::linear(0, 0, 1, 1);
    float sparkIgniteMinDuration = 0.2f, sparkIgniteMaxDuration = 0.5f;
    float sparkIgniteMinSize = 0.5f, sparkIgniteMaxSize = 1.5f;
    float sparkIgniteMinAlpha = 0.25f, sparkIgniteMaxAlpha = 0.5f;
    engine::RoutineHandle lastRoutine;
    std::shared_ptr<TinyTween> tween;
    float sparkIgniteSize = 0, sparkAlpha = 0;

    void IgniteSparks();

    void wake() override;
    void enable() override;
    void disable() override;
    void destroy() override;

private:
    engine::Routine ignite();
    void flash();
    float between(float min, float max);
};

} // namespace zubo
