/*
 * Feeds a CircleMask the overlay camera's view size and the place of its hole. Init finds or adds
 * the mask and comes before the rest; UpdateRect measures the view and works out the centre, and
 * UpdateMesh then rebuilds the ring.
 */
#include "hero/camera/circle_mask_controller.h"

#include "hero/camera/camera_controller.h"
#include "hero/camera/circle_mask.h"
#include "hero/camera/overlay_layer.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(CircleMaskController, engine::Component) {
    type.field("camera", &CircleMaskController::camera);
    type.field("target", &CircleMaskController::target);
    type.field("mask", &CircleMaskController::mask);
    type.property("radius", &CircleMaskController::radius, &CircleMaskController::setRadius);
    type.operation("Init", &CircleMaskController::Init);
    type.operation("UpdateRect", &CircleMaskController::UpdateRect);
    type.operation("UpdateMesh", &CircleMaskController::UpdateMesh);
}

namespace {
/// The iris lies in front of the letterbox.
constexpr float irisDepth = 0.1f;
} // namespace

// Takes the distance between opposite viewport corners along world x and y, which assumes a view
// lined up with the world axes.
engine::Rect measureView(const engine::Camera& camera) {
    glm::vec3 a = camera.viewportToWorld({0, 0, 0});
    glm::vec3 b = camera.viewportToWorld({1, 1, 0});
    return {0, 0, std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

void placeUnderCamera(engine::Object& object, engine::Camera& camera, float depthPastNear) {
    // Parented first, so that the local position set next is measured from the camera.
    object.setParent(&camera.object());
    object.transform().setLocalPosition({0, 0, camera.nearClip + depthPastNear});
    object.setLayer(overlayLayer);
}

float CircleMaskController::radius() const {
    return mask->radius;
}

void CircleMaskController::setRadius(float r) {
    mask->radius = r;
}

void CircleMaskController::Init() {
    mask = component<CircleMask>();
    if (!mask) mask = &object().add<CircleMask>();
    if (camera) placeUnderCamera(object(), *camera, irisDepth);
    object().setLayer(overlayLayer);
    mask->Init();
}

void CircleMaskController::UpdateRect() {
    if (!camera) return;
    _worldRect = measureView(*camera);
    mask->rectangle = _worldRect;
    // Starts from the middle, so a target that was cleared does not leave its old centre behind.
    _center = glm::vec2(0);
    if (target) {
        glm::vec3 local = transform().inverseTransformPoint(target->transform().position());
        // The overlay camera shows one unit to half the view height; the game camera shows its size.
        CameraController* game = CameraController::instance();
        if (!game) throw engine::MissingReference("no camera controller is registered");
        // With a game camera size of 6, a target 3 units to the right lands at 0.5, halfway from
        // the middle to a distance of half the view height.
        _center = glm::vec2(local) / game->camera().orthographicSize;
    }
    mask->center = _center;
}

void CircleMaskController::UpdateMesh() {
    mask->UpdateMesh();
}

} // namespace zubo
