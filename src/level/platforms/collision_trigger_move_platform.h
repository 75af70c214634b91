#pragma once
// A volume that pushes every platform inside it at a constant velocity, such as a current or a wind.

#include "level/triggers/collision_trigger.h"

#include <glm/vec2.hpp>

namespace zubo {

class CollisionTriggerMovePlatform : public CollisionTrigger {
public:
    glm::vec2 movement{0}; ///< world units per second

    void step() override;
};

} // namespace zubo
