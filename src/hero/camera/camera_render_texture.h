#pragma once
// The screen-sized texture the game and parallax cameras draw into while post-processing is on, and its
// down-sampled copy for water and glass reflections. Both are rebuilt before a cull when the screen size,
// the down-sampling or the quality switches call for it.

#include "engine/base/event.h"
#include "engine/base/global.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <memory>

namespace zubo {

class CameraRenderTexture : public engine::Component, public engine::CameraListener {
public:
    using Texture = std::shared_ptr<engine::RenderTexture>;

    /// Raised after every rebuild with the main and the down-sampled texture.
    static engine::Global<engine::Event<engine::RenderTexture*, engine::RenderTexture*>>
        OnRenderTextureCreated;

    /// Divisor of the main texture's size (the blur sets 4 while it is on).
    int downsampling = 1;
    engine::Ref<engine::Camera> _camera;
    int lastCameraPixelWidth = 0, lastCameraPixelHeight = 0;
    int lastDownsampling = 0;
    Texture _renderTexture;
    Texture _downsampledRenderTexture;

    engine::Camera& camera();
    /// Built on first use.
    const Texture& renderTexture();
    const Texture& downsampledRenderTexture();

    void CreateRenderTextures(bool force);
    void UpdateMainTexture();
    void UpdateReflectionTexture();
    void Clear();
    void OnReflectionChanged(int level);
    void OnAntialiasingChanged(int level);
    /// A new texture of (width / downsampling, height / downsampling) pixels in place of the old one.
    static Texture CreateRenderTexture(Texture& old, int width, int height, int downsampling, int depthBits,
                                       int antialiasing);
    static void ClearRendertTexture(Texture& texture);
    /// Samples for an antialiasing level: 1 gives 2, 2 gives 4, 3 gives 8; any other level one sample (0).
    static int UpdateAntialiasing(int level);

    void wake() override;
    void enable() override;
    void disable() override;
    void destroy() override;
    void preCull(engine::Camera&) override;

private:
    /// Whether each texture the switches call for exists.
    bool texturesPresent() const;
    void record();
    engine::ListenerId reflectionListener_ = 0, antialiasingListener_ = 0;
};

} // namespace zubo
