#pragma once
// A solid body that shoves the hero away when he runs into it.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace zubo {

class ZBOCharacterController;

class DamageTrigger : public engine::Component, public engine::ContactListener {
public:
    float force = 10;
    engine::Ref<ZBOCharacterController> characterController;

    void collisionEnter(const engine::Collision& collision) override;
};

} // namespace zubo
