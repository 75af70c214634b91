/*
 * Tests the area against the camera's view every frame and switches the targets only when the
 * answer changes; start forces the first switch.
 */
#include "level/view/scene_object_culling.h"

#include "hero/camera/camera_controller.h"

namespace zubo {

ENGINE_TYPE(SceneObjectCulling, engine::Component) {
    type.field("targets", &SceneObjectCulling::targets);
    type.field("bounds", &SceneObjectCulling::bounds);
    type.operation("CheckFrustum", &SceneObjectCulling::CheckFrustum);
    type.operation("SetActiveTargets", &SceneObjectCulling::SetActiveTargets);
}

void SceneObjectCulling::CheckFrustum(bool force) {
    if (targets.empty()) return;
    inFrustum = CameraController::instance()->CheckFrustum(object(), bounds);
    // lastInFrustum begins as false, so without force an area out of view at the start would leave
    // its targets on.
    if (inFrustum == lastInFrustum && !force) return;
    SetActiveTargets(inFrustum);
    lastInFrustum = inFrustum;
}

void SceneObjectCulling::SetActiveTargets(bool value) {
    for (auto& target : targets)
        if (target) target->setActive(value);
}

} // namespace zubo
