#pragma once
// Anything a teleporter may move in one jump: the hero and the platforms he rides.

#include <glm/vec2.hpp>

namespace zubo {

class ITeleportable {
public:
    virtual ~ITeleportable() = default;
    virtual void Teleport(glm::vec2 position) = 0;
};

} // namespace zubo
