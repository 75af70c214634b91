#pragma once
// Sends whatever can be teleported that enters it to the target point; the camera jumps along with the hero.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace zubo {

class TeleportTrigger : public engine::Component, public engine::ContactListener {
public:
    engine::Ref<engine::Object> teleportTarget;

    void triggerEnter(engine::Collider& other) override;
};

} // namespace zubo
