/*
 * Compares the name it is given with its own and plays on an exact match, so triggers with
 * different names can receive the same event.
 */
#include "level/effects/particle_trigger.h"

#include "engine/base/log.h"

namespace zubo {

ENGINE_TYPE(ParticleTrigger, engine::Component) {
    type.field("particleName", &ParticleTrigger::particleName);
    type.field("particleSystem", &ParticleTrigger::particleSystem);
    type.operation("PlayParticles", &ParticleTrigger::PlayParticles);
}

void ParticleTrigger::PlayParticles(std::string name) {
    engine::log::message("PlayParticles");
    if (name == particleName) particleSystem->play();
}

} // namespace zubo
