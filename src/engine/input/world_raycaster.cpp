#include "engine/input/world_raycaster.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <optional>

namespace engine {
namespace {

/// Where the ray through a screen point meets the plane z = 0; none when it runs along the plane or away.
std::optional<glm::vec3> pointOnPlane(const Camera& camera, glm::vec2 screen) {
    glm::vec3 a = camera.screenToWorld({screen, 1});
    glm::vec3 b = camera.screenToWorld({screen, 2});
    float dz = b.z - a.z;
    if (std::abs(dz) < 1e-6f) return std::nullopt;
    float t = -a.z / dz;
    if (!camera.orthographic && t < -1) return std::nullopt; // behind the camera
    return a + (b - a) * t;
}

bool insideViewport(const Camera& camera, glm::vec3 world) {
    glm::vec3 v = camera.worldToViewport(world);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

} // namespace

void WorldRaycaster::raycast(glm::vec2 screen, std::vector<RaycastResult>& out) {
    auto* camera = component<Camera>();
    auto* physics = world().findModule<Physics>();
    if (!camera || !camera->activeAndEnabled() || !physics) return;
    std::optional<glm::vec3> point = pointOnPlane(*camera, screen);
    if (!point || !insideViewport(*camera, *point)) return;

    glm::vec3 eye = camera->transform().position();
    for (Collider* collider :
         physics->overlapPointAll(glm::vec2(*point), LayerMask{layerMask & camera->cullingMask})) {
        RaycastResult hit;
        hit.object.reset(&collider->object());
        hit.camera.reset(camera);
        hit.depth = camera->depth;
        hit.worldPosition = glm::vec3(point->x, point->y, collider->transform().position().z);
        // An orthographic ray is the view axis itself: only the depth along it counts.
        hit.distance = camera->orthographic ? glm::dot(hit.worldPosition - eye, camera->transform().forward())
                                            : glm::distance(eye, hit.worldPosition);
        out.push_back(hit);
    }
}

ENGINE_TYPE(WorldRaycaster, Raycaster) {
    type.field("layerMask", &WorldRaycaster::layerMask);
}

} // namespace engine
