#pragma once
// Textures on the GPU. Pictures (SVG or PNG in content/art) are rasterised once, at the size they are shown,
// into shared atlases; `Picture` is the asset a renderer shows. Render textures are drawn into by cameras.

#include "engine/base/asset.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Clamp, Repeat };

class Texture : public Asset {
public:
    Texture() = default;
    /// An RGBA8 texture of that size, filled with `pixels` (row 0 at the bottom) or transparent.
    Texture(int width, int height, const std::vector<uint32_t>& pixels = {});
    ~Texture() override;
    int width() const { return width_; }
    int height() const { return height_; }
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    /// RGBA8 pixels, row 0 at the bottom; empty when the texture lives only on the GPU.
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    void setPixels(int width, int height, std::vector<uint32_t> pixels);
    /// Bilinear read at texture coordinates 0..1; false when there are no pixels in memory.
    bool sample(glm::vec2 uv, glm::vec4& colour) const;
    /// Writes the pixels as a JPEG (quality 1..100) or PNG; false on a write failure.
    bool saveJpeg(const std::string& file, int quality) const;
    bool savePng(const std::string& file) const;

    unsigned glName() const; ///< for the renderer
    struct Impl;

protected:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    mutable std::unique_ptr<Impl> impl_;
};

/// A rendering target with its own size, depth and multisampling (0, 2, 4 or 8 samples).
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 0, int samples = 0);
    int samples() const { return samples_; }
    /// Reads the colour back into `pixels()`.
    void readBack();

private:
    int depthBits_ = 0, samples_ = 0;
};

/// A picture asset: an SVG or PNG file from content/art, or a region of a texture. Vector pictures are
/// rasterised at the size they are drawn on screen (so stay sharp at 4K) and kept in atlases.
class Picture : public Asset {
public:
    /// Size in world units at scale 1 (pixels / pixelsPerUnit for PNG; the SVG's viewBox / 100).
    glm::vec2 size{1, 1};
    /// Point of the picture at the object's origin, 0..1 from bottom left.
    glm::vec2 pivot{0.5f, 0.5f};
    /// For the renderer: the atlas region at a given on-screen size in pixels.
    struct Region {
        const Texture* texture = nullptr;
        glm::vec4 uv{0, 0, 1, 1}; ///< u0, v0, u1, v1
    };
    Region region(glm::vec2 pixelSize) const;
    /// Trimmed bounds of the visible pixels, in the picture's 0..1 space (drawing skips the empty margins).
    glm::vec4 opaqueBounds{0, 0, 1, 1};

    std::string source; ///< content file
    struct Impl;
    std::shared_ptr<Impl> impl;
};

} // namespace engine
