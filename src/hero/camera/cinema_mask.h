#pragma once
// The letterbox: a black bar at the top and at the bottom of the view, from just outside its edge inward.
// Coordinates as for the circle mask. The mesh is built once and rewritten in place on every change.

#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <memory>

namespace zubo {

class CinemaMask : public engine::Component {
public:
    engine::Rect rectangle;
    /// 0: no bars; 1: full bars.
    float progress = 0;
    /// Share of the view height both bars cover together at full progress.
    float maxHeight = 0.3f;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void Init();
    void UpdateMesh();

    void wake() override;

private:
    std::shared_ptr<engine::Mesh> mesh_;
};

} // namespace zubo
