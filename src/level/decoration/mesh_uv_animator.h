#pragma once
// Scrolls the main texture of the renderer's shared material sideways; every renderer sharing the material
// scrolls with it.

#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace zubo {

class MeshUVAnimator : public engine::Component {
public:
    float speed = 1; ///< texture widths per second
    engine::Ref<engine::Renderer> meshRenderer;
    float offset = 0;

    void wake() override;
    void frame() override;
};

} // namespace zubo
