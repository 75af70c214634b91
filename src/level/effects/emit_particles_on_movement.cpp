/*
 * Compares the object's position with that of the previous frame and emits when it has moved and
 * enough time has gathered.
 */
#include "level/effects/emit_particles_on_movement.h"

#include "engine/scene/time.h"

#include <glm/geometric.hpp>

namespace zubo {

ENGINE_TYPE(EmitParticlesOnMovement, engine::Component) {
    type.field("pSystem", &EmitParticlesOnMovement::pSystem);
    type.field("rate", &EmitParticlesOnMovement::rate);
    type.field("emitEvery", &EmitParticlesOnMovement::emitEvery);
}

namespace {
/// Squared distance under which the object counts as at rest.
constexpr float stillDistance = 1e-10f;
} // namespace

void EmitParticlesOnMovement::enable() {
    // Starting from the current place keeps a move made while disabled from counting as movement.
    lastPosition = transform().position();
    elapsed = 0;
}

void EmitParticlesOnMovement::frame() {
    elapsed += time().deltaTime;
    const glm::vec3 now = trs->transform().position();
    const glm::vec3 moved = now - lastPosition;
    // Both sides are squared, so the limit is a step of 0.00001 units per frame.
    if (glm::dot(moved, moved) >= stillDistance && elapsed >= emitEvery) {
        pSystem->emit(rate);
        elapsed = 0;
    }
    lastPosition = now;
}

} // namespace zubo
