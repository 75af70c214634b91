/*
 * Casts a pointer's ray through the camera on its own object and turns each 2D hit into a result
 * that carries a rounded depth, a distance and the camera, so that the caller can rank them. The
 * static helpers are separate from that path: they convert screen points at the depth of a given
 * object, and GetBounds builds its box from the corners GetCorners yields. The overloads without a
 * camera argument go through mainCamera.
 */
#include "hero/touch/touch_2d_raycaster.h"

#include "engine/base/mathf.h"
#include "engine/physics/physics.h"
#include "hero/camera/view_bounds.h"

#include <glm/geometric.hpp>

#include <array>
#include <cmath>
#include <limits>

namespace zubo {

ENGINE_TYPE(Touch2DRaycaster, engine::WorldRaycaster) {}

namespace {
/// Depth ranks by hundredths of a unit.
constexpr float depthResolution = 100;
/// Hits beyond these are not ranked.
constexpr size_t maxHits = 16;

// Throws instead of returning null, so the conversions that use it need no check of their own.
engine::Camera& mainCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw engine::MissingReference("no main camera");
    return *camera;
}
} // namespace

void Touch2DRaycaster::raycast(glm::vec2 screen, std::vector<engine::RaycastResult>& out) {
    auto* camera = component<engine::Camera>();
    auto* physics = world().findModule<engine::Physics>();
    if (!camera || !physics) return;
    glm::vec3 origin = camera->screenToWorld({screen, 0});
    glm::vec3 direction = glm::normalize(camera->screenToWorld({screen, 1}) - origin);
    float distance = camera->farClip - camera->nearClip;
    std::array<engine::RaycastHit, maxHits> hits;
    // A collider has to be in a layer that both this raycaster and the camera include, so layers
    // the camera leaves out are not hit.
    size_t count = physics->raycastAll(glm::vec2(origin), glm::vec2(direction), distance, hits,
                                       engine::LayerMask{layerMask & camera->cullingMask});
    if (count == 0) return;
    // Every result gets the first hit's point, at z 0, while depth and distance come from each
    // object's own position. Reading hits[0] relies on the return above for a count of 0.
    glm::vec3 pointerWorld(hits[0].point, 0);
    glm::vec3 eye = camera->transform().position();
    for (size_t i = 0; i < count; ++i) {
        engine::Object& hit = hits[i].collider->object();
        glm::vec3 p = hit.transform().position();
        engine::RaycastResult r;
        r.object.reset(&hit);
        r.camera.reset(camera);
        // The sign is flipped so that a smaller z gives a greater depth: z -1.23 becomes 123 and z
        // 0.5 becomes -50. Positions of 0.001 and 0.004 both round to 0 and tie, which leaves the
        // distance to decide.
        r.depth = float(engine::mathf::roundToInt(-depthResolution * p.z));
        r.distance = glm::distance(eye, p);
        r.worldPosition = pointerWorld;
        out.push_back(r);
    }
}

glm::vec3 Touch2DRaycaster::ScreenToWorld(glm::vec2 screen, const engine::Object& transform) {
    return ScreenToWorld(mainCamera(), screen, transform);
}

glm::vec3 Touch2DRaycaster::ScreenToWorld(const engine::Camera& camera, glm::vec2 screen,
                                          const engine::Object& transform) {
    // Measured along the z axis only, so it fits a camera that looks along z: a camera at z -10
    // and an object at z 2 give 12. The absolute value allows the camera to be on either side.
    float depth = std::abs(camera.transform().position().z - transform.transform().position().z);
    return camera.screenToWorld({screen, depth});
}

glm::vec3 Touch2DRaycaster::ScreenToLocal(glm::vec2 screen, const engine::Object& transform) {
    return transform.transform().inverseTransformPoint(ScreenToWorld(screen, transform));
}

glm::vec3 Touch2DRaycaster::ScreenToLocal(const engine::Camera& camera, glm::vec2 screen,
                                          const engine::Object& transform) {
    return transform.transform().inverseTransformPoint(ScreenToWorld(camera, screen, transform));
}

void Touch2DRaycaster::GetCorners(const engine::Camera& camera, float distance, glm::vec3& topLeft,
                                  glm::vec3& topRight, glm::vec3& bottomLeft, glm::vec3& bottomRight) {
    topLeft = camera.viewportToWorld({0, 1, distance});
    topRight = camera.viewportToWorld({1, 1, distance});
    bottomLeft = camera.viewportToWorld({0, 0, distance});
    bottomRight = camera.viewportToWorld({1, 0, distance});
}

ViewBounds Touch2DRaycaster::GetBounds(const engine::Camera& camera) {
    constexpr float big = std::numeric_limits<float>::max();
    // Starts inside out, so the first corner replaces both the minimum and the maximum.
    ViewBounds b{glm::vec3(big), glm::vec3(-big)};
    for (float distance : {camera.nearClip, camera.farClip}) {
        std::array<glm::vec3, 4> c;
        GetCorners(camera, distance, c[0], c[1], c[2], c[3]);
        for (glm::vec3 p : c) {
            b.min = glm::min(b.min, p);
            b.max = glm::max(b.max, p);
        }
    }
    return b;
}

} // namespace zubo
