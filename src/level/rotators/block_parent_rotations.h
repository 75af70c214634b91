#pragma once
// Holds its object's world rotation while its parents turn, from `block` until `unblock`.

#include "engine/scene/component.h"

#include <glm/gtc/quaternion.hpp>

namespace zubo {

class BlockParentRotations : public engine::Component {
public:
    bool m_BlockOnAwake = false;
    bool m_IsBlocked = false;
    glm::quat m_BlockedRotation{1, 0, 0, 0};

    void block();
    void unblock() { m_IsBlocked = false; }

    void wake() override;
    void lateFrame() override;
};

} // namespace zubo
