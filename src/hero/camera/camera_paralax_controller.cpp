/*
 * Lends the shared screen texture to a camera for one render and takes it back afterwards, so a
 * rebuilt texture is picked up at the next cull.
 */
#include "hero/camera/camera_paralax_controller.h"

#include "hero/camera/camera_controller.h"
#include "hero/camera/camera_render_texture.h"
#include "hero/camera/deform_view_controller.h"

namespace zubo {

ENGINE_TYPE(CameraParalaxController, engine::Component) {
    type.field("cameraController", &CameraParalaxController::cameraController);
    type.field("camera", &CameraParalaxController::camera);
    type.field("postrender", &CameraParalaxController::postrender);
}

void CameraParalaxController::preCull(engine::Camera&) {
    // None while post-processing is off: the camera then draws to the screen.
    camera->target = cameraController->cameraRenderTexture->_renderTexture;
}

void CameraParalaxController::postRender(engine::Camera&) {
    camera->target.reset();
    // Runs after the camera's own target is released, and on the flagged camera only.
    if (postrender) cameraController->deformViewController->DoPostprocess();
}

} // namespace zubo
