/*
 * Each late frame eases the camera's position toward the followed object and its orthographic size
 * toward the default size divided by the zoom factor. Both easings keep their speed between frames
 * in the velocity fields, so activation and a snap to the target zero them. A forced update also
 * stamps the frame number, which the late frame checks before easing again. Size changes go
 * through the camera controller so the parallax cameras stay in step, and a separate per-frame
 * check compares the size with the same target to raise the finished event.
 */
#include "hero/camera/camera_object_follow.h"

#include "core/scene/scene_manager.h"
#include "engine/base/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"

#include <limits>

namespace zubo {

ENGINE_TYPE(CameraObjectFollow, AbstractCameraBehaviour) {
    type.field("target", &CameraObjectFollow::target);
    type.field("targetIsPlayer", &CameraObjectFollow::targetIsPlayer);
    type.field("smoothDampTime", &CameraObjectFollow::smoothDampTime);
    type.field("smoothZoomDampTime", &CameraObjectFollow::smoothZoomDampTime);
    type.field("zoom", &CameraObjectFollow::zoom);
    type.field("useMaxZoomMultiplier", &CameraObjectFollow::useMaxZoomMultiplier);
    type.field("maxZoomMultiplier", &CameraObjectFollow::maxZoomMultiplier);
    type.field("useMobileSettings", &CameraObjectFollow::useMobileSettings);
    type.field("mobileZoom", &CameraObjectFollow::mobileZoom);
    type.field("useMobileTarget", &CameraObjectFollow::useMobileTarget);
    type.field("mobileTargetIsPlayer", &CameraObjectFollow::mobileTargetIsPlayer);
    type.field("mobileTarget", &CameraObjectFollow::mobileTarget);
    type.field("onZoomFinishedTriggerUsed", &CameraObjectFollow::onZoomFinishedTriggerUsed);
    type.field("zoomFinishedTriggerDecimalPrecision",
               &CameraObjectFollow::zoomFinishedTriggerDecimalPrecision);
    type.field("onZoomFinished", &CameraObjectFollow::m_onZoomFinished);
    type.operation("SetTarget", &CameraObjectFollow::SetTarget);
}

namespace {
constexpr float unlimitedSpeed = std::numeric_limits<float>::infinity();

engine::Object* heroObject() {
    auto* hero = SceneManager::GetPlayer();
    return hero ? &hero->object() : nullptr;
}
} // namespace

engine::Object* CameraObjectFollow::getTarget() const {
    return targetIsPlayer ? heroObject() : target.get();
}

engine::Object* CameraObjectFollow::getMobileTarget() const {
    return mobileTargetIsPlayer ? heroObject() : mobileTarget.get();
}

// Falls back to the ordinary target when the mobile one is in use but unset.
engine::Object* CameraObjectFollow::followed() const {
    if (useMobileTarget)
        if (engine::Object* mobile = getMobileTarget()) return mobile;
    return getTarget();
}

// A default size of 6 with a factor of 2 gives 3. The factor is a divisor, so it must not be zero.
float CameraObjectFollow::targetSize() const {
    return cameraController->defaultZoom() / zoomFactor();
}

void CameraObjectFollow::SetTarget(engine::Object* transform) {
    (useMobileTarget ? mobileTarget : target).reset(transform);
}

void CameraObjectFollow::Activate() {
    AbstractCameraBehaviour::Activate();
    _smoothDampVelocity = glm::vec3(0);
    _smoothZoomDampVelocity = 0;
}

void CameraObjectFollow::start() {
    if (!useMaxZoomMultiplier) return;
    float bound = cameraController->defaultZoomMultiplier();
    // With a default multiplier of 1.5 and a maximum of 1.2, a zoom of 2 becomes 2.5. The stored
    // field itself is scaled, so a second run would compound it.
    if (bound > maxZoomMultiplier) (useMobileSettings ? mobileZoom : zoom) *= bound / maxZoomMultiplier;
}

void CameraObjectFollow::frame() {
    if (!onZoomFinishedTriggerUsed) return;
    // At precision 10 and a target of 5, a size of 5.04 rounds to 50 and counts as reached, while
    // 5.06 rounds to 51 and waits.
    float precision = zoomFinishedTriggerDecimalPrecision;
    if (engine::mathf::roundToInt(camera()->orthographicSize * precision) ==
        engine::mathf::roundToInt(targetSize() * precision)) {
        // Disarmed before raising, so a listener can arm it again for another zoom.
        onZoomFinishedTriggerUsed = false;
        m_onZoomFinished.raise();
    }
}

void CameraObjectFollow::lateFrame() {
    AbstractCameraBehaviour::lateFrame();
    // A non-null getTarget() guarantees that followed() returns an object below.
    if (!_active || justForced(forceUpdateFrame) || !getTarget()) return;
    engine::Camera& cam = *camera();
    engine::Transform& t = cam.transform();
    float dt = time().deltaTime;
    glm::vec3 p = engine::mathf::smoothDamp(t.position(), followed()->transform().position(),
                                            _smoothDampVelocity, smoothDampTime, unlimitedSpeed, dt);
    // Only x and y follow; the camera keeps its own depth.
    t.setPosition({p.x + offset.x, p.y + offset.y, t.position().z});
    cameraController->setZoom(engine::mathf::smoothDamp(
        cam.orthographicSize, targetSize(), _smoothZoomDampVelocity, smoothZoomDampTime, unlimitedSpeed, dt));
}

void CameraObjectFollow::ForceUpdate() {
    forceUpdateFrame = engine::world().time().frameCount;
    if (!getTarget()) return;
    engine::Transform& t = camera()->transform();
    glm::vec3 p = followed()->transform().position();
    t.setPosition({p.x, p.y, t.position().z});
    cameraController->setZoom(targetSize());
    _smoothDampVelocity = glm::vec3(0);
    _smoothZoomDampVelocity = 0;
}

} // namespace zubo
