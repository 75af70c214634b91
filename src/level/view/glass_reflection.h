#pragma once
// A glass pane that shows the game camera's own picture: each visible frame its texture coordinates are
// set so that every vertex samples the screen image at its own place in the view (through `uvTransform`),
// and the down-sampled screen image is handed to its material while the quality allows reflections. Out of
// view it keeps its last coordinates.

#include "core/maths/transform_2d.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "hero/camera/view_bounds.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace zubo {

class GlassReflection : public engine::Component {
public:
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    /// Applied to the view coordinates (0..1 across the view); the identity samples the view as it is.
    Transform2D uvTransform;
    glm::vec4 color{1, 1, 1, 1}; ///< written to every vertex
    glm::vec2 halfSize{0};
    std::shared_ptr<engine::Texture> reflectionTexture;
    bool isInFrustum = false, frameUpdated = false;
    engine::Ref<engine::Camera> mainCamera;
    std::vector<glm::vec2> uvs;
    std::vector<engine::Colour8> colors;
    ViewBounds frustumBounds;
    glm::vec3 bottomLeft{0}, topRight{0};

    void Init();
    void UpdateMaterial();
    void OnReflectionChanged(int) { UpdateMaterial(); }
    void OnPostgprocessChanged(bool) { UpdateMaterial(); }
    /// Unclamped.
    static float InverseLerp(float from, float to, float value) { return (value - from) / (to - from); }

    void wake() override;
    void start() override { Init(); }
    void lateFrame() override;
    void destroy() override;

private:
    engine::MeshRenderer& renderer();
    void mapToView(engine::Mesh& mesh);
    uint64_t reflectionListener_ = 0, postprocessListener_ = 0;
};

} // namespace zubo
