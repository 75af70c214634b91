#include "level/hazards/damage_trigger.h"

#include "hero/controller/zbo_character_controller.h"

namespace zubo {

void DamageTrigger::collisionEnter(const engine::Collision& collision) {
    ZBOCharacterController* hero = characterController.get();
    if (!hero || !collision.collider || collision.contacts.empty()) return;
    if (collision.collider != hero->object().component<engine::Collider>()) return;
    // The contact normal points from him toward this body: he is pushed the other way.
    hero->AddForce(-collision.contacts.front().normal * force);
}

ENGINE_TYPE(DamageTrigger, engine::Component) {
    type.field("force", &DamageTrigger::force);
    type.field("characterController", &DamageTrigger::characterController);
}

} // namespace zubo
