/*
 * Keeps a pane's mesh and material in step with the camera picture. wake subscribes to the quality
 * events, Init finds or adds the mesh parts, and each late frame tests visibility, then rewrites
 * coordinates and colours and refreshes the texture. Quality events reach UpdateMaterial directly,
 * so the texture also changes while the pane is out of view.
 */
#include "level/view/glass_reflection.h"

#include "core/quality/quality_settings_manager.h"
#include "engine/base/mathf.h"
#include "engine/scene/world.h"
#include "hero/camera/camera_controller.h"
#include "hero/camera/camera_render_texture.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(GlassReflection, engine::Component) {
    type.field("uvTransform", &GlassReflection::uvTransform);
    type.field("color", &GlassReflection::color);
    type.operation("Init", &GlassReflection::Init);
    type.operation("UpdateMaterial", &GlassReflection::UpdateMaterial);
    type.operation("OnReflectionChanged", &GlassReflection::OnReflectionChanged);
    type.operation("OnPostgprocessChanged", &GlassReflection::OnPostgprocessChanged);
}

void GlassReflection::wake() {
    reflectionListener_ = QualitySettingsManager::onReflectionChanged->add(
        *this, [this](int level) { OnReflectionChanged(level); });
    postprocessListener_ = QualitySettingsManager::onPostgprocessChanged->add(
        *this, [this](bool on) { OnPostgprocessChanged(on); });
}

// The listeners capture this object, so they are removed before it goes away.
void GlassReflection::destroy() {
    QualitySettingsManager::onReflectionChanged->remove(reflectionListener_);
    QualitySettingsManager::onPostgprocessChanged->remove(postprocessListener_);
}

// Looked up on demand, because a quality event can call UpdateMaterial after wake but before Init
// has run.
engine::MeshRenderer& GlassReflection::renderer() {
    if (!_meshRenderer) {
        _meshRenderer = component<engine::MeshRenderer>();
        if (!_meshRenderer) _meshRenderer = &object().add<engine::MeshRenderer>();
    }
    return *_meshRenderer;
}

void GlassReflection::Init() {
    frameUpdated = false;
    _meshFilter = component<engine::MeshFilter>();
    if (!_meshFilter) _meshFilter = &object().add<engine::MeshFilter>();
    renderer();
    // The pane's own copy: the shared mesh stays as authored.
    engine::Mesh& mesh = _meshFilter->mesh();
    halfSize = glm::vec2(mesh.boundsMax() - mesh.boundsMin()) * 0.5f;
    mainCamera = &CameraController::instance()->camera();
}

void GlassReflection::lateFrame() {
    CameraController& controller = *CameraController::instance();
    // The bounds are refreshed before they are read, so the mapping uses the current view.
    controller.UpdateFrustumBounds();
    frustumBounds = controller.frustumBounds();
    engine::Mesh& mesh = _meshFilter->mesh();
    isInFrustum = controller.CheckFrustum(object(), ViewBounds{mesh.boundsMin(), mesh.boundsMax()});
    frameUpdated = isInFrustum;
    if (!isInFrustum) return;
    // The view corners are brought into the pane's local space, the space of the mesh vertices
    // they are compared with.
    bottomLeft = transform().inverseTransformPoint(frustumBounds.min);
    topRight = transform().inverseTransformPoint(frustumBounds.max);
    mapToView(mesh);
    UpdateMaterial();
}

// Each vertex becomes a fraction of the view before uvTransform is applied: with a view from -4 to
// 6 in local x, a vertex at 1 gives 5 / 10 = 0.5. Vertices outside the view fall outside 0..1 and
// are not clamped.
void GlassReflection::mapToView(engine::Mesh& mesh) {
    glm::vec2 span = glm::vec2(topRight - bottomLeft);
    // A view of no width has no place to sample: the last coordinates stay.
    if (span.x == 0 || span.y == 0) return;
    size_t n = mesh.vertices.size();
    uvs.resize(n);
    colors.resize(n);
    glm::mat4 m = uvTransform.matrix();
    // Clamping comes before the conversion, since a channel above 1 would not fit in eight bits;
    // 0.5 becomes 128.
    auto c8 = [](float v) { return uint8_t(std::lround(engine::mathf::clamp01(v) * 255)); };
    engine::Colour8 tint{c8(color.r), c8(color.g), c8(color.b), c8(color.a)};
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 v = glm::vec2(mesh.vertices[i]) - glm::vec2(bottomLeft);
        glm::vec4 p = m * glm::vec4(v.x / span.x, v.y / span.y, 0, 1);
        uvs[i] = {p.x, p.y};
        colors[i] = tint;
    }
    mesh.uv = uvs;
    mesh.colours = colors;
    mesh.markChanged();
}

void GlassReflection::UpdateMaterial() {
    // Cleared first, so that with reflections or post-processing off the material is given no
    // texture instead of keeping the old one.
    reflectionTexture.reset();
    if (QualitySettingsManager::postprocess() && QualitySettingsManager::reflections() > 0)
        if (CameraController* controller = CameraController::instance())
            if (controller->cameraRenderTexture)
                reflectionTexture = controller->cameraRenderTexture->downsampledRenderTexture();
    std::shared_ptr<engine::Material>& material = renderer().sharedMaterial;
    if (material && material->hasProperty("_MainTex")) material->setTexture("_MainTex", reflectionTexture);
}

} // namespace zubo
