#pragma once
// A registry of cameras, highest depth first, with queries for the 2D collider under a screen point that
// level code uses outside the pointer events (the tap wobble, the finger-rotated objects).

#include "engine/base/global.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace zubo {

struct ViewBounds;

class CameraRaycast : public engine::Component {
public:
    using Registry = std::vector<engine::Ref<CameraRaycast>>;
    /// None until the first camera registers, and again after the last one leaves.
    static engine::Global<std::shared_ptr<Registry>> RAYCAST_CAMERAS;

    engine::LayerMask raycastMask;
    engine::Ref<engine::Camera> camera;

    static void AddCamera(CameraRaycast* component);
    static void RemoveCamera(CameraRaycast* component);
    static Registry* GetCameras() { return RAYCAST_CAMERAS->get(); }

    static glm::vec3 ScreenToWorld(const engine::Camera& camera, glm::vec2 screen,
                                   const engine::Object& transform);
    static glm::vec3 ScreenToLocal(const engine::Camera& camera, glm::vec2 screen,
                                   const engine::Object& transform);
    static void GetCorners(const engine::Camera& camera, float distance, glm::vec3& topLeft,
                           glm::vec3& topRight, glm::vec3& bottomLeft, glm::vec3& bottomRight);
    static ViewBounds GetBounds(const engine::Camera& camera);

    /// Whether the first collider found under the point is `collider`.
    static bool Raycast(glm::vec2 screen, const engine::Collider* collider);
    static bool Raycast(glm::vec2 screen, engine::Collider*& hit);
    static bool Raycast(const engine::Camera* camera, glm::vec2 screen, engine::Collider*& hit,
                        engine::LayerMask mask);
    static bool Raycast(glm::vec2 screen, std::vector<engine::Collider*>& hits);
    static bool Raycast(const engine::Camera* camera, glm::vec2 screen, std::vector<engine::Collider*>& hits,
                        engine::LayerMask mask);

    void wake() override;
    void destroy() override;

private:
    static void sortByDepth(Registry& registry);
};

} // namespace zubo
