#pragma once
// Debug drawing for code under investigation: lines, circles, pies and rectangles in the game view. The
// forms ending in Now draw at once; the others go to the render queue, when one has been made (the game
// makes none, so they draw nothing). An all-zero matrix stands for the identity.

#include "core/debug/game_gizmo_pass.h"
#include "engine/base/global.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace zubo {

class GameGizmos : public engine::Component {
public:
    using Queue = std::vector<std::shared_ptr<GameGizmoPass>>;
    /// Only the editor's view is given a gizmo host.
    static constexpr const char* SCENE_CAMERA = "SceneCamera";

    static engine::Global<std::optional<Queue>> renderQueue;
    std::shared_ptr<engine::Material> gizmoMaterial;

    /// Points of a line; a clear colour (all zero) draws white.
    static void DrawLine(std::span<const glm::vec3> points, glm::vec4 color, const glm::mat4& matrix);
    static void DrawLine(std::span<const glm::vec2> points, glm::vec4 color, const glm::mat4& matrix);
    static void DrawLine(glm::vec3 start, glm::vec3 end, glm::vec4 color, const glm::mat4& matrix);
    static void DrawCircle(glm::vec2 center, float radius, glm::vec4 borderColor, glm::vec4 fillColor,
                           const glm::mat4& matrix);
    /// Angles in degrees.
    static void DrawPie(glm::vec2 center, float radius, float minAngle, float maxAngle, glm::vec4 borderColor,
                        glm::vec4 fillColor, const glm::mat4& matrix);
    static void DrawRectangle(glm::vec2 center, glm::vec2 size, glm::vec4 borderColor, glm::vec4 fillColor,
                              const glm::mat4& matrix);

    static void DrawLineNow(std::span<const glm::vec3> points, glm::vec4 color, const glm::mat4& matrix);
    static void DrawLineNow(std::span<const glm::vec2> points, glm::vec4 color, const glm::mat4& matrix);
    static void DrawLineNow(glm::vec3 start, glm::vec3 end, glm::vec4 color, const glm::mat4& matrix);
    static void DrawCircleNow(glm::vec2 center, float radius, glm::vec4 borderColor, glm::vec4 fillColor,
                              const glm::mat4& matrix);
    static void DrawPieNow(glm::vec2 center, float radius, float minAngle, float maxAngle,
                           glm::vec4 borderColor, glm::vec4 fillColor, const glm::mat4& matrix);
    static void DrawRectangleNow(glm::vec2 center, glm::vec2 size, glm::vec4 borderColor, glm::vec4 fillColor,
                                 const glm::mat4& matrix);

    /// Gives the camera drawing now a gizmo host when it is the editor's view.
    static void Init();
    static void Init(const engine::Camera& camera);

private:
    static void enqueue(std::shared_ptr<GameGizmoPass> pass);
};

} // namespace zubo
