/*
 * Lists the placement's fields for the engine's codec and builds its matrix; each glm call
 * multiplies on the right, so a point is scaled first and moved last.
 */
#include "core/maths/transform_2d.h"

#include "engine/base/mathf.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zubo {

void Transform2D::describe(engine::StructFields<Transform2D>& f) {
    f("position", &Transform2D::position);
    f("rotation", &Transform2D::rotation);
    f("scale", &Transform2D::scale);
}

glm::mat4 Transform2D::matrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(position, 0));
    // glm takes radians, while the field holds degrees.
    m = glm::rotate(m, rotation * engine::mathf::deg2rad, glm::vec3(0, 0, 1));
    return glm::scale(m, glm::vec3(scale, 1));
}

} // namespace zubo
