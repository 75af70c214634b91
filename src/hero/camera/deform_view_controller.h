#pragma once
// The overlay camera over the game view and what it draws. It renders only the overlay layer, after the game
// and parallax cameras: the screen masks and, while post-processing is on, a full-screen quad that shows the
// screen texture plainly, distorted around the hero (the bark) or blurred and tinted (behind the pause and
// hint screens).

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace zubo {

class CameraController;
class CameraRenderTexture;

class DeformViewController : public engine::Component, public engine::CameraListener {
public:
    static constexpr int DEFAULT_BLUR_ITERATIONS = 10;
    static constexpr float DEFAULT_BLUR_RADIUS = 0.005f;
    static constexpr int cullingLayer = 30;
    static constexpr unsigned cullingMask = 1073741824u;

    int segmentsH = 64, segmentsV = 64;
    /// Strength of the bark distortion, 0..1.
    float progress = 0;
    /// Divisor of the distortion radius (half the view's diagonal).
    float radius = 2;
    /// Blur strength, 0..1.
    float blurRadius = 0;
    glm::vec4 blurColor{1, 1, 1, 1};
    float _radius = 0;
    engine::Ref<engine::Camera> _overlayCamera;
    engine::Ref<engine::Object> postprocessGO;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<CameraController> _cameraController;
    engine::Ref<CameraRenderTexture> cameraRenderTexture;
    /// Centre of the distortion: the hero's trigger.
    engine::Ref<engine::Object> target;
    glm::vec2 _center{0};
    engine::Rect _worldRect;
    std::shared_ptr<engine::Material> _defaultMaterial, _deformMaterial, _blurMaterial, _menuMaterial;
    std::shared_ptr<engine::Mesh> _mesh;

    engine::Camera* overlayCamera() const { return _overlayCamera.get(); }
    glm::vec2 center() const { return _center; }
    const engine::Rect& worldRect() const { return _worldRect; }
    CameraController& cameraController();
    engine::Material& defaultMaterial();
    engine::Material& deformMaterial();
    engine::Material& blurMaterial();
    engine::Material& menuMaterial();
    const std::shared_ptr<engine::Mesh>& mesh();

    /// After the last camera drew into the screen texture: the reflection copy and the blur.
    void DoPostprocess();
    void UpdateRect();
    /// Blurs a texture in place: `iterations` pairs of passes of the blur shader.
    void BlurTexture(engine::RenderTexture& texture, int iterations, float radius);
    void onPostgprocessChanged(bool on);

    void wake() override;
    void enable() override;
    void disable() override;
    void destroy() override;
    void preCull(engine::Camera&) override;
    void postRender(engine::Camera&) override;

private:
    engine::Camera& gameCamera() const;
    void createOverlayCamera();
    void createQuad();
    void applyEnabled();
    void applyDisabled();
    void chooseMaterial();
    static std::shared_ptr<engine::Material> makeMaterial(const char* shader);
    engine::ListenerId postprocessListener_ = 0;
};

} // namespace zubo
