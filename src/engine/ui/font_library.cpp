/*
 * Finds a regular and a bold font file, opens them at a fixed set of pixel sizes and packs glyphs
 * into an atlas when they are first asked for. FontLibrary::face picks the bucket and keeps one
 * FontFace per size and weight. FontFace::glyph measures, renders and crops, place copies the ink
 * onto a shelf, and atlas uploads the pixels if they changed. Growing or clearing the atlas raises
 * atlasVersion_, so texture coordinates must not be reused across a change of it.
 */
#include "engine/ui/font_library.h"

#include "engine/base/log.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr std::array bucketSizes{8,  10, 12, 14, 16, 18, 20,  24,  28,  32,  36,  40,
                                 48, 56, 64, 72, 80, 96, 112, 128, 160, 192, 224, 256};
constexpr int maxAtlasHeight = 4096;
constexpr int glyphGap = 1; ///< empty pixels between glyphs, so bilinear reads do not bleed

/// The font file that fontconfig matches for the game's family, falling back to any sans.
std::string findFontFile(bool bold) {
    // An empty name, here or when nothing matches, is how the constructor learns that there is no
    // font.
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Comfortaa"));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* found = nullptr;
    // The string found belongs to the match pattern, so it is copied into file before the pattern
    // is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &found) == FcResultMatch)
        file = reinterpret_cast<const char*>(found);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

TTF_Font* ttf(void* f) {
    return static_cast<TTF_Font*>(f);
}

} // namespace

FontFace::FontFace(void* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {
    ascent_ = float(TTF_FontAscent(ttf(font)));
    lineHeight_ = float(TTF_FontLineSkip(ttf(font)));
    height_ = float(TTF_FontHeight(ttf(font)));
    // Must come before the pixels are allocated, as their count uses width_; later growth changes
    // the height alone.
    if (pixelSize >= 64) width_ = 1024;
    pixels_.assign(size_t(width_) * size_t(height_px_), 0);
}

FontFace::~FontFace() {
    TTF_CloseFont(ttf(font_));
}

float FontFace::kerning(char32_t a, char32_t b) const {
    return float(TTF_GetFontKerningSizeGlyphs32(ttf(font_), Uint32(a), Uint32(b)));
}

const Glyph& FontFace::glyph(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
    // Stored before anything can fail, so a glyph that cannot be measured or drawn stays cached as
    // an empty one and is not tried again. The reference holds while other glyphs are added, but a
    // later call that clears a full atlas ends it.
    Glyph& g = glyphs_[c];
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(ttf(font_), Uint32(c), &minX, &maxX, &minY, &maxY, &advance) != 0) return g;
    g.advance = float(advance);
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(ttf(font_), Uint32(c), SDL_Color{255, 255, 255, 255});
    if (!drawn) return g;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!argb) return g;
    // Keep only the inked pixels; the surface's left edge sits at the pen, or left of it for a glyph that
    // reaches back.
    int left = argb->w, right = -1, top = argb->h, bottom = -1;
    for (int y = 0; y < argb->h; ++y) {
        auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if (row[x] >> 24) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    }
    // A space has no ink: right is still -1, and the glyph keeps its advance with an empty atlas
    // rectangle.
    if (right >= 0) {
        g.atlas = {0, 0, right - left + 1, bottom - top + 1};
        // With minX -3 and ink from column 0 the left edge is -3; with minX 2 and ink from column
        // 2 it is 2.
        g.left = float(std::min(0, minX) + left);
        // With an ascent of 30 and the first inked row at 8, the top lies 22 above the baseline.
        g.top = ascent_ - float(top);
        place(g, argb, left, top);
    }
    SDL_FreeSurface(argb);
    return g;
}

void FontFace::place(Glyph& g, const void* surface, int cropX, int cropY) {
    auto* s = static_cast<const SDL_Surface*>(surface);
    int w = g.atlas.z, h = g.atlas.w;
    // In a 512 wide atlas with shelfX_ at 480, a glyph 31 wide still fits (480 + 31 + 1 = 512),
    // while one 32 wide starts a new shelf above the tallest glyph of this one.
    if (shelfX_ + w + glyphGap > width_) {
        shelfX_ = glyphGap;
        shelfY_ += shelfHeight_ + glyphGap;
        shelfHeight_ = 0;
    }
    // The height doubles from 256 up to 4096; if the glyph does not fit even then, the atlas is
    // emptied.
    while (shelfY_ + h + glyphGap > height_px_) {
        if (height_px_ >= maxAtlasHeight) {
            // Full: start again; the texts redraw what they need.
            std::erase_if(glyphs_, [&](const auto& entry) { return &entry.second != &g; });
            std::fill(pixels_.begin(), pixels_.end(), 0u);
            shelfX_ = shelfY_ = glyphGap;
            shelfHeight_ = 0;
            ++atlasVersion_;
            break;
        }
        grow();
    }
    g.atlas.x = shelfX_;
    g.atlas.y = shelfY_;
    for (int row = 0; row < h; ++row) {
        auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                      (cropY + row) * s->pitch);
        // Atlas rows count from the bottom; the glyph's top row goes highest.
        uint32_t* dst = &pixels_[size_t(shelfY_ + h - 1 - row) * size_t(width_) + size_t(shelfX_)];
        // White ink, premultiplied: every channel is the coverage.
        for (int x = 0; x < w; ++x)
            dst[x] = (src[cropX + x] >> 24) * 0x01010101u;
    }
    shelfX_ += w + glyphGap;
    shelfHeight_ = std::max(shelfHeight_, h);
    // The upload waits for atlas(), so many new glyphs can share one.
    texturePending_ = true;
}

void FontFace::grow() {
    // Rows count from the bottom, so the old picture keeps its place and its pixel coordinates.
    height_px_ *= 2;
    pixels_.resize(size_t(width_) * size_t(height_px_), 0);
    // Pixel coordinates hold, but those divided by the height do not: row 128 was 0.5 of 256 and
    // is 0.25 of 512.
    ++atlasVersion_;
}

const Texture& FontFace::atlas() {
    if (!texture_) {
        texture_ = std::make_shared<Texture>(width_, height_px_, pixels_);
        texturePending_ = false;
    } else if (texturePending_) {
        texture_->setPixels(width_, height_px_, pixels_);
        texturePending_ = false;
    }
    return *texture_;
}

FontLibrary::FontLibrary() {
    if (TTF_Init() != 0) {
        log::error("the text renderer does not start: {}", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    regularFile_ = findFontFile(false);
    boldFile_ = findFontFile(true);
    // Bold text falls back to the regular file, but not the other way round: available() looks at
    // regularFile_ alone.
    if (boldFile_.empty()) boldFile_ = regularFile_;
    if (regularFile_.empty())
        log::error("no font found for the interface (looked for Comfortaa, then any sans)");
}

FontLibrary::~FontLibrary() {
    // The faces close their fonts when destroyed, which has to happen before TTF_Quit.
    faces_.clear();
    if (ttfStarted_) TTF_Quit();
}

int FontLibrary::bucketFor(float pixelSize) {
    // The sizes ascend, so the first one large enough is the closest: 21 gives 24. Anything above
    // 256 gets 256.
    for (int size : bucketSizes)
        if (float(size) >= pixelSize) return size;
    return bucketSizes.back();
}

FontFace* FontLibrary::face(float pixelSize, bool bold) {
    if (!available()) return nullptr;
    int bucket = bucketFor(pixelSize);
    auto& slot = faces_[{bucket, bold}];
    if (!slot) {
        const std::string& file = bold ? boldFile_ : regularFile_;
        TTF_Font* font = TTF_OpenFont(file.c_str(), bucket);
        if (!font) {
            log::error("cannot open the font {}: {}", file, TTF_GetError());
            // Makes available() false, so later calls for either weight return null at the top and
            // the error is not logged again.
            regularFile_.clear();
            return nullptr;
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        slot = std::make_unique<FontFace>(font, bucket);
    }
    return slot.get();
}

} // namespace engine
