/*
 * Runs a timed shake as a routine that overwrites the active camera behaviour's offset once per
 * frame, scaled by intensity. ShakeCamera starts the routine, shake counts itself in running_
 * while it lives, and disable uses that count to clear the offset when the routine is cut off.
 */
#include "hero/camera/camera_shake_trigger.h"

#include "engine/base/mathf.h"
#include "engine/host/host.h"
#include "engine/scene/world.h"
#include "hero/camera/abstract_camera_behaviour.h"
#include "hero/camera/camera_controller.h"

namespace zubo {

ENGINE_TYPE(CameraShakeTrigger, engine::Component) {
    type.field("duration", &CameraShakeTrigger::duration);
    type.field("intensity", &CameraShakeTrigger::intensity);
    type.operation("ShakeCamera", &CameraShakeTrigger::ShakeCamera);
}

void CameraShakeTrigger::setOffset(float x, float y) {
    CameraController* controller = CameraController::instance();
    if (!controller) throw engine::MissingReference("no camera controller is registered");
    engine::Ref<AbstractCameraBehaviour>(controller->activeBehavior())->offset = {x, y};
}

void CameraShakeTrigger::ShakeCamera() {
    if (!object().activeInHierarchy()) return;
    run(shake());
}

engine::Routine CameraShakeTrigger::shake() {
    ++running_;
    float elapsed = 0;
    while (elapsed < duration) {
        float dt = time().deltaTime;
        elapsed += dt;
        if (dt == 0) {
            setOffset(0, 0);
        } else {
            // Only x and y of a unit vector are used, so neither exceeds intensity in size: 0.03
            // with r.x = -0.5 gives -0.015.
            glm::vec3 r = engine::mathf::randomOnUnitSphere(world().host().random());
            setOffset(r.x * intensity, r.y * intensity);
        }
        co_await engine::endOfFrame();
    }
    --running_;
    setOffset(0, 0);
}

void CameraShakeTrigger::disable() {
    // Deactivating the object ends its routines mid-shake: leave the camera unshaken.
    if (running_ == 0 || object().activeInHierarchy()) return;
    running_ = 0;
    // setOffset throws when no controller is registered, so this is checked before calling it.
    if (CameraController::instance() && CameraController::instance()->activeBehavior()) setOffset(0, 0);
}

} // namespace zubo
