/*
 * Goes from collider to body to hero controller and requests the PISS idle there; a null at any of
 * these steps ends the call with no effect.
 */
#include "hero/states/piss_trigger.h"

#include "engine/physics/body.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/controller/zbo_character_controller.h"

namespace zubo {

void PissTrigger::Piss(engine::Collider* collider) {
    engine::Body* body = collider ? collider->body() : nullptr;
    auto* hero = body ? body->object().component<ZBOCharacterController>() : nullptr;
    if (!hero) return;
    hero->zboAnimationController->Idle(IDLE_TYPE::PISS);
}

ENGINE_TYPE(PissTrigger, engine::Component) {
    type.operation("Piss", &PissTrigger::Piss);
}

} // namespace zubo
