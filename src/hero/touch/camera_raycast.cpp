/*
 * Finds the colliders under a screen point, through one given camera or through a shared registry
 * of cameras. Components add themselves on wake and leave on destroy, and each of these changes
 * sorts the registry by descending camera depth. The registry forms of Raycast try the cameras in
 * that order, each with its own mask, and stop at the first that hits something. The conversion
 * and bounds helpers just forward to Touch2DRaycaster.
 */
#include "hero/touch/camera_raycast.h"

#include "hero/camera/view_bounds.h"
#include "hero/touch/touch_2d_raycaster.h"

#include <algorithm>

namespace zubo {

engine::Global<std::shared_ptr<CameraRaycast::Registry>> CameraRaycast::RAYCAST_CAMERAS;

ENGINE_TYPE(CameraRaycast, engine::Component) {
    type.field("raycastMask", &CameraRaycast::raycastMask);
}

namespace {
/// The depth range a camera sees, along z.
void visibleDepths(const engine::Camera& camera, float& lo, float& hi) {
    float z = camera.transform().position().z, fz = camera.transform().forward().z;
    // A camera at z -10 with forward z 1, near 0.3 and far 100 sees from -9.7 to 90. With forward
    // z -1 the far end is the smaller number, -110 against -10.3, which is why the two are put in
    // order below.
    float a = z + fz * camera.nearClip, b = z + fz * camera.farClip;
    lo = std::min(a, b);
    hi = std::max(a, b);
}

bool sees(const engine::Camera* camera) {
    return camera && camera->alive() && camera->enabled() && camera->object().activeInHierarchy();
}

/// Whether a collider's object lies in the depth range.
bool within(const engine::Collider& c, float lo, float hi) {
    float z = c.transform().position().z;
    return z >= lo && z <= hi;
}
} // namespace

void CameraRaycast::wake() {
    // Has to be set before AddCamera, because the sort reads the camera's depth.
    camera = component<engine::Camera>();
    AddCamera(this);
}

void CameraRaycast::destroy() {
    RemoveCamera(this);
}

void CameraRaycast::sortByDepth(Registry& registry) {
    // Depths 0, 2, 1 end up as 2, 1, 0. Cameras of equal depth keep their existing order, and an
    // entry without a camera counts as depth 0.
    std::stable_sort(registry.begin(), registry.end(), [](const auto& a, const auto& b) {
        float da = a && a->camera ? a->camera->depth : 0, db = b && b->camera ? b->camera->depth : 0;
        return da > db;
    });
}

void CameraRaycast::AddCamera(CameraRaycast* component) {
    // The first camera creates the registry and removing the last one drops it, so users have to
    // expect null here.
    if (!RAYCAST_CAMERAS.get()) RAYCAST_CAMERAS = std::make_shared<Registry>();
    Registry& registry = *RAYCAST_CAMERAS.get();
    registry.emplace_back(component);
    sortByDepth(registry);
}

void CameraRaycast::RemoveCamera(CameraRaycast* component) {
    Registry* registry = RAYCAST_CAMERAS->get();
    if (!registry) return;
    // The component is being destroyed, so its Ref already reads as absent: compare addresses.
    std::erase_if(*registry, [component](const engine::Ref<CameraRaycast>& r) {
        return !r.get() || r.get() == component;
    });
    if (registry->empty())
        RAYCAST_CAMERAS = std::shared_ptr<Registry>();
    else if (registry->size() > 1)
        sortByDepth(*registry);
}

glm::vec3 CameraRaycast::ScreenToWorld(const engine::Camera& camera, glm::vec2 screen,
                                       const engine::Object& transform) {
    return Touch2DRaycaster::ScreenToWorld(camera, screen, transform);
}

glm::vec3 CameraRaycast::ScreenToLocal(const engine::Camera& camera, glm::vec2 screen,
                                       const engine::Object& transform) {
    return Touch2DRaycaster::ScreenToLocal(camera, screen, transform);
}

void CameraRaycast::GetCorners(const engine::Camera& camera, float distance, glm::vec3& topLeft,
                               glm::vec3& topRight, glm::vec3& bottomLeft, glm::vec3& bottomRight) {
    Touch2DRaycaster::GetCorners(camera, distance, topLeft, topRight, bottomLeft, bottomRight);
}

ViewBounds CameraRaycast::GetBounds(const engine::Camera& camera) {
    return Touch2DRaycaster::GetBounds(camera);
}

bool CameraRaycast::Raycast(const engine::Camera* camera, glm::vec2 screen, engine::Collider*& hit,
                            engine::LayerMask mask) {
    hit = nullptr;
    if (!sees(camera)) return false;
    glm::vec3 p = camera->screenToWorld({screen, 0});
    float lo, hi;
    visibleDepths(*camera, lo, hi);
    hit = engine::physics().overlapPoint(glm::vec2(p), mask, lo, hi);
    return hit != nullptr;
}

bool CameraRaycast::Raycast(const engine::Camera* camera, glm::vec2 screen,
                            std::vector<engine::Collider*>& hits, engine::LayerMask mask) {
    hits.clear();
    if (!sees(camera)) return false;
    glm::vec3 p = camera->screenToWorld({screen, 0});
    float lo, hi;
    visibleDepths(*camera, lo, hi);
    // This query is given no depth range, so its results are filtered by the z of each collider's
    // object; both ends of the range count as inside.
    for (engine::Collider* c : engine::physics().overlapPointAll(glm::vec2(p), mask))
        if (within(*c, lo, hi)) hits.push_back(c);
    return !hits.empty();
}

bool CameraRaycast::Raycast(glm::vec2 screen, engine::Collider*& hit) {
    hit = nullptr;
    Registry* registry = GetCameras();
    if (!registry) return false;
    // Loops over a copy, so that a change to the registry meanwhile cannot invalidate the
    // iteration.
    for (const auto& entry : Registry(*registry))
        if (entry && Raycast(entry->camera.get(), screen, hit, entry->raycastMask)) return true;
    return false;
}

bool CameraRaycast::Raycast(glm::vec2 screen, std::vector<engine::Collider*>& hits) {
    hits.clear();
    Registry* registry = GetCameras();
    if (!registry) return false;
    // The hits come from a single camera: the overload called here clears the list first, and the
    // loop ends at the first camera that fills it.
    for (const auto& entry : Registry(*registry))
        if (entry && Raycast(entry->camera.get(), screen, hits, entry->raycastMask)) return true;
    return false;
}

bool CameraRaycast::Raycast(glm::vec2 screen, const engine::Collider* collider) {
    // Asks for the one collider the single-hit form reports, so a collider that lies under the
    // point but is not that one gives false. Null gives false too, since a successful cast leaves
    // hit non-null.
    engine::Collider* hit = nullptr;
    return Raycast(screen, hit) && hit == collider;
}

} // namespace zubo
