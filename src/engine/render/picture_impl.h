#pragma once
// The source behind a Picture and its rasterisations, one per size bucket (renderer only).

#include "engine/render/image_file.h"
#include "engine/render/svg_document.h"
#include "engine/render/texture.h"

#include <map>
#include <memory>
#include <optional>

namespace engine {

struct Picture::Impl {
    std::string fileName;
    std::unique_ptr<SvgDocument> svg;
    /// A bitmap picture: the trimmed pixels, drawn at every size from one rasterisation.
    image_file::Image bitmap;
    glm::ivec4 bitmapTrim{0}; ///< x, y, width, height of the kept part in the whole bitmap
    bool broken = false;
    /// An SVG that is one colour edge to edge (a flat fill), found when its bounds are measured: drawn from
    /// a single texel at every size instead of a raster as large as the screen.
    std::optional<uint32_t> flatColour;
    /// A small rasterisation of an SVG for alpha hit tests, made on the first test.
    image_file::Image alphaMask;

    struct Cached {
        uint64_t atlasSerial = 0, atlasEpoch = 0;
        /// The atlases' generation when the region was last known good, and whether its page is its own.
        uint64_t atlasGeneration = 0;
        bool ownPage = false;
        Region region;
    };
    std::map<int, Cached> cache; ///< by size bucket in pixels (0 for bitmaps)
};

/// The long side, in pixels, at which a picture shown `needed` pixels long is rasterised: steps of 1.5 so
/// that a zoom re-rasterises only now and then (1.125 past 1024 pixels), capped at 2048.
int pictureBucket(float needed);

} // namespace engine
