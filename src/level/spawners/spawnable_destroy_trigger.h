#pragma once
// A volume that despawns every spawned object entering it through a collider on the object's body.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zubo {

class SpawnableDestroyTrigger : public engine::Component, public engine::ContactListener {
public:
    uint32_t approveLayers = ~0u; ///< a bit per layer
    std::vector<std::string> approveTags;

    void triggerEnter(engine::Collider& other) override;

private:
    bool approved(const engine::Collider& other) const;
};

} // namespace zubo
