/*
 * Runs a timed flight that updates conditions at take-off and at landing. Take-off sets
 * `activatedFlying`, completes the flying condition and schedules the landing by its operation
 * name; landing clears the flag and then decides by the perch.
 */
#include "puzzles/conditions/electric_bird.h"

#include "puzzles/conditions/condition.h"

namespace zubo {

ENGINE_TYPE(ElectricBird, engine::Component) {
    type.field("perchCondition", &ElectricBird::perchCondition);
    type.field("birdCondition", &ElectricBird::birdCondition);
    type.field("flyingCondition", &ElectricBird::flyingCondition);
    type.field("flightDuration", &ElectricBird::flightDuration);
    type.field("m_onActivateFlying", &ElectricBird::m_onActivateFlying);
    type.field("m_onDeactivateFlying", &ElectricBird::m_onDeactivateFlying);
    type.field("activatedFlying", &ElectricBird::activatedFlying);
    type.operation("ActivateFlying", &ElectricBird::ActivateFlying);
    type.operation("DeactivateFlying", &ElectricBird::DeactivateFlying);
}

void ElectricBird::ActivateFlying() {
    if (activatedFlying) return;
    activatedFlying = true;
    // A landing called early leaves its timed call pending; without this, that call would cut the
    // next flight short.
    cancelInvoke("DeactivateFlying");
    flyingCondition->Complete();
    m_onActivateFlying.raise();
    invoke("DeactivateFlying", flightDuration);
    if (perchCondition->completed()) birdCondition->Complete();
}

void ElectricBird::DeactivateFlying() {
    activatedFlying = false;
    // Only an incomplete perch ends the flying condition and raises the event. With a complete
    // perch both are left alone, and the bird condition is completed here if the perch was
    // finished in mid-flight.
    if (!perchCondition->completed()) {
        flyingCondition->Uncomplete();
        m_onDeactivateFlying.raise();
    } else if (!birdCondition->completed()) {
        birdCondition->Complete();
    }
}

} // namespace zubo
