#pragma once
// Finds the world colliders under a pointer for the camera on its object. The screen point becomes a world
// point through the camera; a perspective camera's ray is followed to the plane z = 0, where the colliders
// lie. It ranks below the interface, and can be disabled to make the world deaf to pointers (a menu over a
// level does so).

#include "engine/input/pointer_events.h"

#include <cstdint>

namespace engine {

class WorldRaycaster : public Raycaster {
public:
    /// The layers whose colliders take pointers; the camera's culling mask applies as well.
    uint32_t layerMask = ~0u;

    int priority() const override { return worldPriority; }
    void raycast(glm::vec2 screen, std::vector<RaycastResult>& out) override;
};

} // namespace engine
