/*
 * Measures the view between its opposite corners: corners at (-8, -4.5) and (8, 4.5) give a scale
 * of 16 by 9. The position is local, so it counts from the parent.
 */
#include "level/view/vignette.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(Vignette, engine::Component) {
    type.field("camera", &Vignette::camera);
}

void Vignette::lateFrame() {
    engine::Camera* view = camera.get();
    if (!view) return;
    glm::vec3 w0 = view->viewportToWorld({0, 0, 0}), w1 = view->viewportToWorld({1, 1, 1});
    transform().setLocalPosition({0, 0, view->nearClip + nearPlaneGap});
    transform().setLocalScale({std::fabs(w0.x - w1.x), std::fabs(w0.y - w1.y), 1});
}

} // namespace zubo
