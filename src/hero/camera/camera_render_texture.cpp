/*
 * Keeps the main and reflection textures matched to the screen size, the down-sampling and the
 * quality settings. Enabling the component and each cull compare the current values with the
 * recorded ones and rebuild only on a difference or a missing texture, while quality events update
 * the affected textures directly. A rebuild runs from the main texture to the reflection texture,
 * then raises the created event and records the new values. With post-processing off the main
 * texture is dropped instead of built, so users of the textures must accept null.
 */
#include "hero/camera/camera_render_texture.h"

#include "core/quality/quality_settings_manager.h"
#include "engine/base/mathf.h"
#include "engine/render/screen.h"

namespace zubo {

engine::Global<engine::Event<engine::RenderTexture*, engine::RenderTexture*>>
    CameraRenderTexture::OnRenderTextureCreated;

ENGINE_TYPE(CameraRenderTexture, engine::Component) {
    type.field("downsampling", &CameraRenderTexture::downsampling);
    type.operation("Clear", &CameraRenderTexture::Clear);
    type.operation("CreateRenderTextures", &CameraRenderTexture::CreateRenderTextures);
}

namespace {
constexpr int mainDepthBits = 24;
/// Reflection level 1 gives a third of the screen, 2 a half and 3 the full size.
constexpr int reflectionLevels = 3;
} // namespace

engine::Camera& CameraRenderTexture::camera() {
    if (!_camera) _camera = component<engine::Camera>();
    return *_camera;
}

// Can still return null: with post-processing off the forced rebuild creates nothing. A call that
// finds no texture also raises the created event.
const CameraRenderTexture::Texture& CameraRenderTexture::renderTexture() {
    if (!_renderTexture) CreateRenderTextures(true);
    return _renderTexture;
}

// Stays null while reflections or post-processing are off. Building it here replaces the main
// texture too, because the forced rebuild goes through UpdateMainTexture().
const CameraRenderTexture::Texture& CameraRenderTexture::downsampledRenderTexture() {
    if (!_downsampledRenderTexture) CreateRenderTextures(true);
    return _downsampledRenderTexture;
}

void CameraRenderTexture::wake() {
    // The callbacks capture this component, so the returned ids are kept for destroy() to
    // unregister them from the static events.
    reflectionListener_ = QualitySettingsManager::onReflectionChanged->add(
        *this, [this](int level) { OnReflectionChanged(level); });
    antialiasingListener_ = QualitySettingsManager::onAntialiasingChanged->add(
        *this, [this](int level) { OnAntialiasingChanged(level); });
}

void CameraRenderTexture::destroy() {
    QualitySettingsManager::onReflectionChanged->remove(reflectionListener_);
    QualitySettingsManager::onAntialiasingChanged->remove(antialiasingListener_);
}

void CameraRenderTexture::enable() {
    CreateRenderTextures(false);
}

// Checking here lets a resize or a changed divisor take effect before this camera draws.
void CameraRenderTexture::preCull(engine::Camera&) {
    CreateRenderTextures(false);
}

void CameraRenderTexture::disable() {
    Clear();
}

void CameraRenderTexture::Clear() {
    ClearRendertTexture(_renderTexture);
    ClearRendertTexture(_downsampledRenderTexture);
}

void CameraRenderTexture::OnReflectionChanged(int) {
    UpdateReflectionTexture();
}

void CameraRenderTexture::OnAntialiasingChanged(int) {
    UpdateMainTexture();
}

bool CameraRenderTexture::texturesPresent() const {
    // Only the textures the switches ask for count: with reflections off there is no reflection texture,
    // and rebuilding the screen texture for its absence would lose what the cameras drew into it.
    bool post = QualitySettingsManager::postprocess();
    bool main = !post || _renderTexture;
    bool reflection = !post || QualitySettingsManager::reflections() <= 0 || _downsampledRenderTexture;
    return main && reflection;
}

void CameraRenderTexture::record() {
    glm::ivec2 size = engine::screen::size();
    lastCameraPixelWidth = size.x;
    lastCameraPixelHeight = size.y;
    lastDownsampling = downsampling;
}

void CameraRenderTexture::CreateRenderTextures(bool force) {
    glm::ivec2 size = engine::screen::size();
    // If the blur changes the divisor from 1 to 4, lastDownsampling no longer matches and the next
    // cull rebuilds, even though the screen size is the same.
    if (!force && size.x == lastCameraPixelWidth && size.y == lastCameraPixelHeight &&
        lastDownsampling == downsampling && texturesPresent()) {
        record();
        return;
    }
    UpdateMainTexture();
    // Raised once both textures are settled. Listeners get raw pointers, either of which may be
    // null, and ownership stays with the shared pointers here, so a later rebuild can leave a
    // stored pointer dangling.
    OnRenderTextureCreated->raise(_renderTexture.get(), _downsampledRenderTexture.get());
    record();
}

void CameraRenderTexture::UpdateMainTexture() {
    if (!QualitySettingsManager::postprocess()) {
        ClearRendertTexture(_renderTexture);
        return;
    }
    glm::ivec2 size = engine::screen::size();
    _renderTexture = CreateRenderTexture(_renderTexture, size.x, size.y, downsampling, mainDepthBits,
                                         QualitySettingsManager::antialiasing());
    UpdateReflectionTexture();
}

void CameraRenderTexture::UpdateReflectionTexture() {
    int level = QualitySettingsManager::reflections();
    if (level <= 0 || !QualitySettingsManager::postprocess()) {
        ClearRendertTexture(_downsampledRenderTexture);
        return;
    }
    // Levels above 3 count as 3. On a 1920 by 1080 screen level 2 gives a divisor of 4 - 2 = 2, so
    // 960 by 540; the main texture's down-sampling plays no part.
    int r = engine::mathf::clamp(level, 1, reflectionLevels);
    glm::ivec2 size = engine::screen::size();
    _downsampledRenderTexture =
        CreateRenderTexture(_downsampledRenderTexture, size.x, size.y, reflectionLevels + 1 - r, 0, 0);
}

CameraRenderTexture::Texture CameraRenderTexture::CreateRenderTexture(Texture& old, int width, int height,
                                                                      int downsampling, int depthBits,
                                                                      int antialiasing) {
    // Drops this reference before allocating, so the old and new textures need not both occupy
    // memory unless something else still holds the old one.
    ClearRendertTexture(old);
    // Integer division rounds down: 1366 by 768 with a divisor of 4 gives 341 by 192. A divisor of
    // 0 yields a size of 0 instead of dividing by zero.
    int w = downsampling != 0 ? width / downsampling : 0;
    int h = downsampling != 0 ? height / downsampling : 0;
    auto texture = std::make_shared<engine::RenderTexture>(w, h, depthBits, UpdateAntialiasing(antialiasing));
    texture->filter = engine::TextureFilter::Bilinear;
    texture->wrap = engine::TextureWrap::Clamp;
    return texture;
}

void CameraRenderTexture::ClearRendertTexture(Texture& texture) {
    texture.reset();
}

int CameraRenderTexture::UpdateAntialiasing(int level) {
    switch (level) {
    case 1:
        return 2;
    case 2:
        return 4;
    case 3:
        return 8;
    default:
        // Off, or a level past the last: a single sample, no multisampling.
        return 0;
    }
}

} // namespace zubo
