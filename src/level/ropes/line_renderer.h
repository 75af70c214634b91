#pragma once
// A strip mesh through a list of transforms, each point with its own colour and width, rebuilt every frame.

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace zubo {

struct LineRendererPoint {
    engine::Ref<engine::Object> point;
    glm::vec4 color{1, 1, 1, 1};
    float size = 1; ///< full width at this point
    static void describe(engine::StructFields<LineRendererPoint>& f);
};

class LineRenderer : public engine::Component {
public:
    std::vector<LineRendererPoint> points;
    engine::Ref<engine::MeshFilter> mf;
    engine::Ref<engine::MeshRenderer> mr;
    std::vector<engine::Colour8> _colors;
    std::vector<glm::vec3> _positions, _normals;
    std::vector<float> _magnitudes, _sizes;
    std::shared_ptr<engine::Mesh> mesh;

    void Init();
    void UpdateMesh();
    /// Builds the mesh through the points; with fewer than two it warns and leaves the mesh.
    void Line(const std::vector<LineRendererPoint>& linePoints);

    void wake() override { Init(); }
    void frame() override { UpdateMesh(); }
};

} // namespace zubo
