#pragma once
// PNG and JPEG files through stb. Pixels are premultiplied RGBA8 with row 0 at the bottom, as in Texture;
// files are straight alpha with the top row first.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::image_file {

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

/// Decodes PNG or JPEG bytes; false (with `error` set) when they are not an image.
bool decode(std::string_view bytes, Image& out, std::string& error);
bool writePng(const std::string& file, int width, int height, const std::vector<uint32_t>& pixels);
/// `quality` 1..100.
bool writeJpeg(const std::string& file, int width, int height, const std::vector<uint32_t>& pixels,
               int quality);

} // namespace engine::image_file
