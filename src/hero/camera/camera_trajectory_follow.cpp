/*
 * Eases the camera's position and zoom in lateFrame, or jumps to the goal at once in ForceUpdate.
 * On an axis that follows the hero the camera is damped toward him plus the lead; on the other it
 * is pulled toward the nearest spline point, or stays where it is without a spline. The damping
 * velocities carry over from frame to frame, so ForceUpdate clears them along with the jump.
 */
#include "hero/camera/camera_trajectory_follow.h"

#include "core/splines/bezier_spline_component.h"
#include "engine/base/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "hero/camera/camera_controller.h"
#include "hero/controller/zbo_character_controller.h"

#include <cmath>
#include <limits>

namespace zubo {

ENGINE_TYPE(CameraTrajectoryFollow, AbstractCameraBehaviour) {
    type.field("trajectory", &CameraTrajectoryFollow::trajectory);
    type.field("smoothDampTime", &CameraTrajectoryFollow::smoothDampTime);
    type.field("smoothZoomDampTime", &CameraTrajectoryFollow::smoothZoomDampTime);
    type.field("cameraOffset", &CameraTrajectoryFollow::cameraOffset);
    type.field("offsetSpeed", &CameraTrajectoryFollow::offsetSpeed);
    type.field("zoom", &CameraTrajectoryFollow::zoom);
    type.field("useMaxZoomMultiplier", &CameraTrajectoryFollow::useMaxZoomMultiplier);
    type.field("maxZoomMultiplier", &CameraTrajectoryFollow::maxZoomMultiplier);
    type.field("useMobileSettings", &CameraTrajectoryFollow::useMobileSettings);
    type.field("mobileZoom", &CameraTrajectoryFollow::mobileZoom);
    type.field("useMobileTrajectory", &CameraTrajectoryFollow::useMobileTrajectory);
    type.field("mobileTrajectory", &CameraTrajectoryFollow::mobileTrajectory);
    type.field("moveAlongX", &CameraTrajectoryFollow::moveAlongX);
    type.field("moveAlongY", &CameraTrajectoryFollow::moveAlongY);
}

namespace {
constexpr float unlimitedSpeed = std::numeric_limits<float>::infinity();
/// Walking slower than this (units a step) leaves the lead where it is.
constexpr float walkingSpeed = 0.01f;
} // namespace

// A larger factor gives a smaller orthographic size and so a closer view: a default of 6 with zoom
// 2 gives 3.
float CameraTrajectoryFollow::targetSize() const {
    return cameraController->defaultZoom() / zoomFactor();
}

BezierSplineComponent* CameraTrajectoryFollow::spline() const {
    if (!trajectory) return nullptr;
    if (useMobileTrajectory && mobileTrajectory) return mobileTrajectory.get();
    return trajectory.get();
}

void CameraTrajectoryFollow::start() {
    if (!useMaxZoomMultiplier) return;
    float bound = cameraController->defaultZoomMultiplier();
    // Scales the zoom in use by the excess: a bound of 3 against a maximum of 2 turns zoom 1 into
    // 1.5. The field itself is changed, so a second call would scale it again.
    if (bound > maxZoomMultiplier) (useMobileSettings ? mobileZoom : zoom) *= bound / maxZoomMultiplier;
}

void CameraTrajectoryFollow::easeLead(float dt) {
    // Turning round flips the sign of the goal, so the lead slides through zero instead of
    // jumping: from 0 toward 2 with dt 0.02 and offsetSpeed 1 it moves 0.04.
    float vx = characterController()->lastRigidbodyVelocity.x;
    if (vx > walkingSpeed)
        _cameraOffset.x = engine::mathf::lerp(_cameraOffset.x, cameraOffset.x, dt * offsetSpeed);
    else if (vx < -walkingSpeed)
        _cameraOffset.x = engine::mathf::lerp(_cameraOffset.x, -cameraOffset.x, dt * offsetSpeed);
}

void CameraTrajectoryFollow::lateFrame() {
    AbstractCameraBehaviour::lateFrame();
    if (!_active || justForced(forceUpdateFrame) || !characterController()) return;
    engine::Camera& cam = *camera();
    engine::Transform& t = cam.transform();
    float dt = time().deltaTime;
    glm::vec3 c = t.position();
    glm::vec3 h = characterController()->transform().position();
    easeLead(dt);
    // All axes are damped together, but the result is used below only for those that follow the
    // hero.
    glm::vec3 s = engine::mathf::smoothDamp(c, h + glm::vec3(_cameraOffset.x, 0, 0), _smoothDampVelocity,
                                            smoothDampTime, unlimitedSpeed, dt);
    float x = moveAlongX ? s.x : c.x;
    float y = moveAlongY ? s.y : c.y;
    if (BezierSplineComponent* path = spline()) {
        path->GetClosestPoint(h, trajectoryDestination);
        if (!moveAlongY) y = engine::mathf::lerp(y, trajectoryDestination.y, dt * offsetSpeed);
        if (!moveAlongX) x = engine::mathf::lerp(x, trajectoryDestination.x, dt * offsetSpeed);
    }
    t.setPosition({x + offset.x, y + offset.y, c.z});
    // The velocity is fed back into the next smoothDamp call, so a NaN would otherwise persist and
    // spoil later zooms.
    if (std::isnan(_smoothZoomDampVelocity)) _smoothZoomDampVelocity = 0;
    cameraController->setZoom(engine::mathf::smoothDamp(
        cam.orthographicSize, targetSize(), _smoothZoomDampVelocity, smoothZoomDampTime, unlimitedSpeed, dt));
}

void CameraTrajectoryFollow::ForceUpdate() {
    // Recorded before the hero check, so lateFrame sees this frame as forced even if nothing was
    // moved.
    forceUpdateFrame = engine::world().time().frameCount;
    if (!characterController()) return;
    engine::Transform& t = camera()->transform();
    glm::vec3 c = t.position();
    glm::vec3 h = characterController()->transform().position();
    float x = moveAlongX ? h.x + _cameraOffset.x : c.x;
    float y = moveAlongY ? h.y + _cameraOffset.y : c.y;
    if (BezierSplineComponent* path = spline()) {
        path->GetClosestPoint(h, trajectoryDestination);
        if (!moveAlongY) y = trajectoryDestination.y;
        if (!moveAlongX) x = trajectoryDestination.x;
    }
    t.setPosition({x, y, c.z});
    cameraController->setZoom(targetSize());
    // Speed left from before the jump would make the next damped frame drift off the new place.
    _smoothDampVelocity = glm::vec3(0);
    _smoothZoomDampVelocity = 0;
}

} // namespace zubo
