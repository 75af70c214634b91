#pragma once
// The single game camera of a level. It hands each late frame to one movement behaviour, owns the zoom
// (keeping the parallax cameras' field of view in step), keeps the world box the camera sees for visibility
// tests, and runs the screen transitions that the rest of the game starts through its static operations:
// the iris, the letterbox, the blur and the bark distortion, each on its own tween.
//
// The tweens run only while this component is active and enabled. The iris, letterbox and blur run on real
// time (they go on while the game is paused); the bark runs on game time.

#include "engine/base/curve.h"
#include "engine/base/global.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "hero/camera/camera_movement_types.h"
#include "hero/camera/view_bounds.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>

namespace engine {
class AudioListener;
class WorldRaycaster;
} // namespace engine

namespace zubo {

class AbstractCameraBehaviour;
class CameraObjectFollow;
class CameraRenderTexture;
class CameraTrajectoryFollow;
class CinemaMaskController;
class CircleMaskController;
class DeformViewController;
class TinyTween;
class ZBOCharacterController;

class CameraController : public engine::Component, public engine::CameraListener {
public:
    using Callback = std::function<void()>;

    static engine::Global<engine::Ref<CameraController>> _instance;

    engine::Ref<engine::Camera> paralaxCameraNear;
    engine::Ref<engine::Camera> paralaxCameraFar;
    /// The world-touch raycaster; the bark switches it off for its length.
    engine::Ref<engine::WorldRaycaster> raycaster;
    /// Tint reached at full blur.
    glm::vec4 blurColor{1, 1, 1, 0.5f};
    std::shared_ptr<TinyTween> circleTransitionTween;
    engine::Curve transitionCurve = engine::Curve::easeInOut();
    engine::Curve deathTransitionCurve = engine::Curve::easeInOut();
    engine::Ref<engine::AudioListener> audioListener;
    std::shared_ptr<TinyTween> cinematicTransitionTween;
    std::shared_ptr<TinyTween> barkEffectTween;
    std::shared_ptr<TinyTween> blurTransitionTween;
    engine::Ref<CircleMaskController> circleMaskController;
    engine::Ref<CinemaMaskController> cinemaMaskController;
    engine::Ref<CameraRenderTexture> cameraRenderTexture;
    engine::Ref<DeformViewController> deformViewController;
    engine::Ref<ZBOCharacterController> character;
    CameraMovementTypes _activeMovementType = CameraMovementTypes::trajectory;
    CameraMovementTypes _lastMovementType = CameraMovementTypes::trajectory;
    CameraMovementTypes _defaultMovementType = CameraMovementTypes::trajectory;
    engine::Ref<AbstractCameraBehaviour> _activeBehavior;
    engine::Ref<CameraTrajectoryFollow> cameraTrajectoryFollow;
    engine::Ref<CameraObjectFollow> cameraObjectFollow;
    /// Fetched on first use.
    mutable engine::Ref<engine::Camera> _camera;
    float _defaultZoom = 0;
    float _defaultZoomMultiplier = 1;
    glm::vec3 _frustumMin{0}, _frustumMax{0};
    ViewBounds _frustumBounds;
    int64_t forceUpdateFrame = 0;

    /// The registered controller, null when none is.
    static CameraController* instance() { return _instance->get(); }
    engine::Camera& camera() const;
    /// The camera's orthographic size; writing also sets the parallax cameras' field of view.
    float zoom() const;
    void setZoom(float value);
    float defaultZoom() const { return _defaultZoom; }
    float defaultZoomMultiplier() const { return _defaultZoomMultiplier; }
    const ViewBounds& frustumBounds() const { return _frustumBounds; }
    AbstractCameraBehaviour* activeBehavior() const { return _activeBehavior.get(); }
    CameraMovementTypes activeMovementType() const { return _activeMovementType; }
    void setActiveMovementType(CameraMovementTypes type);

    void ActivateBehaviour(CameraMovementTypes type, AbstractCameraBehaviour* behaviour);
    void ActivateCustomBehaviour(AbstractCameraBehaviour* behaviour);
    /// Always deactivates and activates the default behaviour again, resetting it.
    void ActivateDefaultBehaviour();
    void DeactivateAllModes();
    /// Snaps the active behaviour to its target now and stamps the frame.
    static void ForceUpdate();

    void UpdateFrustumBounds();
    /// Against the view box of the last cull; touching counts, z is ignored.
    bool CheckFrustum(const ViewBounds& bounds) const;
    /// `bounds` relative to the transform's world position.
    bool CheckFrustum(const engine::Object& transform, const ViewBounds& bounds) const;

    /// The iris: `transitionIn` closes to black, otherwise it opens; centred on `target` (none: the view).
    static void ShowTransition(bool transitionIn, float duration, engine::Object* target,
                               Callback onComplete = {},
                               TransitionType transitionType = TransitionType::DEFAULT);
    /// Letterbox bars in or out.
    static void ShowCinematic(bool visible, float duration, Callback onComplete = {});
    /// Blurs or clears the game view; does nothing at all without post-processing.
    static void BlurEffect(bool blurred, float duration, Callback onComplete = {});
    /// The hero's bark toward `barkTarget`, with the view distorted around him; ignored during a bark.
    static void BarkEffect(float duration, std::shared_ptr<engine::Curve> curve, Callback onComplete,
                           engine::Object* barkTarget);
    void DoPostprocess();

    static float SmoothStep(float t) { return t * t * (3 - 2 * t); }
    static float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }
    /// The largest distance from the point to the rectangle's corners.
    static float longestDistance(glm::vec2 point, const engine::Rect& rect);

    void wake() override;
    void start() override;
    void destroy() override;
    void preCull(engine::Camera&) override;

private:
    static CameraController& registered();
    void addEffects();
    void createTweens();
    void playIris(bool transitionIn, float duration, engine::Object* target, Callback onComplete,
                  TransitionType transitionType);
    void playCinematic(bool visible, float duration, Callback onComplete);
    void playBlur(bool blurred, float duration, Callback onComplete);
    void playBark(float duration, std::shared_ptr<engine::Curve> curve, Callback onComplete,
                  engine::Object* barkTarget);
};

} // namespace zubo
