#pragma once
// Routes a parallax camera into the game's screen texture while post-processing is on, and on the camera that
// draws last runs the post-processing step after it.

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace zubo {

class CameraController;

class CameraParalaxController : public engine::Component, public engine::CameraListener {
public:
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::Camera> camera;
    /// Set on the camera that draws last into the screen texture.
    bool postrender = false;

    void preCull(engine::Camera&) override;
    void postRender(engine::Camera&) override;
};

} // namespace zubo
