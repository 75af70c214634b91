#pragma once
// The game's rounded font, found through fontconfig and drawn by SDL2_ttf into glyph atlases: one atlas per
// pixel size bucket and weight, grown as new letters appear. Texts scale the bucket's glyphs to their size.

#include "engine/render/texture.h"

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>

namespace engine {

struct Glyph {
    /// Where the inked pixels lie in the atlas: x, y (bottom row), width, height; empty for a space.
    glm::ivec4 atlas{0};
    /// Left and top of the inked pixels from the pen position on the baseline, in pixels (y up).
    float left = 0, top = 0;
    float advance = 0;
};

class FontFace {
public:
    FontFace(void* font, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    int pixelSize() const { return pixelSize_; }
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    /// Height from the top of the tallest letter to the bottom of the lowest.
    float height() const { return height_; }
    const Glyph& glyph(char32_t c);
    float kerning(char32_t a, char32_t b) const;
    /// The atlas with every glyph asked for so far.
    const Texture& atlas();
    /// Grows when the atlas was resized, which moves every glyph's texture coordinates.
    int atlasVersion() const { return atlasVersion_; }
    glm::ivec2 atlasSize() const { return {width_, height_px_}; }

private:
    void place(Glyph& g, const void* surface, int cropX, int cropY);
    void grow();

    void* font_;
    int pixelSize_;
    float ascent_ = 0, lineHeight_ = 0, height_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    int width_ = 512, height_px_ = 256;
    std::vector<uint32_t> pixels_;
    std::shared_ptr<Texture> texture_;
    bool texturePending_ = true;
    int atlasVersion_ = 0;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    /// False when no font could be opened (logged once); texts then show nothing.
    bool available() const { return !regularFile_.empty(); }
    /// The face whose bucket suits a size in screen pixels.
    FontFace* face(float pixelSize, bool bold);
    static int bucketFor(float pixelSize);

private:
    std::string regularFile_, boldFile_;
    std::map<std::pair<int, bool>, std::unique_ptr<FontFace>> faces_;
    bool ttfStarted_ = false;
};

} // namespace engine
