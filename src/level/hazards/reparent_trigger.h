#pragma once
// Hangs an object, or the hero, under another one, keeping where it is in the world. Without a parent the
// object goes back to the scene root.

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace zubo {

class ReparentTrigger : public engine::Component {
public:
    engine::Ref<engine::Object> parent;
    engine::Ref<engine::Object> target;
    bool targetIsPlayer = false;

    /// Moves the body of the collider, or the collider's own object when it has none.
    void Reparent(engine::Collider* collider);
    /// Moves `getTarget`.
    void Reparent();
    /// The hero when `targetIsPlayer`, else `target`.
    engine::Object* getTarget() const;
};

} // namespace zubo
