/*
 * Chains two blur calls: completing the first, which blurs, starts the second, which clears the
 * view over equal time.
 */
#include "hero/camera/blur_trigger.h"

#include "hero/camera/camera_controller.h"

namespace zubo {

ENGINE_TYPE(BlurTrigger, engine::Component) {
    type.operation("Blur", &BlurTrigger::Blur);
}

namespace {
constexpr float blurSeconds = 1;
} // namespace

void BlurTrigger::Blur() {
    CameraController::BlurEffect(true, blurSeconds, [] { CameraController::BlurEffect(false, blurSeconds); });
}

} // namespace zubo
