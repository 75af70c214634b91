/*
 * Routes the game camera's picture through a texture and shows it on a quad under a second,
 * overlay camera, so that it can be blurred or deformed on the way. wake builds that camera, then
 * the quad, and ties the enabled state to the post-processing setting. preCull measures the view,
 * points the game camera at the texture and picks the quad's material; postRender lets go of the
 * texture, and DoPostprocess blurs it in place when a blur radius is set. With post-processing
 * off, preCull clears the camera's target and gives the quad the menu material without a texture.
 */
#include "hero/camera/deform_view_controller.h"

#include "core/maths/primitive_utils.h"
#include "core/quality/quality_settings_manager.h"
#include "engine/base/mathf.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "hero/camera/camera_controller.h"
#include "hero/camera/camera_render_texture.h"
#include "hero/camera/circle_mask_controller.h"
#include "hero/camera/overlay_layer.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(DeformViewController, engine::Component) {
    type.field("segmentsH", &DeformViewController::segmentsH);
    type.field("segmentsV", &DeformViewController::segmentsV);
    type.field("progress", &DeformViewController::progress);
    type.field("radius", &DeformViewController::radius);
    type.field("blurRadius", &DeformViewController::blurRadius);
    type.field("blurColor", &DeformViewController::blurColor);
    type.field("cameraRenderTexture", &DeformViewController::cameraRenderTexture);
    type.field("target", &DeformViewController::target);
    type.operation("DoPostprocess", &DeformViewController::DoPostprocess);
    type.operation("UpdateRect", &DeformViewController::UpdateRect);
}

namespace {
/// The overlay camera shows one unit to half the view height and sees a little behind its own plane.
constexpr float overlaySize = 1, overlayNear = -0.01f, overlayFar = 10;
/// The quad lies behind the masks.
constexpr float quadDepth = 0.2f;
/// The blur works on a quarter of the screen's width and height.
constexpr int blurDownsampling = 4;
/// The menu tint that leaves the picture as it is.
constexpr glm::vec4 neutralTint{1, 1, 1, 0.5f};
} // namespace

std::shared_ptr<engine::Material> DeformViewController::makeMaterial(const char* shader) {
    return std::make_shared<engine::Material>(engine::Shader::find(shader));
}

CameraController& DeformViewController::cameraController() {
    if (!_cameraController) _cameraController = component<CameraController>();
    return *_cameraController;
}

// Creates the material on the first call, as the getters below do; chooseMaterial and preCull call
// a getter before they read its field directly.
engine::Material& DeformViewController::defaultMaterial() {
    if (!_defaultMaterial) _defaultMaterial = makeMaterial("Unlit/Texture");
    return *_defaultMaterial;
}

engine::Material& DeformViewController::deformMaterial() {
    if (!_deformMaterial) _deformMaterial = makeMaterial("Zubo/BarkEffect");
    return *_deformMaterial;
}

engine::Material& DeformViewController::blurMaterial() {
    if (!_blurMaterial) _blurMaterial = makeMaterial("Filters/GaussianBlur");
    return *_blurMaterial;
}

engine::Material& DeformViewController::menuMaterial() {
    if (!_menuMaterial) _menuMaterial = makeMaterial("Zubo/Menu");
    return *_menuMaterial;
}

// The segment counts are read once, when the mesh is first built; changing them later does not
// alter it.
const std::shared_ptr<engine::Mesh>& DeformViewController::mesh() {
    if (!_mesh) _mesh = PrimitiveUtils::Quad(1, 1, segmentsH, segmentsV, glm::vec3(0), glm::vec4(1));
    return _mesh;
}

engine::Camera& DeformViewController::gameCamera() const {
    auto* camera = component<engine::Camera>();
    if (!camera) throw engine::MissingReference(object().path() + " has no camera");
    return *camera;
}

// Hangs the camera on this object, where the game camera sits too, and limits it to the overlay
// layer, so it draws the quad and the masks but not the rest of the scene.
void DeformViewController::createOverlayCamera() {
    engine::Object& o = world().create("Postprocess Camera", object());
    o.transform().setLocalPosition(glm::vec3(0));
    auto& camera = o.add<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = overlaySize;
    camera.background = {0, 0, 0, 1};
    camera.clear = engine::ClearMode::Nothing;
    camera.cullingMask = overlayCullingMask;
    camera.nearClip = overlayNear;
    camera.farClip = overlayFar;
    camera.depth = 0;
    _overlayCamera = &camera;
}

// Has to follow createOverlayCamera, whose camera becomes the quad's parent.
void DeformViewController::createQuad() {
    engine::Object& o = world().create("Postprocess Mesh", _overlayCamera->object());
    o.transform().setLocalPosition({0, 0, quadDepth});
    o.setLayer(overlayLayer);
    meshFilter = &o.add<engine::MeshFilter>();
    meshFilter->sharedMesh = mesh();
    meshRenderer = &o.add<engine::MeshRenderer>();
    postprocessGO = &o;
}

void DeformViewController::wake() {
    if (!_overlayCamera) createOverlayCamera();
    if (!postprocessGO) createQuad();
    // The callback captures this component, so destroy has to remove it by the kept handle.
    postprocessListener_ = QualitySettingsManager::onPostgprocessChanged->add(
        *this, [this](bool on) { onPostgprocessChanged(on); });
    bool on = QualitySettingsManager::postprocess();
    setEnabled(on);
    // A component switched off while waking never ran its enable, so its disable does not run either: put
    // the overlay in its switched-off state here, or the quad would show with no texture.
    if (!on) applyDisabled();
}

void DeformViewController::destroy() {
    QualitySettingsManager::onPostgprocessChanged->remove(postprocessListener_);
}

void DeformViewController::applyEnabled() {
    _overlayCamera->clear = engine::ClearMode::Nothing;
    if (!QualitySettingsManager::postprocess()) return;
    if (cameraRenderTexture) cameraRenderTexture->setEnabled(true);
    postprocessGO->setActive(true);
    _overlayCamera->clear = engine::ClearMode::Depth;
}

// Drops the game camera's target, so the game no longer draws into the texture once the quad is
// hidden. The checks let it run when some of these objects do not exist.
void DeformViewController::applyDisabled() {
    if (auto* camera = component<engine::Camera>()) camera->target.reset();
    if (cameraRenderTexture) cameraRenderTexture->setEnabled(false);
    if (_overlayCamera) _overlayCamera->clear = engine::ClearMode::Nothing;
    if (postprocessGO) postprocessGO->setActive(false);
}

void DeformViewController::enable() {
    applyEnabled();
}

void DeformViewController::disable() {
    applyDisabled();
}

void DeformViewController::onPostgprocessChanged(bool on) {
    if (!on) {
        setEnabled(false);
        return;
    }
    // Also when already enabled (a bark enables it with post-processing off): the switched-on state must be
    // set up again, or the game would draw into a texture that nothing shows.
    if (enabled())
        applyEnabled();
    else
        setEnabled(true);
}

void DeformViewController::UpdateRect() {
    engine::Camera& camera = gameCamera();
    glm::vec3 a = camera.viewportToWorld({0, 0, 0});
    glm::vec3 b = camera.viewportToWorld({1, 1, 0});
    // Half the view's diagonal over radius, so a larger radius gives a smaller value: a view of 8
    // by 6 with radius 2 gives 5 / 2 = 2.5. As a divisor, radius has to differ from zero.
    _radius = 0.5f * glm::length(glm::vec2(a) - glm::vec2(b)) / radius;
    _worldRect = {0, 0, std::abs(a.x - b.x), std::abs(a.y - b.y)};
    _center = target ? glm::vec2(camera.worldToViewport(target->transform().position())) : glm::vec2(0);
}

// Blur takes precedence: with blurRadius above zero, progress is ignored. With neither, the plain
// texture material shows the picture.
void DeformViewController::chooseMaterial() {
    engine::Camera& camera = gameCamera();
    std::shared_ptr<engine::RenderTexture> screen = cameraRenderTexture->renderTexture();
    camera.target = screen;
    std::shared_ptr<engine::Material> chosen;
    if (blurRadius > 0) {
        menuMaterial().setTexture("_MainTex", screen);
        chosen = _menuMaterial;
    } else if (progress != 0) {
        // Passes the step from the target to the middle of the viewport: a target at (0.7, 0.5)
        // gives (-0.2, 0).
        deformMaterial().setVector("_Params", {0.5f - _center.x, 0.5f - _center.y, _radius, progress});
        deformMaterial().setVector("_Params2", {camera.aspect(), 1, 1, 1});
        deformMaterial().setTexture("_MainTex", screen);
        chosen = _deformMaterial;
    } else {
        defaultMaterial().setTexture("_MainTex", screen);
        chosen = _defaultMaterial;
    }
    meshRenderer->sharedMaterial = chosen;
}

void DeformViewController::preCull(engine::Camera&) {
    UpdateRect();
    if (QualitySettingsManager::postprocess()) {
        chooseMaterial();
    } else {
        gameCamera().target.reset();
        menuMaterial().setTexture("_MainTex", nullptr);
        meshRenderer->sharedMaterial = _menuMaterial;
    }
    // The quad is 1 by 1 and the overlay view 2 units high, so this fills it: an aspect of 1.5
    // gives 3 by 2.
    postprocessGO->transform().setLocalScale({2 * gameCamera().aspect(), 2, 1});
}

void DeformViewController::postRender(engine::Camera& camera) {
    // The target is held only while rendering; with post-processing on, the next preCull sets it
    // again.
    camera.target.reset();
}

void DeformViewController::DoPostprocess() {
    if (!QualitySettingsManager::postprocess()) return;
    auto& graphics = world().module<engine::Graphics>();
    std::shared_ptr<engine::RenderTexture> screen = cameraRenderTexture->renderTexture();
    // Copied before BlurTexture overwrites the screen texture, so the copy holds this picture
    // unblurred.
    if (QualitySettingsManager::reflections() > 0)
        graphics.blit(*screen, cameraRenderTexture->downsampledRenderTexture().get());
    if (blurRadius <= 0) {
        cameraRenderTexture->downsampling = 1;
        return;
    }
    cameraRenderTexture->downsampling = blurDownsampling;
    // The tint moves from neutral to blurColor and stops there at radius 1; 0.25 goes a quarter of
    // the way. The values passed to BlurTexture are not capped.
    menuMaterial().setColour("_Color", glm::mix(neutralTint, blurColor, engine::mathf::clamp01(blurRadius)));
    // Rounded up, so that a small radius still gets a whole round; with a default of 4 iterations,
    // 0.3 would give 2.
    BlurTexture(*screen, int(std::ceil(blurRadius * DEFAULT_BLUR_ITERATIONS)),
                blurRadius * DEFAULT_BLUR_RADIUS);
}

void DeformViewController::BlurTexture(engine::RenderTexture& texture, int iterations, float radius) {
    auto& graphics = world().module<engine::Graphics>();
    std::shared_ptr<engine::RenderTexture> temporary = graphics.temporary(texture.width(), texture.height());
    temporary->filter = engine::TextureFilter::Bilinear;
    // Samples past the border repeat the edge instead of taking pixels from the opposite side.
    temporary->wrap = engine::TextureWrap::Clamp;
    engine::Material& blur = blurMaterial();
    blur.setFloat("_Radius", radius);
    // Pass 0 writes to the temporary texture and pass 1 writes back, so each round ends with the
    // result in the caller's texture.
    for (int i = 0; i < iterations; ++i) {
        graphics.blit(texture, temporary.get(), &blur, 0);
        graphics.blit(*temporary, &texture, &blur, 1);
    }
}

} // namespace zubo
