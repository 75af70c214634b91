#pragma once
// A particle field that drifts against the horizontal movement of another object, at most a little each
// frame, so it seems to stream past.

#include "engine/scene/component.h"

#include <glm/vec3.hpp>

namespace zubo {

class SpaceSkateParticleSystemSpaceMover : public engine::Component {
public:
    engine::Ref<engine::Object> m_MainObject;
    float m_MaxMovement = 0.05f; ///< units per frame
    glm::vec3 m_LastWorldPosition{0};

    void wake() override;
    void frame() override;
};

} // namespace zubo
