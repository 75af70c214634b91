/*
 * Passes scene requests for a camera behaviour on to the registered CameraController. Activate
 * hands over the movement type with the custom behaviour, DeactivateToDefaultBehaviour asks for
 * the default one, and both do nothing when appliesHere rejects the platform setting.
 */
#include "hero/camera/camera_trigger.h"

#include "hero/camera/abstract_camera_behaviour.h"
#include "hero/camera/camera_controller.h"

namespace zubo {

// The argument's value is not used; its type alone selects this overload.
std::array<std::pair<const char*, CameraTrigger::CameraTrigerPlatformBehaviour>, 3>
enumNames(CameraTrigger::CameraTrigerPlatformBehaviour) {
    using B = CameraTrigger::CameraTrigerPlatformBehaviour;
    return {{{"ALL_PLATFORMS", B::ALL_PLATFORMS},
             {"JUST_ON_MOBILE_VIEW", B::JUST_ON_MOBILE_VIEW},
             {"JUST_ON_PC_VIEW", B::JUST_ON_PC_VIEW}}};
}

ENGINE_TYPE(CameraTrigger, engine::Component) {
    type.field("movementType", &CameraTrigger::movementType);
    type.field("behaviour", &CameraTrigger::behaviour);
    type.field("customCameraBehaviour", &CameraTrigger::customCameraBehaviour);
    type.operation("Activate", &CameraTrigger::Activate);
    type.operation("DeactivateToDefaultBehaviour", &CameraTrigger::DeactivateToDefaultBehaviour);
}

CameraController* CameraTrigger::cameraController() const {
    return CameraController::instance();
}

bool CameraTrigger::appliesHere() const {
    return behaviour != CameraTrigerPlatformBehaviour::JUST_ON_PC_VIEW;
}

void CameraTrigger::Activate() {
    if (!appliesHere()) return;
    // The custom behaviour is handed over whatever the movement type is, without a check here.
    engine::Ref<CameraController>(cameraController())
        ->ActivateBehaviour(movementType, customCameraBehaviour.get());
}

void CameraTrigger::DeactivateToDefaultBehaviour() {
    if (!appliesHere()) return;
    engine::Ref<CameraController>(cameraController())->ActivateDefaultBehaviour();
}

} // namespace zubo
