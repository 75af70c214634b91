#pragma once
// Stretches a background object over a camera's whole view at its far plane, before each cull of the camera
// it sits on.

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace zubo {

class CameraBackground : public engine::Component, public engine::CameraListener {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Object> target;

    void preCull(engine::Camera& culling) override;
};

} // namespace zubo
