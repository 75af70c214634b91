#pragma once
// Keeps a unit quad under a camera scaled over that camera's whole view, 0.2 units beyond its near plane.

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace zubo {

class Vignette : public engine::Component {
public:
    /// Distance beyond the near plane, world units.
    static constexpr float nearPlaneGap = 0.2f;
    engine::Ref<engine::Camera> camera;

    void lateFrame() override;
};

} // namespace zubo
