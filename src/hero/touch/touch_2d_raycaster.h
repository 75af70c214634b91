#pragma once
// A world raycaster that ranks the 2D colliders under a pointer by their depth: the one nearest to a camera
// looking along +z wins, at a resolution of 0.01 units; then the one whose transform is nearest to the
// camera; then the first found. With the screen-to-world conversions the dragged and swung objects use.

#include "engine/input/world_raycaster.h"
#include "engine/render/camera.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zubo {

struct ViewBounds;

class Touch2DRaycaster : public engine::WorldRaycaster {
public:
    void raycast(glm::vec2 screen, std::vector<engine::RaycastResult>& out) override;

    /// The world point under a screen point at the depth of `transform`, through the main camera.
    static glm::vec3 ScreenToWorld(glm::vec2 screen, const engine::Object& transform);
    static glm::vec3 ScreenToWorld(const engine::Camera& camera, glm::vec2 screen,
                                   const engine::Object& transform);
    /// The same point in the transform's local space.
    static glm::vec3 ScreenToLocal(glm::vec2 screen, const engine::Object& transform);
    static glm::vec3 ScreenToLocal(const engine::Camera& camera, glm::vec2 screen,
                                   const engine::Object& transform);
    /// The world points of the viewport's corners at a distance from the camera.
    static void GetCorners(const engine::Camera& camera, float distance, glm::vec3& topLeft,
                           glm::vec3& topRight, glm::vec3& bottomLeft, glm::vec3& bottomRight);
    /// The box holding the corners at the near and at the far clip distance.
    static ViewBounds GetBounds(const engine::Camera& camera);
};

} // namespace zubo
