#pragma once
// A bird that flies up for a while and keeps three conditions in step: flying while in the air, and the
// bird condition once it flew while the perch was complete.

#include "engine/scene/component.h"

namespace zubo {

class Condition;

class ElectricBird : public engine::Component {
public:
    using TriggerEvent = engine::Event<>;

    engine::Ref<Condition> perchCondition;
    engine::Ref<Condition> birdCondition;
    engine::Ref<Condition> flyingCondition;
    float flightDuration = 2; ///< seconds of game time
    TriggerEvent m_onActivateFlying;
    TriggerEvent m_onDeactivateFlying;
    bool activatedFlying = false;

    TriggerEvent& onActivateFlying() { return m_onActivateFlying; }
    TriggerEvent& onDeactivateFlying() { return m_onDeactivateFlying; }

    void ActivateFlying();
    void DeactivateFlying();
};

} // namespace zubo
