#pragma once
// A polygon area a dragged platform must stay in, given by the polygon collider on this object. A target
// outside is pulled onto the nearest edge. Its outline, a closed strip with optionally rounded corners,
// fades in over half a second while the player drags (`ShowBounds`) and out again (`HideBounds`); the
// fade scrolls the material's "_MaskTex" when it has one.

#include "engine/base/codec.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "level/bounds/abstract_movement_bounds.h"

#include <glm/mat3x3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace zubo {

class TinyTween;

class AreaMovementBounds : public AbstractMovementBounds {
public:
    float colliderSkin = 0.2f;
    int lineCornerSegments = 1; ///< points per rounded corner; 1 keeps sharp corners
    float lineCornerRadius = 0.1f;
    float lineSize = 0.2f; ///< outline width
    glm::vec2 uvSpeed{0, 2};
    glm::vec4 lineColor{1};
    engine::Ref<engine::PolygonCollider> polygonCollider2D;
    engine::Ref<engine::MeshFilter> mf;
    engine::Ref<engine::MeshRenderer> mr;
    bool gizmoSelected = false;
    std::shared_ptr<TinyTween> tween;
    std::shared_ptr<engine::Mesh> mesh;
    glm::mat3 rotatedMatrix{1}; ///< turns a travel direction into the outline's normal
    glm::vec2 uvScale{1, 1};
    glm::vec2 uvOffset{0, 0};
    glm::vec2 lineUVOffset{0}, lineUVScale{1};
    float _ropeLength = 0;

    float ropeLength() const { return _ropeLength; }

    glm::vec2 StartPosition(glm::vec2 position) override { return position; }
    glm::vec2 MovePoint(glm::vec2 from, glm::vec2 to) override;
    glm::vec2 Advance(glm::vec2 velocity, glm::vec2 lastPosition) override;
    bool OverlapPoint(glm::vec2 point) override;
    void ShowBounds() override;
    void HideBounds() override;

    void Init();
    void UpdateMesh();

    void wake() override;
    void enable() override;
    void destroy() override;

private:
    void CreateLine(const std::vector<glm::vec2>& positions);
    void appendCorner(glm::vec2 previous, glm::vec2 corner, glm::vec2 next,
                      std::vector<glm::vec2>& out) const;
    void showFade(float shown);
    std::vector<glm::vec2> localPoints() const;

    std::vector<glm::vec3> _vertices;
    std::vector<uint32_t> _triangles;
    std::vector<engine::Colour8> _colors;
    std::vector<glm::vec2> _uvs, _uvs2;
    std::vector<glm::vec2> _normals;
    std::vector<float> _lengths;
};

} // namespace zubo
