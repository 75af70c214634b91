/*
 * Turns picture and texture files, or raw pixels, into something that can be drawn. `load` keeps
 * an SVG as a parsed document and a bitmap as pixels, and `region` later puts the part worth
 * drawing into the active atlases and remembers where it went. An SVG is measured on the first
 * question about its bounds, which also finds out whether it is one flat colour; `region` relies
 * on that having happened. The source, the cached regions and the `broken` mark live in the
 * picture's `Impl`, which const methods fill in as they go. The two `loaded` methods and the
 * registered loaders share the same file lookup.
 */
#include "engine/render/texture.h"

#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/render/atlas_set.h"
#include "engine/render/graphics_impl.h"
#include "engine/render/picture_impl.h"
#include "engine/render/texture_impl.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// SVG units per world unit.
constexpr float svgUnitsPerWorldUnit = 100;
// The bucket sizes grow from here by multiplication, so anything shown smaller than 16 pixels
// shares one raster.
constexpr float smallestBucket = 16;
constexpr float bucketStep = 1.5f;
/// Past this long side a bucket costs megabytes (a backdrop as wide as the screen): the steps get finer,
/// so what is rasterised stays close to what is shown. Such pictures are seldom zoomed.
constexpr float largeBucket = 1024;
constexpr float largeBucketStep = 1.125f;
constexpr int largestBucket = 2048;
/// Opaque bounds are measured once at this long side; a coarser raster only errs on the generous side.
constexpr int measureSize = 512;

// Compares from the back and lowers the case of `s` alone, so `tail` must be given in lower case.
// The cast matters because `tolower` is undefined for negative char values.
bool endsWith(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    return std::equal(tail.rbegin(), tail.rend(), s.rbegin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

/// Bounds of the pixels with any alpha, as x, y, width, height; zero size when all are clear.
glm::ivec4 alphaBounds(int width, int height, const std::vector<uint32_t>& pixels) {
    // The box starts inside out, so the first pixel with alpha sets all four sides. If none is
    // found, x1 stays at -1, which is the test for an empty result.
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[size_t(y) * size_t(width) + size_t(x)] >> 24) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return {0, 0, 0, 0};
    // Both ends are inclusive, hence the + 1: a single pixel at (3, 5) gives 3, 5, 1, 1.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

/// The kept part of a bitmap (`alphaBounds`) in the picture's 0..1 space.
glm::vec4 trimmedBounds(int width, int height, glm::ivec4 kept) {
    // An empty bitmap ends here too, before its zero size could be divided by. For a 200 x 100
    // bitmap, a kept part of 50, 20, 100, 60 gives 0.25, 0.2, 0.75, 0.8.
    if (kept.z == 0) return glm::vec4(0);
    glm::vec2 size(width, height);
    return {float(kept.x) / size.x, float(kept.y) / size.y, float(kept.x + kept.z) / size.x,
            float(kept.y + kept.w) / size.y};
}

/// Long side in pixels of the copy of an SVG kept for alpha hit tests: finer than any finger.
constexpr int alphaMaskSide = 256;

// Scales the longer side to 1, so that multiplying by a pixel count gives a raster with that long
// side: 400 x 100 becomes (1, 0.25).
glm::vec2 unitAspect(glm::vec2 size) {
    return size / std::max(size.x, size.y);
}

} // namespace

// Climbs from 16 until the size is covered: 100 passes 81 and stops at 121.5, giving 122. The
// finer step sets in once the size has passed 1024, so 1500 goes from 922.6 to 1384.0 and then to
// 1557. A need of zero gives 16.
int pictureBucket(float needed) {
    float b = smallestBucket;
    while (b < needed && b < float(largestBucket))
        b *= b < largeBucket ? bucketStep : largeBucketStep;
    return std::min(int(std::ceil(b)), largestBucket);
}

// Zero bounds stand for a clear, broken or unloaded picture alike. For an SVG the first call may
// rasterise it in order to measure.
bool Picture::empty() const {
    glm::vec4 b = opaqueBounds();
    return b.z <= b.x || b.w <= b.y;
}

void Picture::setOpaqueBounds(glm::vec4 bounds) {
    opaqueBounds_ = bounds;
    boundsKnown_ = true;
}

glm::vec4 Picture::opaqueBounds() const {
    if (boundsKnown_) return opaqueBounds_;
    // Set before measuring, so a broken or wholly clear SVG is not rasterised again on each
    // question. `load` resets it for a new SVG, or sets new bounds for a bitmap.
    boundsKnown_ = true;
    opaqueBounds_ = glm::vec4(0);
    if (!impl || !impl->svg) return opaqueBounds_;
    glm::vec2 full = unitAspect(impl->svg->size()) * float(measureSize);
    // Rounded up so that a fractional last row or column is still measured, and at least one pixel
    // so that `raster.front()` exists for a very thin picture.
    glm::ivec2 pixels(std::max(1, int(std::ceil(full.x))), std::max(1, int(std::ceil(full.y))));
    std::vector<uint32_t> raster;
    std::string error;
    if (!impl->svg->render(full, {0, 0}, pixels, raster, error)) {
        log::error("{}: broken picture: {}", impl->fileName, error);
        impl->broken = true;
        return opaqueBounds_;
    }
    // A translucent fill counts as flat too; only a fully clear one is left out, and that ends up
    // with zero bounds.
    if (std::all_of(raster.begin(), raster.end(), [&](uint32_t p) { return p == raster.front(); }) &&
        raster.front() >> 24)
        impl->flatColour = raster.front();
    glm::ivec4 b = alphaBounds(pixels.x, pixels.y, raster);
    if (b.z == 0) return opaqueBounds_;
    // One measuring pixel to spare on each side: finer rasters have thinner edges.
    opaqueBounds_ = glm::clamp(glm::vec4(float(b.x - 1) / full.x, float(b.y - 1) / full.y,
                                         float(b.x + b.z + 1) / full.x, float(b.y + b.w + 1) / full.y),
                               0.0f, 1.0f);
    return opaqueBounds_;
}

// Starts from a new `Impl`, which drops the regions and the hit-test mask of an earlier load. On
// failure the `Impl` stays, marked broken and with zero bounds, so drawing gives up quietly and
// `loaded` does not try the file again.
bool Picture::load(std::string_view bytes, std::string fileName) {
    impl = std::make_shared<Impl>();
    impl->fileName = fileName;
    if (source.empty()) source = fileName;
    std::string error;
    if (endsWith(fileName, ".svg")) {
        impl->svg = SvgDocument::parse(bytes, error);
        if (impl->svg) {
            // 100 SVG units make one world unit: a 250 x 100 drawing is 2.5 by 1. Bitmaps below
            // use the same scale with pixels.
            size = impl->svg->size() / svgUnitsPerWorldUnit;
            // Measuring needs a rasterisation, so it waits until the bounds are first asked for.
            boundsKnown_ = false;
            return true;
        }
    } else if (endsWith(fileName, ".png") || endsWith(fileName, ".jpg") || endsWith(fileName, ".jpeg")) {
        if (image_file::decode(bytes, impl->bitmap, error)) {
            auto& img = impl->bitmap;
            size = glm::vec2(float(img.width), float(img.height)) / svgUnitsPerWorldUnit;
            impl->bitmapTrim = alphaBounds(img.width, img.height, img.pixels);
            setOpaqueBounds(trimmedBounds(img.width, img.height, impl->bitmapTrim));
            return true;
        }
    } else {
        error = "not a picture file (.svg, .png or .jpg)";
    }
    log::error("{}: broken picture: {}", fileName, error);
    impl->svg.reset();
    impl->broken = true;
    setOpaqueBounds(glm::vec4(0));
    return false;
}

// Accepts any sizes: negative sides become 0, and the pixel list is cut or padded with clear
// pixels to fit, so later indexing by width and height stays in range. The floor on
// `pixelsPerUnit` avoids dividing by zero; 200 x 100 pixels at 50 per unit give a size of 4 by 2.
std::shared_ptr<Picture> Picture::fromPixels(int width, int height, std::vector<uint32_t> pixels,
                                             float pixelsPerUnit) {
    auto p = std::make_shared<Picture>();
    p->impl = std::make_shared<Impl>();
    auto& img = p->impl->bitmap;
    img.width = std::max(width, 0);
    img.height = std::max(height, 0);
    img.pixels = std::move(pixels);
    img.pixels.resize(size_t(img.width) * size_t(img.height), 0u);
    p->size = glm::vec2(float(img.width), float(img.height)) / std::max(pixelsPerUnit, 1e-6f);
    p->impl->bitmapTrim = alphaBounds(img.width, img.height, img.pixels);
    p->setOpaqueBounds(trimmedBounds(img.width, img.height, p->impl->bitmapTrim));
    return p;
}

namespace {

/// The content file of a picture path; empty when there is none.
std::string pictureFile(const Resources& resources, const std::string& name) {
    // A name with a known ending is tried just as it stands. Otherwise the order decides: "tree"
    // tries art/tree.svg, art/tree.png, tree.svg and tree.png, so an SVG wins over a PNG in the
    // same folder. A .jpg is found only when the name spells out its ending.
    std::vector<std::string> candidates{name};
    if (!endsWith(name, ".svg") && !endsWith(name, ".png") && !endsWith(name, ".jpg") &&
        !endsWith(name, ".jpeg"))
        candidates = {"art/" + name + ".svg", "art/" + name + ".png", name + ".svg", name + ".png"};
    for (auto& file : candidates)
        if (resources.exists(file)) return file;
    return {};
}

/// The image file of a texture path: a record's picture beside it under Resources/, else one in art/.
std::string textureFile(const Resources& resources, const std::string& name) {
    std::vector<std::string> candidates{name};
    if (!endsWith(name, ".png") && !endsWith(name, ".jpg") && !endsWith(name, ".jpeg"))
        candidates = {"Resources/" + name + ".png", "Resources/" + name + ".jpg", "art/" + name + ".png"};
    for (auto& file : candidates)
        if (resources.exists(file)) return file;
    return {};
}

} // namespace

// Does nothing for a picture that already has a source behind it, such as one made from pixels.
// Without a world or its resources the picture stays empty and no error is logged.
void Picture::loaded() {
    if (impl) return;
    World* w = World::currentOrNull();
    if (!w || !w->hasResources()) return;
    // A record that names no source of its own is looked up by its own path.
    std::string name = source.empty() ? path() : source;
    std::string file = pictureFile(w->resources(), name);
    if (file.empty()) {
        log::error("{}: no picture file", name);
        return;
    }
    if (auto bytes = w->resources().readFile(file)) load(*bytes, file);
}

// Pixels already set win over `source`. Each failure leaves the texture as it was.
void Texture::loaded() {
    if (source.empty() || !pixels_.empty()) return;
    World* w = World::currentOrNull();
    if (!w || !w->hasResources()) return;
    std::string file = textureFile(w->resources(), source);
    if (file.empty()) {
        log::error("{}: no texture file \"{}\"", path(), source);
        return;
    }
    auto bytes = w->resources().readFile(file);
    if (!bytes) return;
    image_file::Image image;
    std::string error;
    if (!image_file::decode(*bytes, image, error)) {
        log::error("{}: {}", file, error);
        return;
    }
    setPixels(image.width, image.height, std::move(image.pixels));
}

// The two loaders treat a damaged file differently: the picture loader still returns a picture,
// while the texture loader returns null.
void registerRenderAssets(Resources& resources) {
    resources.registerLoader(Type::of<Picture>(), [](Resources& r, std::string_view path) {
        // Each return hands back this variable, so the lambda's return type is deduced as a
        // pointer to the base type; returning `picture` directly would conflict with it.
        std::unique_ptr<Reflected> made;
        std::string file = pictureFile(r, std::string(path));
        if (file.empty()) {
            log::error("no picture file for \"{}\"", path);
            return made;
        }
        auto bytes = r.readFile(file);
        if (!bytes) return made;
        auto picture = std::make_unique<Picture>();
        // A broken file still gives a picture: it has logged its error and shows nothing.
        picture->load(*bytes, file);
        made = std::move(picture);
        return made;
    });
    resources.registerLoader(Type::of<Texture>(), [](Resources& r, std::string_view path) {
        std::unique_ptr<Reflected> made;
        std::string file = textureFile(r, std::string(path));
        if (file.empty()) {
            // A texture record of that name names its image itself.
            if (!r.exists("Resources/" + resourcePathOf(path) + ".json"))
                log::error("no texture file for \"{}\"", path);
            return made;
        }
        auto bytes = r.readFile(file);
        if (!bytes) return made;
        image_file::Image image;
        std::string error;
        if (!image_file::decode(*bytes, image, error)) {
            log::error("{}: {}", file, error);
            return made;
        }
        auto texture = std::make_unique<Texture>();
        texture->setPixels(image.width, image.height, std::move(image.pixels));
        made = std::move(texture);
        return made;
    });
}

// The serial fills the upper 32 bits, so two atlas sets at the same generation still give
// different values: serial 2 at generation 5 gives 2 * 2^32 + 5. 0 means that no atlases are
// active.
uint64_t Picture::regionGeneration() {
    AtlasSet* atlases = activeAtlases();
    return atlases ? (atlases->serial() << 32) + atlases->generation() : 0;
}

Picture::Region Picture::region(glm::vec2 pixelSize) const {
    // `empty()` must run before `flatColour` is read below, since measuring the SVG is what sets
    // it. If measuring fails, the zero bounds end the call here.
    if (!impl || impl->broken || empty()) return {};
    AtlasSet* atlases = activeAtlases();
    if (!atlases) return {};
    bool bitmap = !impl->svg;
    glm::vec2 aspect = unitAspect(size);
    // The long side that covers the wanted size on both axes. A 2:1 picture shown at 300 x 200
    // needs max(300 / 1, 200 / 0.5) = 400, which falls in bucket 411.
    float needed = std::max(pixelSize.x / aspect.x, pixelSize.y / aspect.y);
    // Bucket 0 is shared by all sizes, because bitmaps and flat colours are inserted once and
    // stretched.
    int bucket = bitmap || impl->flatColour ? 0 : pictureBucket(needed);
    auto& cached = impl->cache[bucket];
    // Serial and epoch are compared before the cached texture is used for anything, since another
    // atlas set or epoch makes the entry worthless. A new entry has no texture and fails at once.
    if (cached.region.texture && cached.atlasSerial == atlases->serial() &&
        cached.atlasEpoch == atlases->epoch()) {
        if (cached.atlasGeneration == atlases->generation()) return cached.region;
        // Some page of one entry went: this region is good unless it was on it.
        if (!cached.ownPage || atlases->holds(cached.region.texture)) {
            // Noting the new generation lets the next call take the short way above again.
            cached.atlasGeneration = atlases->generation();
            return cached.region;
        }
    }

    Region r;
    bool ownPage = false;
    if (impl->flatColour) {
        // Every texel alike: the whole quad samples the middle of a small swatch.
        constexpr int swatch = 3;
        auto slot =
            atlases->insert(swatch, swatch, std::vector<uint32_t>(swatch * swatch, *impl->flatColour));
        // The texture rectangle shrinks to a point, so a quad of any size reads one spot. The
        // swatch has a texel of the same colour on each side of it, so a filtered read does not
        // reach its neighbours in the atlas.
        glm::vec2 middle((slot.uv.x + slot.uv.z) / 2, (slot.uv.y + slot.uv.w) / 2);
        r = {slot.texture, glm::vec4(middle, middle), opaqueBounds()};
        ownPage = slot.ownPage;
    } else if (bitmap) {
        auto& img = impl->bitmap;
        auto& t = impl->bitmapTrim;
        std::vector<uint32_t> kept(size_t(t.z) * size_t(t.w));
        // Copies the kept rectangle row by row out of the wider bitmap. It has at least one pixel,
        // since an empty picture returned earlier.
        for (int y = 0; y < t.w; ++y)
            std::copy_n(img.pixels.begin() + long(t.y + y) * img.width + t.x, t.z,
                        kept.begin() + long(y) * t.z);
        auto slot = atlases->insert(t.z, t.w, kept);
        r = {slot.texture, slot.uv, opaqueBounds()};
        ownPage = slot.ownPage;
    } else {
        glm::vec2 full = aspect * float(bucket);
        glm::vec4 bounds = opaqueBounds();
        // Only the opaque window is rasterised, rounded outward so that no edge pixel is cut off.
        // At a full width of 411, bounds of 0.25 to 0.75 give 102.75 to 308.25, so pixels 102 to
        // 309, an extent of 207.
        glm::ivec2 lo(int(std::floor(bounds.x * full.x)), int(std::floor(bounds.y * full.y)));
        glm::ivec2 hi(int(std::ceil(bounds.z * full.x)), int(std::ceil(bounds.w * full.y)));
        glm::ivec2 extent = glm::max(hi - lo, glm::ivec2(1));
        std::vector<uint32_t> pixels;
        std::string error;
        if (!impl->svg->render(full, lo, extent, pixels, error)) {
            log::error("{}: broken picture: {}", impl->fileName, error);
            // Stops later calls from rendering and logging the same failure again.
            impl->broken = true;
            return {};
        }
        auto slot = atlases->insert(extent.x, extent.y, pixels);
        glm::vec2 lof(lo), hif(lo + extent);
        // The bounds returned are those of the rounded window, not the measured ones, so the quad
        // drawn from them matches the texels exactly.
        r = {slot.texture, slot.uv, glm::vec4(lof / full, hif / full)};
        ownPage = slot.ownPage;
    }
    // The stamps are read after the insert, so that a change made by the insert itself would not
    // make this entry look stale.
    cached = {atlases->serial(), atlases->epoch(), atlases->generation(), ownPage, r};
    return r;
}

// False means that there are no pixels to ask, and `alpha` is then left alone. A point outside
// 0..1 is a valid question with the answer 0.
bool Picture::alphaAt(glm::vec2 point, float& alpha) const {
    if (!impl || impl->broken) return false;
    const image_file::Image* pixels = &impl->bitmap;
    if (impl->svg) {
        image_file::Image& mask = impl->alphaMask;
        if (mask.pixels.empty()) {
            glm::vec2 full = unitAspect(size) * float(alphaMaskSide);
            mask.width = std::max(1, int(std::ceil(full.x)));
            mask.height = std::max(1, int(std::ceil(full.y)));
            std::string error;
            if (!impl->svg->render(full, {0, 0}, {mask.width, mask.height}, mask.pixels, error)) {
                log::error("{}: broken picture: {}", impl->fileName, error);
                mask = {};
                return false;
            }
        }
        pixels = &mask;
    }
    if (pixels->pixels.empty()) return false;
    alpha = 0;
    if (point.x < 0 || point.y < 0 || point.x > 1 || point.y > 1) return true;
    // A coordinate of exactly 1 would land one past the end, so it is pulled back: at width 256,
    // 0.5 gives 128 and 1 gives 255.
    int x = std::min(pixels->width - 1, int(point.x * float(pixels->width)));
    int y = std::min(pixels->height - 1, int(point.y * float(pixels->height)));
    alpha = float(pixels->pixels[size_t(y) * size_t(pixels->width) + size_t(x)] >> 24) / 255.0f;
    return true;
}

uint64_t pictureRegionsGeneration() {
    const AtlasSet* atlases = activeAtlases();
    // The serial tells one renderer's atlases from another's, the epoch their contents.
    return atlases ? (atlases->serial() << 32) ^ atlases->generation() : 0;
}

ENGINE_TYPE(Picture, engine::Asset) {
    type.field("source", &Picture::source);
    type.field("size", &Picture::size);
    type.field("pivot", &Picture::pivot);
}

} // namespace engine
