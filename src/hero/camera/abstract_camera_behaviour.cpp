/*
 * Keeps a behaviour's _active flag and its enabled state in step and reaches the hero and camera
 * through the controller. Derived behaviours build their movement on this.
 */
#include "hero/camera/abstract_camera_behaviour.h"

#include "engine/scene/world.h"
#include "hero/camera/camera_controller.h"

namespace zubo {

namespace {
/// Frames after a forced update during which behaviours leave the camera alone.
constexpr int64_t forcedFrames = 2;
} // namespace

ENGINE_TYPE(AbstractCameraBehaviour, engine::Component) {
    type.field("cameraController", &AbstractCameraBehaviour::cameraController);
    type.field("offset", &AbstractCameraBehaviour::offset);
    type.operation("Activate", &AbstractCameraBehaviour::Activate);
    type.operation("Deactivate", &AbstractCameraBehaviour::Deactivate);
    type.operation("ForceUpdate", &AbstractCameraBehaviour::ForceUpdate);
}

ZBOCharacterController* AbstractCameraBehaviour::characterController() const {
    return cameraController ? cameraController->character.get() : nullptr;
}

engine::Camera* AbstractCameraBehaviour::camera() const {
    return cameraController ? &cameraController->camera() : nullptr;
}

void AbstractCameraBehaviour::Activate() {
    if (_active) return;
    setEnabled(true);
    _active = true;
    offset = glm::vec2(0);
}

void AbstractCameraBehaviour::Deactivate() {
    if (!_active) return;
    setEnabled(false);
    _active = false;
}

// Takes the state from the flag instead of just disabling, so a behaviour activated before it
// wakes stays on.
void AbstractCameraBehaviour::wake() {
    setEnabled(_active);
}

// Switches the component off again if it was enabled without Activate.
void AbstractCameraBehaviour::lateFrame() {
    if (!_active) setEnabled(false);
}

// Forced in frame 100, this holds through frame 102 and is false from 103.
bool AbstractCameraBehaviour::justForced(int64_t forceUpdateFrame) {
    return engine::world().time().frameCount - forceUpdateFrame <= forcedFrames;
}

} // namespace zubo
