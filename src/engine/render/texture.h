#pragma once
// Textures on the GPU. Pictures (SVG or PNG in content/art) are rasterised once, at the size they are shown,
// into shared atlases; `Picture` is the asset a renderer shows. Render textures are drawn into by cameras.
// Pixels are RGBA8 with premultiplied alpha, bytes r, g, b, a in memory (0xAABBGGRR read as a number here).

#include "engine/base/asset.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Clamp, Repeat };
inline std::array<std::pair<const char*, TextureFilter>, 3> enumNames(TextureFilter) {
    return {{{"Point", TextureFilter::Point},
             {"Bilinear", TextureFilter::Bilinear},
             {"Trilinear", TextureFilter::Trilinear}}};
}
inline std::array<std::pair<const char*, TextureWrap>, 2> enumNames(TextureWrap) {
    return {{{"Clamp", TextureWrap::Clamp}, {"Repeat", TextureWrap::Repeat}}};
}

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
    /// Image file of a texture record (a PNG or JPEG in content, as a picture's), read when it has loaded, so
    /// a record can give the image its wrap and filter: {"type": "Texture", "source": "art/foam.png", "wrap":
    /// "Repeat"}.
    std::string source;
    void loaded() override;
    /// RGBA8 pixels, row 0 at the bottom; empty when the texture lives only on the GPU.
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    void setPixels(int width, int height, std::vector<uint32_t> pixels);
    /// Bilinear read at texture coordinates 0..1; false when there are no pixels in memory.
    bool sample(glm::vec2 uv, glm::vec4& colour) const;
    /// Writes the pixels as a JPEG (quality 1..100) or PNG; false on a write failure.
    bool saveJpeg(const std::string& file, int quality) const;
    bool savePng(const std::string& file) const;

    /// For the renderer: uploads what changed and gives the GL name (0 without a GL context).
    unsigned glName() const;
    struct Impl;
    Impl& impl() const;

protected:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    mutable std::unique_ptr<Impl> impl_;
};

/// A rendering target with its own size, depth and multisampling (0, 2, 4 or 8 samples).
class RenderTexture : public Texture {
public:
    /// Sizes below 1 x 1 are raised to it.
    RenderTexture(int width, int height, int depthBits = 0, int samples = 0);
    int samples() const { return samples_; }
    int depthBits() const { return depthBits_; }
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
        /// The part of the picture that `uv` covers, 0..1 from the bottom left (the trimmed margins are left
        /// out): draw the quad over this, not over the whole picture.
        glm::vec4 bounds{0, 0, 1, 1};
    };
    /// `pixelSize`: the whole picture's size on screen. No texture when the picture is empty or broken, or
    /// when nothing can draw (no renderer).
    Region region(glm::vec2 pixelSize) const;
    /// Changes whenever the atlases that hold regions are cleared or replaced: a region got under another
    /// generation is gone, and whoever keeps one (an interface mesh) must ask again. 0 when nothing draws.
    static uint64_t regionGeneration();
    /// Trimmed bounds of the visible pixels, in the picture's 0..1 space (drawing skips the empty margins).
    /// An SVG measures them when first asked, so a picture that is loaded but never shown is never
    /// rasterised.
    glm::vec4 opaqueBounds() const;

    std::string source; ///< content file
    struct Impl;
    std::shared_ptr<Impl> impl;

    /// Reads an SVG, PNG or JPEG file's bytes (the kind by the name's extension). A broken file is a logged
    /// error naming it; the picture then shows nothing. Sets `size`.
    bool load(std::string_view bytes, std::string fileName);
    /// A picture of pixels made at run time (thumbnails): `pixelsPerUnit` pixels to a world unit.
    static std::shared_ptr<Picture> fromPixels(int width, int height, std::vector<uint32_t> pixels,
                                               float pixelsPerUnit = 100);
    /// After content loading: reads `source` (else the resource path) through the world's resources.
    void loaded() override;
    bool empty() const;
    /// Opacity 0..1 at a point given 0..1 from the picture's bottom left (0 outside it), read from a small
    /// copy kept in memory for pointer hit tests; false when the picture has no pixels (empty or broken).
    bool alphaAt(glm::vec2 point, float& alpha) const;

private:
    void setOpaqueBounds(glm::vec4 bounds);
    mutable glm::vec4 opaqueBounds_{0, 0, 1, 1};
    /// False for an SVG until its bounds are measured.
    mutable bool boundsKnown_ = true;
};

/// Changes whenever the atlases that pictures are drawn from were emptied (full, or after a scene's pictures
/// were freed): a region kept from before points at a freed texture and must be asked for again.
uint64_t pictureRegionsGeneration();

class Resources;
/// Lets content load pictures by path: "art/zubo.svg", or a name ("zubo") looked for as art/zubo.svg and
/// art/zubo.png. Needs no renderer, so pictures have sizes in worlds that do not draw. Textures (PNG or JPEG,
/// kept in memory and uploaded when first drawn) load by resource path too: "Skins/Tarvo" is
/// Resources/Skins/Tarvo.png, else art/Skins/Tarvo.png.
void registerRenderAssets(Resources& resources);

} // namespace engine
