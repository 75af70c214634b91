/*
 * Measures the view's corners in world space and fits the target between them.
 */
#include "hero/camera/camera_background.h"

#include "engine/scene/object.h"
#include "engine/scene/ref_codec.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(CameraBackground, engine::Component) {
    type.field("camera", &CameraBackground::camera);
    type.field("target", &CameraBackground::target);
}

void CameraBackground::preCull(engine::Camera&) {
    if (!camera || !target) return;
    float depth = std::abs(camera->nearClip - camera->farClip);
    glm::vec3 lowerLeft = camera->viewportToWorld({0, 0, depth});
    glm::vec3 upperRight = camera->viewportToWorld({1, 1, depth});
    engine::Transform& t = target->transform();
    // Corners at (-8, -4.5) and (8, 4.5) give a scale of 16 by 9 centred on 0, which fits a target
    // one unit wide and high.
    t.setLocalScale({std::abs(upperRight.x - lowerLeft.x), std::abs(upperRight.y - lowerLeft.y), 1});
    t.setPosition((lowerLeft + upperRight) * 0.5f);
}

} // namespace zubo
