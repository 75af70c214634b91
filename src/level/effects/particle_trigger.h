#pragma once
// Plays a particle system when an animation event names it.

#include "engine/particles/particles.h"
#include "engine/scene/component.h"

#include <string>

namespace zubo {

class ParticleTrigger : public engine::Component {
public:
    std::string particleName;
    engine::Ref<engine::ParticleSystem> particleSystem;

    /// Logs every call; plays the system when the name is this trigger's.
    void PlayParticles(std::string name);
};

} // namespace zubo
