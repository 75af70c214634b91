#pragma once
// A full-screen pass of its camera's picture through one material.

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace zubo {

class OldSchoolCameraEffect : public engine::Component, public engine::CameraListener {
public:
    engine::Ref<engine::Material> mat;

    bool hasImageEffect() const override { return true; }
    bool imageEffect(engine::Camera& camera, engine::RenderTexture& source,
                     engine::RenderTexture* destination) override;
};

} // namespace zubo
