#pragma once
// Base of the game camera's movement behaviours. The camera controller switches one on at a time; the one
// that is active moves the camera late in each frame. Behaviours start disabled and are enabled only while
// active. `offset` is added to the camera position after smoothing (the shake writes it).

#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace engine {
class Camera;
}

namespace zubo {

class CameraController;
class ZBOCharacterController;

class AbstractCameraBehaviour : public engine::Component {
public:
    /// Set by the controller when it wakes and on every activation.
    engine::Ref<CameraController> cameraController;
    bool _active = false;
    glm::vec2 offset{0};

    bool active() const { return _active; }
    /// The controller's hero, null without a controller.
    ZBOCharacterController* characterController() const;
    /// The controller's camera, null without a controller.
    engine::Camera* camera() const;

    /// Enables the component and clears the offset; nothing when already active.
    virtual void Activate();
    virtual void Deactivate();
    /// Snaps the camera to the target at once.
    virtual void ForceUpdate() {}

    void wake() override;
    void lateFrame() override;

protected:
    /// Within two frames of a forced update the camera stays where that update put it.
    static bool justForced(int64_t forceUpdateFrame);
};

} // namespace zubo
