/*
 * Recomputes the facing on waking and every frame, so it follows a moving target.
 */
#include "level/rotators/rotate_by_position.h"

#include "engine/base/mathf.h"

#include <algorithm>
#include <cmath>

namespace zubo {

ENGINE_TYPE(RotateByPosition, engine::Component) {
    type.field("m_TargetPosition", &RotateByPosition::m_TargetPosition);
}

void RotateByPosition::wake() {
    face();
}

void RotateByPosition::frame() {
    face();
}

void RotateByPosition::face() {
    glm::vec3 d =
        engine::mathf::normalized(m_TargetPosition->transform().position() - transform().position());
    // Rounding can push the dot product just past 1, where acos has no result. A target straight
    // below gives 90, applied as -90.
    float degrees = glm::degrees(std::acos(std::clamp(glm::dot(glm::vec3(1, 0, 0), d), -1.0f, 1.0f)));
    if (d == glm::vec3(0)) degrees = 0;
    transform().setRotation(glm::angleAxis(glm::radians(-degrees), glm::vec3(0, 0, 1)));
}

} // namespace zubo
