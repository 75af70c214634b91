#pragma once
// A platform the hero jumps through from below. Passing through is his controller's work on its one-way
// layers; these fields only describe the edge for the level's authors.

#include "engine/physics/collider.h"
#include "level/platforms/core_platform.h"

namespace zubo {

class OneWayPlatform : public CorePlatform {
public:
    engine::Ref<engine::Collider> edgeCollider;
    float size = 1;
    glm::vec2 offset{0};
};

} // namespace zubo
