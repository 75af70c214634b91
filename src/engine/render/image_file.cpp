/*
 * Converts between encoded image bytes or files and packed 32-bit pixels. Decoding asks stb for
 * four channels whatever the source holds, then premultiplies each pixel and flips the rows. Both
 * writers share one path: they check the size, undo the flip and the premultiplication in a
 * temporary buffer, and hand that to stb. Nothing is kept between calls.
 */
#include "engine/render/image_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine::image_file {
namespace {

constexpr int channels = 4;

// Adding 127 before the division rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. Red
// lands in the lowest byte and alpha in the highest, the layout toFileOrder unpacks.
uint32_t premultiply(const unsigned char* p) {
    unsigned a = p[3];
    auto scale = [a](unsigned c) { return (c * a + 127) / 255; };
    return scale(p[0]) | scale(p[1]) << 8 | scale(p[2]) << 16 | a << 24;
}

/// Straight alpha, top row first: what the file formats hold.
std::vector<unsigned char> toFileOrder(int width, int height, const std::vector<uint32_t>& pixels) {
    std::vector<unsigned char> out(size_t(width) * size_t(height) * channels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[size_t(height - 1 - y) * size_t(width) + size_t(x)];
            unsigned char* o = &out[(size_t(y) * size_t(width) + size_t(x)) * channels];
            unsigned a = p >> 24;
            for (int c = 0; c < 3; ++c) {
                unsigned v = (p >> (8 * c)) & 0xffu;
                // Reverses premultiply only approximately: 100 at alpha 128 gives 25564 / 128 =
                // 199, where 200 went in. Alpha 0 is split off to avoid dividing by zero, and the
                // cap handles colours greater than their alpha, such as 200 at alpha 100, which
                // would give 510.
                o[c] = static_cast<unsigned char>(a == 0 ? 0 : std::min(255u, (v * 255 + a / 2) / a));
            }
            o[3] = static_cast<unsigned char>(a);
        }
    return out;
}

// toFileOrder indexes without checks, so the writers refuse a pixel count that differs from the
// dimensions.
bool validSize(int width, int height, const std::vector<uint32_t>& pixels) {
    return width > 0 && height > 0 && pixels.size() == size_t(width) * size_t(height);
}

} // namespace

bool decode(std::string_view bytes, Image& out, std::string& error) {
    int w = 0, h = 0, n = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), &w, &h,
                              &n, channels),
        stbi_image_free);
    if (!data) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not an image";
        return false;
    }
    out.width = w;
    out.height = h;
    out.pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.pixels[size_t(h - 1 - y) * size_t(w) + size_t(x)] =
                premultiply(data.get() + (size_t(y) * size_t(w) + size_t(x)) * channels);
    return true;
}

bool writePng(const std::string& file, int width, int height, const std::vector<uint32_t>& pixels) {
    if (!validSize(width, height, pixels)) return false;
    auto rows = toFileOrder(width, height, pixels);
    return stbi_write_png(file.c_str(), width, height, channels, rows.data(), width * channels) != 0;
}

bool writeJpeg(const std::string& file, int width, int height, const std::vector<uint32_t>& pixels,
               int quality) {
    if (!validSize(width, height, pixels)) return false;
    auto rows = toFileOrder(width, height, pixels);
    return stbi_write_jpg(file.c_str(), width, height, channels, rows.data(), std::clamp(quality, 1, 100)) !=
           0;
}

} // namespace engine::image_file
