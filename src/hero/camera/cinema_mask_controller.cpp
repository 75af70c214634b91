/*
 * Sets up a CinemaMask on its own object and feeds it the view size and progress. Init comes
 * first, because it finds or adds the mask the other methods write to; after UpdateRect or
 * setProgress, UpdateMesh carries the change into the mesh.
 */
#include "hero/camera/cinema_mask_controller.h"

#include "hero/camera/cinema_mask.h"
#include "hero/camera/circle_mask_controller.h"
#include "hero/camera/overlay_layer.h"

namespace zubo {

ENGINE_TYPE(CinemaMaskController, engine::Component) {
    type.field("camera", &CinemaMaskController::camera);
    type.field("mask", &CinemaMaskController::mask);
    type.property("progress", &CinemaMaskController::progress, &CinemaMaskController::setProgress);
    type.operation("Init", &CinemaMaskController::Init);
    type.operation("UpdateRect", &CinemaMaskController::UpdateRect);
    type.operation("UpdateMesh", &CinemaMaskController::UpdateMesh);
}

namespace {
/// Behind the iris.
constexpr float letterboxDepth = 0.15f;
} // namespace

float CinemaMaskController::progress() const {
    return mask->progress;
}

void CinemaMaskController::setProgress(float p) {
    mask->progress = p;
}

void CinemaMaskController::Init() {
    mask = component<CinemaMask>();
    if (!mask) mask = &object().add<CinemaMask>();
    if (camera) placeUnderCamera(object(), *camera, letterboxDepth);
    // Needed for the case without a camera, where placeUnderCamera does not run.
    object().setLayer(overlayLayer);
    mask->Init();
}

void CinemaMaskController::UpdateRect() {
    // Without a camera the mask keeps its last rectangle.
    if (!camera) return;
    _worldRect = measureView(*camera);
    mask->rectangle = _worldRect;
}

void CinemaMaskController::UpdateMesh() {
    mask->UpdateMesh();
}

} // namespace zubo
