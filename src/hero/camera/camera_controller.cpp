/*
 * Runs the game camera: it switches between movement behaviours, keeps the zoom and the view box,
 * and plays the iris, cinema bars, blur and bark effects. The effect functions are static and go
 * through registered() to the one controller in _instance. Each effect has its own tween, made in
 * wake, whose callbacks write to a mask or to the deform view. The hero is looked up only in
 * start, so the bark needs start to have run, while the behaviours are ready after wake.
 */
#include "hero/camera/camera_controller.h"

#include "core/quality/quality_settings_manager.h"
#include "core/scene/scene_manager.h"
#include "core/tween/tiny_tween.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/input/world_raycaster.h"
#include "engine/scene/world.h"
#include "hero/animation/zbo_animation_controller.h"
#include "hero/camera/abstract_camera_behaviour.h"
#include "hero/camera/black_cam.h"
#include "hero/camera/camera_object_follow.h"
#include "hero/camera/camera_render_texture.h"
#include "hero/camera/camera_trajectory_follow.h"
#include "hero/camera/cinema_mask_controller.h"
#include "hero/camera/circle_mask_controller.h"
#include "hero/camera/deform_view_controller.h"
#include "hero/controller/zbo_character_controller.h"
#include "hero/states/camera_link.h"

#include <algorithm>
#include <cmath>

namespace zubo {

engine::Global<engine::Ref<CameraController>> CameraController::_instance;

ENGINE_TYPE(CameraController, engine::Component) {
    type.field("paralaxCameraNear", &CameraController::paralaxCameraNear);
    type.field("paralaxCameraFar", &CameraController::paralaxCameraFar);
    type.field("raycaster", &CameraController::raycaster);
    type.field("blurColor", &CameraController::blurColor);
    type.field("transitionCurve", &CameraController::transitionCurve);
    type.field("deathTransitionCurve", &CameraController::deathTransitionCurve);
    type.field("audioListener", &CameraController::audioListener);
    type.field("cameraRenderTexture", &CameraController::cameraRenderTexture);
    type.field("deformViewController", &CameraController::deformViewController);
    // This writes the value directly, and wake takes it as the default type; the property below
    // goes through the setter and switches the behaviour.
    type.field("_activeMovementType", &CameraController::_activeMovementType);
    type.property("zoom", &CameraController::zoom, &CameraController::setZoom);
    type.property("activeMovementType", &CameraController::activeMovementType,
                  &CameraController::setActiveMovementType);
    type.operation("ActivateDefaultBehaviour", &CameraController::ActivateDefaultBehaviour);
    type.operation("ActivateCustomBehaviour", &CameraController::ActivateCustomBehaviour);
    type.operation("DeactivateAllModes", &CameraController::DeactivateAllModes);
    type.operation("UpdateFrustumBounds", &CameraController::UpdateFrustumBounds);
    type.operation("DoPostprocess", &CameraController::DoPostprocess);
}

namespace {
/// A behaviour switched on within this many frames of a forced update snaps instead of gliding.
constexpr int64_t snapFrames = 2;
/// The parallax cameras' field of view at the default zoom, and its bounds, in degrees.
constexpr float defaultFieldOfView = 60, minFieldOfView = 1, maxFieldOfView = 100;

int64_t frameCount() {
    return engine::world().time().frameCount;
}

// Gives a stopped tween; the play methods set its duration and completion before starting it. The
// unscaled ones (iris, cinema bars, blur) go on while game time is slowed or stopped, whereas the
// bark follows game time.
std::shared_ptr<TinyTween> makeTween(CameraController& owner, bool unscaled) {
    auto tween = TinyTween::create(1, nullptr, TinyTween::WrapMode::ONCE);
    tween->unscaledTime = unscaled;
    tween->target = &owner;
    tween->Stop();
    return tween;
}
} // namespace

// Effects requested before a controller has registered end in this exception.
CameraController& CameraController::registered() {
    if (CameraController* c = instance()) return *c;
    throw engine::MissingReference("no camera controller is registered");
}

// Looked up on first use and then kept, so it does not depend on wake having run.
engine::Camera& CameraController::camera() const {
    if (!_camera) _camera = component<engine::Camera>();
    return *_camera;
}

// ---- Waking ----

void CameraController::wake() {
    // The first controller to wake keeps the registration. A later one logs the error and still
    // sets up its own tweens and behaviours below.
    if (instance())
        engine::log::error("Camera Movement Controller should be singleton!!!");
    else {
        _instance = engine::Ref<CameraController>(this);
        // The hero's death closes its iris through this camera.
        CameraLink::current->showTransition = [](bool transitionIn, float duration, engine::Object* target,
                                                 CameraLink::Completion onComplete, TransitionType type) {
            ShowTransition(transitionIn, duration, target, std::move(onComplete), type);
        };
    }
    addEffects();
    createTweens();
    cameraTrajectoryFollow = component<CameraTrajectoryFollow>();
    cameraObjectFollow = component<CameraObjectFollow>();
    cameraTrajectoryFollow->cameraController = this;
    cameraObjectFollow->cameraController = this;
    // Activation is called directly because setActiveMovementType would return early, the type
    // being already the current one.
    _defaultMovementType = _activeMovementType;
    ActivateBehaviour(_activeMovementType, nullptr);
    // Until this is set _defaultZoom counts as unknown when 0, and setZoom leaves the parallax
    // cameras alone.
    _defaultZoom = camera().orthographicSize;
}

// Components assigned in the scene are kept; only absent ones are added. The render texture comes
// first because a newly added deform view is linked to it.
void CameraController::addEffects() {
    if (!cameraRenderTexture) cameraRenderTexture = &object().add<CameraRenderTexture>();
    if (!deformViewController) {
        deformViewController = &object().add<DeformViewController>();
        deformViewController->cameraRenderTexture = cameraRenderTexture;
        deformViewController->setEnabled(true);
    }
}

void CameraController::createTweens() {
    circleTransitionTween = makeTween(*this, true);
    cinematicTransitionTween = makeTween(*this, true);
    barkEffectTween = makeTween(*this, false);
    blurTransitionTween = makeTween(*this, true);
    // The bark's distortion fades out: an eased progress of 0.25 gives 0.75, and the end gives 0.
    // This handler is set once; playBark replaces only the duration, the curve and the completion.
    barkEffectTween->OnUpdate = [this](TinyTween& t) {
        deformViewController->progress = engine::mathf::clamp01(1 - t.easingProgress());
    };
}

// The forced update comes after the hero is known, so that the behaviour has someone to snap to.
void CameraController::start() {
    character = SceneManager::GetPlayer();
    deformViewController->target = &character->trigger->object();
    ForceUpdate();
}

// Only the registered controller clears the link, so a duplicate going away does not cut the
// hero's death off from its iris. The tweens must go too, as their callbacks hold a pointer to
// this controller.
void CameraController::destroy() {
    if (instance() == this) CameraLink::current->showTransition = nullptr;
    for (auto* tween :
         {&circleTransitionTween, &cinematicTransitionTween, &barkEffectTween, &blurTransitionTween})
        if (*tween) {
            (*tween)->Destroy();
            tween->reset();
        }
}

// Refreshed before each cull, so visibility checks and the blur colour use the camera's latest
// state.
void CameraController::preCull(engine::Camera&) {
    UpdateFrustumBounds();
    deformViewController->blurColor = blurColor;
}

// ---- Zoom and the view box ----

float CameraController::zoom() const {
    return camera().orthographicSize;
}

// Zero is ignored, which also keeps the division below valid. The field of view grows in
// proportion to the zoom: with a default of 5, a zoom of 4 gives 48 degrees, and 10 would give 120
// and is clamped to 100.
void CameraController::setZoom(float value) {
    if (value == 0) return;
    camera().orthographicSize = value;
    if (_defaultZoom == 0) return;
    float fov =
        engine::mathf::clamp(1 / (_defaultZoom / value) * defaultFieldOfView, minFieldOfView, maxFieldOfView);
    if (paralaxCameraNear->fieldOfView != fov) paralaxCameraNear->fieldOfView = fov;
    if (paralaxCameraFar->fieldOfView != fov) paralaxCameraFar->fieldOfView = fov;
}

void CameraController::UpdateFrustumBounds() {
    engine::Camera& cam = camera();
    glm::vec3 f = cam.transform().forward(), p = cam.transform().position();
    float n = cam.nearClip, d = cam.farClip, s = cam.orthographicSize, a = cam.aspect();
    // The centre lies halfway between the near and far planes along the view direction. With a
    // half height of 5 and an aspect of 1.6 the box is 16 wide and 10 high. Width and height are
    // laid along the world's x and y, so the box fits a camera looking along z without roll.
    glm::vec3 centre = p + f * n + 0.5f * (f * d - f * n);
    glm::vec3 size{2 * s * a, 2 * s, std::abs(f.z * n - f.z * d)};
    _frustumBounds = ViewBounds::fromCenter(centre, size);
    _frustumMin = _frustumBounds.min;
    _frustumMax = _frustumBounds.max;
}

// Compares x and y only, ignoring depth, and boxes that merely touch count as visible. The result
// is as fresh as the last UpdateFrustumBounds.
bool CameraController::CheckFrustum(const ViewBounds& b) const {
    return _frustumMin.x <= b.max.x && _frustumMax.x >= b.min.x && _frustumMin.y <= b.max.y &&
           _frustumMax.y >= b.min.y;
}

// The bounds are relative to the object and are only shifted by its position; its rotation and
// scale are not applied.
bool CameraController::CheckFrustum(const engine::Object& transform, const ViewBounds& bounds) const {
    glm::vec3 p = transform.transform().position();
    return CheckFrustum(ViewBounds{bounds.min + p, bounds.max + p});
}

// The distance to the farthest corner is the smallest radius at which a circle around the point
// covers the whole rectangle. For a 3 by 4 rectangle it is 5 from a corner and 2.5 from the
// middle.
float CameraController::longestDistance(glm::vec2 point, const engine::Rect& r) {
    const glm::vec2 corners[] = {
        {r.x, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}, {r.x + r.width, r.y}};
    float longest = 0;
    for (glm::vec2 c : corners)
        longest = std::max(longest, glm::distance(point, c));
    return longest;
}

// ---- Behaviours ----

void CameraController::ActivateBehaviour(CameraMovementTypes type, AbstractCameraBehaviour* behaviour) {
    switch (type) {
    case CameraMovementTypes::trajectory:
        DeactivateAllModes();
        _activeBehavior = cameraTrajectoryFollow.get();
        break;
    case CameraMovementTypes::target:
        DeactivateAllModes();
        _activeBehavior = cameraObjectFollow.get();
        break;
    case CameraMovementTypes::custom:
        if (!behaviour || _activeBehavior == behaviour) return;
        DeactivateAllModes();
        _activeBehavior = behaviour;
        break;
    }
    _activeBehavior->cameraController = this;
    _activeBehavior->Activate();
    // Without this, a behaviour switched on just after a forced update would glide in from the
    // previous one's position.
    if (frameCount() - forceUpdateFrame <= snapFrames) _activeBehavior->ForceUpdate();
}

void CameraController::ActivateCustomBehaviour(AbstractCameraBehaviour* behaviour) {
    ActivateBehaviour(CameraMovementTypes::custom, behaviour);
}

// For the custom type this only records the type, because no behaviour is passed along and the
// running one stays.
void CameraController::setActiveMovementType(CameraMovementTypes type) {
    if (type == _activeMovementType) return;
    _lastMovementType = _activeMovementType;
    _activeMovementType = type;
    ActivateBehaviour(type, nullptr);
}

// ActivateCustomBehaviour does not change _activeMovementType, so the types can match while a
// custom behaviour runs. The setter would then do nothing, and the direct call is what brings the
// default back.
void CameraController::ActivateDefaultBehaviour() {
    if (_defaultMovementType != _activeMovementType) setActiveMovementType(_defaultMovementType);
    ActivateBehaviour(_activeMovementType, nullptr);
}

void CameraController::DeactivateAllModes() {
    if (_activeBehavior) _activeBehavior->Deactivate();
    cameraTrajectoryFollow->Deactivate();
    cameraObjectFollow->Deactivate();
}

void CameraController::ForceUpdate() {
    CameraController& c = registered();
    if (c._activeBehavior) c._activeBehavior->ForceUpdate();
    // The frame is remembered so that a behaviour activated shortly afterwards snaps as well.
    c.forceUpdateFrame = frameCount();
}

// ---- Transitions ----

void CameraController::ShowTransition(bool transitionIn, float duration, engine::Object* target,
                                      Callback onComplete, TransitionType transitionType) {
    registered().playIris(transitionIn, duration, target, std::move(onComplete), transitionType);
}

// With transitionIn the iris closes, from a circle covering the whole view down to radius 0, and
// the mask stays on at the end. Without it the iris opens and the mask is hidden when done. One
// tween and one mask serve both directions, so a new call takes over from an iris still running.
void CameraController::playIris(bool transitionIn, float duration, engine::Object* target,
                                Callback onComplete, TransitionType transitionType) {
    BlackCam::setVisible(false);
    TinyTween& tween = *circleTransitionTween;
    tween.Stop();
    tween.duration = duration;
    if (transitionType == TransitionType::DEATH)
        tween.easing->keys = deathTransitionCurve.keys;
    else if (transitionType == TransitionType::DEFAULT)
        tween.easing->keys = transitionCurve.keys;

    if (!circleMaskController)
        circleMaskController = &world().create("Circle Mask").add<CircleMaskController>();
    CircleMaskController& mask = *circleMaskController;
    // An opening iris shows its mask from the start; a closing one waits for the first update.
    mask.object().setActive(!transitionIn);
    mask.target = target;
    mask.camera = deformViewController->overlayCamera();
    mask.Init();
    if (transitionIn) {
        mask.UpdateRect();
        mask.setRadius(longestDistance(mask.center(), mask.worldRect()));
    }
    mask.UpdateMesh();

    tween.OnUpdate = [this, transitionIn](TinyTween& t) {
        CircleMaskController& m = *circleMaskController;
        m.object().setActive(true);
        float e = engine::mathf::clamp01(t.easingProgress());
        m.UpdateRect();
        // Measured anew on each update, because the target or the camera may move while the iris
        // runs.
        float open = longestDistance(m.center(), m.worldRect());
        m.setRadius(engine::mathf::lerp(open, 0, SmoothStep(transitionIn ? e : 1 - e)));
        m.UpdateMesh();
    };
    // The mask gets its final state before the callback runs, so the callback finds the transition
    // settled.
    tween.OnComplete = [this, transitionIn, onComplete = std::move(onComplete)](TinyTween&) {
        circleMaskController->object().setActive(transitionIn);
        if (onComplete) onComplete();
    };
    tween.Play();
}

void CameraController::ShowCinematic(bool visible, float duration, Callback onComplete) {
    registered().playCinematic(visible, duration, std::move(onComplete));
}

// Moves the bars' progress from 0 to 1 to show them and from 1 to 0 to hide them. The starting
// value is set here, before the first update, and hidden bars have their object switched off at
// the end.
void CameraController::playCinematic(bool visible, float duration, Callback onComplete) {
    TinyTween& tween = *cinematicTransitionTween;
    tween.Stop();
    tween.duration = duration;
    if (!cinemaMaskController)
        cinemaMaskController = &world().create("Cinema Mask").add<CinemaMaskController>();
    CinemaMaskController& mask = *cinemaMaskController;
    mask.object().setActive(!visible);
    mask.camera = deformViewController->overlayCamera();
    mask.Init();
    mask.UpdateRect();
    mask.setProgress(visible ? 0.0f : 1.0f);
    mask.UpdateMesh();

    tween.OnUpdate = [this, visible](TinyTween& t) {
        CinemaMaskController& m = *cinemaMaskController;
        m.object().setActive(true);
        // Takes the plain progress, not the tween's curve, so SmoothStep alone shapes the
        // movement.
        float p = engine::mathf::clamp01(t.normalizedProgress());
        m.UpdateRect();
        m.setProgress(engine::mathf::lerp(1, 0, SmoothStep(visible ? 1 - p : p)));
        m.UpdateMesh();
    };
    tween.OnComplete = [this, visible, onComplete = std::move(onComplete)](TinyTween&) {
        cinemaMaskController->object().setActive(visible);
        if (onComplete) onComplete();
    };
    tween.Play();
}

void CameraController::BlurEffect(bool blurred, float duration, Callback onComplete) {
    registered().playBlur(blurred, duration, std::move(onComplete));
}

void CameraController::playBlur(bool blurred, float duration, Callback onComplete) {
    // With postprocessing off the call ends here, without the blur and without onComplete.
    if (!QualitySettingsManager::postprocess()) return;
    deformViewController->setEnabled(true);
    // A zero duration sets the final radius at once and calls onComplete before returning.
    if (duration == 0) {
        deformViewController->blurRadius = blurred ? 1.0f : 0.0f;
        if (onComplete) onComplete();
        return;
    }
    TinyTween& tween = *blurTransitionTween;
    tween.Stop();
    tween.duration = duration;
    tween.OnUpdate = [this, blurred](TinyTween& t) {
        float p = t.normalizedProgress();
        // A quarter of the way through, the radius is 0.25 when blurring and 0.75 when clearing.
        deformViewController->blurRadius = engine::mathf::clamp01(blurred ? p : 1 - p);
    };
    tween.OnComplete = [onComplete = std::move(onComplete)](TinyTween&) {
        if (onComplete) onComplete();
    };
    tween.Play();
}

void CameraController::BarkEffect(float duration, std::shared_ptr<engine::Curve> curve, Callback onComplete,
                                  engine::Object* barkTarget) {
    registered().playBark(duration, std::move(curve), std::move(onComplete), barkTarget);
}

void CameraController::playBark(float duration, std::shared_ptr<engine::Curve> curve, Callback onComplete,
                                engine::Object* barkTarget) {
    TinyTween& tween = *barkEffectTween;
    // A bark during a running one is dropped whole: no animation, no restart, and its onComplete
    // is not called.
    if (tween.isPlaying()) return;
    character->zboAnimationController->Bark(barkTarget);
    deformViewController->setEnabled(true);
    tween.Stop();
    tween.duration = duration;
    // The caller's curve shapes the fade, since the update handler from createTweens reads the
    // eased progress.
    tween.easing = std::move(curve);
    tween.OnComplete = [onComplete = std::move(onComplete)](TinyTween&) {
        if (onComplete) onComplete();
    };
    tween.Play();
}

void CameraController::DoPostprocess() {
    deformViewController->DoPostprocess();
}

} // namespace zubo
