#pragma once
// Takes the hero out of his own control and draws him toward a transform (its position and local scale)
// while `reparent` is set, so an animation can carry him. Giving him his control back is the scene's part.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace zubo {

class ZBOCharacterController;

class AnimationReparent : public engine::Component {
public:
    engine::Ref<ZBOCharacterController> character;
    engine::Ref<engine::Object> target;
    bool reparent = false; ///< set by the scene or the object's animation
    float speed = 10;      ///< share of the remaining way per second

    /// Takes the hero whose body owns the collider; other colliders are ignored.
    void ReparentCharacter(engine::Collider* collider);

    void lateFrame() override;
};

} // namespace zubo
