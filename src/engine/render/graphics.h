#pragma once
// The renderer module over OpenGL ES 3.0: draws each camera, then overlay canvases, then immediate drawing;
// the window presents. Geometry from one atlas and material is batched. Without a GL context (tests of
// logic) the module is absent and nothing draws.

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

#include <functional>
#include <memory>
#include <span>

namespace engine {

struct FrameStats {
    int drawCalls = 0;
    double overdraw = 0; ///< screens of pixels filled
};

class Graphics : public Module {
public:
    /// Needs a current GL context of `width` x `height` pixels (the window's drawable).
    Graphics(World& world, int width, int height);
    ~Graphics() override;

    int width() const { return width_; }
    int height() const { return height_; }
    /// The window's drawable was resized.
    void resize(int width, int height);
    /// Dots per inch of the screen (96 on a desktop at scale 1).
    float dpi() const { return dpi_; }
    void setDpi(float d) { dpi_ = d; }
    /// 0, 2, 4 or 8; applied from the next frame.
    void setMultisampling(int samples);
    int multisampling() const { return samples_; }

    /// The camera whose pass is drawing now; null outside camera passes.
    const Camera* currentCamera() const;

    // Immediate drawing, in world space of the camera drawing now, or over the screen.
    void drawLine(glm::vec3 a, glm::vec3 b, glm::vec4 colour);
    void drawTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colour);
    /// A texture over everything, in screen pixels from the top left.
    void drawScreenTexture(const Texture& t, glm::vec4 rectTopLeft, glm::vec4 colour = {1, 1, 1, 1});
    /// A picture over everything, rasterised at the rectangle's size (screen pixels from the top left).
    void drawScreenPicture(const Picture& picture, glm::vec4 rectTopLeft, glm::vec4 colour = {1, 1, 1, 1});
    /// Draws `source` into `destination` (null: the screen) through a material pass; without a material it
    /// is a plain copy.
    void blit(const Texture& source, RenderTexture* destination, Material* material = nullptr, int pass = 0);
    /// A render texture to use until the end of this frame (multi-pass image effects).
    std::shared_ptr<RenderTexture> temporary(int width, int height, int depthBits = 0, int samples = 0);
    /// Draws one layer mask of the scene from a camera into a texture, now.
    void renderToTexture(Camera& camera, RenderTexture& target);

    /// Reads a rectangle of the last drawn screen (bottom-left origin) at the end of this frame.
    void readScreen(glm::ivec4 rect, std::function<void(std::shared_ptr<Texture>)> done);
    /// The last frame's picture, for tests and `shot`.
    std::shared_ptr<Texture> capture();

    const FrameStats& lastFrame() const { return stats_; }

    // Drawing for the interface and particles, valid inside `drawOverlays`, `drawCameraCanvases` and the
    // camera hooks. Triangles are batched with their neighbours while texture, material and clip agree.
    // Colours are straight alpha, multiplied by `tint`; textures are premultiplied; no texture is white.
    /// `clip`: a rectangle in target pixels from the bottom left (x, y, width, height) outside which
    /// nothing shows.
    void drawMesh(const glm::mat4& model, std::span<const glm::vec3> positions,
                  std::span<const Colour8> colours, std::span<const glm::vec2> uvs,
                  std::span<const uint32_t> indices, const Texture* texture, const Material* material,
                  const glm::ivec4* clip = nullptr, glm::vec4 tint = {1, 1, 1, 1});
    /// The world-to-clip matrix of what is drawn next: the camera's inside its pass, screen pixels (bottom
    /// left origin) for the overlays. Setting it holds until the pass ends.
    const glm::mat4& viewProjection() const;
    void setViewProjection(const glm::mat4& m);
    /// Screen pixels from the bottom left to clip space.
    glm::mat4 screenProjection() const;
    /// Set by the interface: draws the overlay canvases after the cameras, over the screen.
    std::function<void()> drawOverlays;
    /// Set by the interface: draws a camera's camera-space canvases after its renderers.
    std::function<void(Camera&)> drawCameraCanvases;

    void render() override;
    void endOfFrame() override;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    int width_, height_;
    float dpi_ = 96;
    int samples_ = 0;
    FrameStats stats_;
    std::unique_ptr<Impl> impl_;
};

/// Adds the renderer to a world; the window's GL context must be current.
void installGraphics(World& world, int width, int height);

} // namespace engine
