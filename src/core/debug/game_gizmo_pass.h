#pragma once
// Debug shapes drawn with the renderer's immediate lines and triangles: one pass per shape, each mapping its
// vertices by its matrix and skipping itself when its box lies outside the frustum planes it is given.
// Nothing is drawn in a world without a renderer.

#include "engine/base/global.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <span>
#include <vector>

namespace zubo {

/// An axis-aligned box, from its smallest to its largest corner.
struct GizmoBounds {
    glm::vec3 min{0}, max{0};
    static GizmoBounds around(glm::vec3 center, glm::vec3 size) {
        return {center - size / 2.0f, center + size / 2.0f};
    }
    /// Outside when it lies wholly behind one of the planes (normal xyz towards the inside, distance w).
    bool outside(std::span<const glm::vec4> planes) const;
};

class GameGizmoPass {
public:
    glm::mat4 matrix{1};

    virtual ~GameGizmoPass() = default;
    /// Draws the shape; null planes draw without culling.
    virtual void Render(const std::vector<glm::vec4>* frustumPlanes);

protected:
    glm::vec3 mapped(glm::vec3 p) const { return glm::vec3(matrix * glm::vec4(p, 1)); }
};

class GameGizmoLinePass : public GameGizmoPass {
public:
    /// Shared by the line passes, as scratch for culling.
    static engine::Global<GizmoBounds> TEMP_BOUNDS;
    std::vector<glm::vec3> line;
    glm::vec4 color{1};

    void Render(const std::vector<glm::vec4>* frustumPlanes) override;
};

class GameGizmoCirclePass : public GameGizmoPass {
public:
    static engine::Global<GizmoBounds> TEMP_BOUNDS;
    static constexpr float PI2 = 6.2831855f;
    /// Rim segments of a full turn.
    static constexpr int SEGMENTS_PER_TURN = 32;
    glm::vec3 center{0};
    float radius = 0;
    float minAngle = 0, maxAngle = 360; ///< degrees
    glm::vec4 borderColor{0}, fillColor{0};

    void Render(const std::vector<glm::vec4>* frustumPlanes) override;
};

class GameGizmoRectanglePass : public GameGizmoPass {
public:
    static engine::Global<GizmoBounds> TEMP_BOUNDS;
    glm::vec3 center{0};
    glm::vec2 size{0};
    glm::vec4 borderColor{0}, fillColor{0};

    void Render(const std::vector<glm::vec4>* frustumPlanes) override;
};

} // namespace zubo
