/*
 * Replaces the z of the object's world or local position and keeps x and y. The world z for
 * revertDefaultZ is recorded by wake, before the setters change it.
 */
#include "level/switches/set_z.h"

namespace zubo {

ENGINE_TYPE(SetZ, engine::Component) {
    type.operation("setWorldSpaceZ", &SetZ::setWorldSpaceZ);
    type.operation("setLocalSpaceZ", &SetZ::setLocalSpaceZ);
    type.operation("revertDefaultZ", &SetZ::revertDefaultZ);
}

void SetZ::wake() {
    m_DefaultZ = transform().position().z;
}

void SetZ::setWorldSpaceZ(float z) {
    glm::vec3 p = transform().position();
    transform().setPosition({p.x, p.y, z});
}

void SetZ::setLocalSpaceZ(float z) {
    glm::vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, z});
}

} // namespace zubo
