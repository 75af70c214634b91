#pragma once
// Scene-bound switch of the game camera to a behaviour and back to its default. The game runs the mobile
// view, so triggers meant for the desktop view only do nothing.

#include "engine/scene/component.h"
#include "hero/camera/camera_movement_types.h"

#include <array>
#include <utility>

namespace zubo {

class AbstractCameraBehaviour;
class CameraController;

class CameraTrigger : public engine::Component {
public:
    enum class CameraTrigerPlatformBehaviour {
        ALL_PLATFORMS = 0,
        JUST_ON_MOBILE_VIEW = 1,
        JUST_ON_PC_VIEW = 2
    };

    CameraMovementTypes movementType = CameraMovementTypes::trajectory;
    CameraTrigerPlatformBehaviour behaviour = CameraTrigerPlatformBehaviour::ALL_PLATFORMS;
    engine::Ref<AbstractCameraBehaviour> customCameraBehaviour;

    CameraController* cameraController() const;
    void Activate();
    void DeactivateToDefaultBehaviour();

private:
    bool appliesHere() const;
};

std::array<std::pair<const char*, CameraTrigger::CameraTrigerPlatformBehaviour>, 3>
    enumNames(CameraTrigger::CameraTrigerPlatformBehaviour);

} // namespace zubo
