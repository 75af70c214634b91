/*
 * Compares the other object's x with the last one seen and shifts this object the opposite way by
 * the same amount, up to the limit.
 */
#include "level/effects/space_skate_particle_system_space_mover.h"

#include "engine/base/mathf.h"

namespace zubo {

ENGINE_TYPE(SpaceSkateParticleSystemSpaceMover, engine::Component) {
    type.field("m_MainObject", &SpaceSkateParticleSystemSpaceMover::m_MainObject);
    type.field("m_MaxMovement", &SpaceSkateParticleSystemSpaceMover::m_MaxMovement);
}

void SpaceSkateParticleSystemSpaceMover::wake() {
    m_LastWorldPosition = m_MainObject->transform().position();
}

void SpaceSkateParticleSystemSpaceMover::frame() {
    const glm::vec3 main = m_MainObject->transform().position();
    if (main.x == m_LastWorldPosition.x) return;
    const float drift = engine::mathf::clamp(m_LastWorldPosition.x - main.x, -m_MaxMovement, m_MaxMovement);
    engine::Transform& t = transform();
    t.setPosition(t.position() + glm::vec3(drift, 0, 0));
    // The full new position is stored even when the shift was cut: a step of 0.2 moves the field
    // by 0.05 and the rest is dropped.
    m_LastWorldPosition = main;
}

} // namespace zubo
