#pragma once
// An SVG file parsed once and rasterised on demand at any size, through librsvg and cairo.

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SvgDocument {
public:
    /// Null (with `error` set) when the bytes are not a usable SVG.
    static std::unique_ptr<SvgDocument> parse(std::string_view bytes, std::string& error);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;

    /// The viewBox size (or the intrinsic size when there is no viewBox), in SVG units.
    glm::vec2 size() const { return size_; }
    /// Rasterises a window of the document drawn `full` pixels large: `size` pixels whose bottom-left
    /// corner is `offset` pixels from the document's bottom-left. Premultiplied RGBA, row 0 at the bottom;
    /// false (with `error` set) when rendering failed.
    bool render(glm::vec2 full, glm::ivec2 offset, glm::ivec2 size, std::vector<uint32_t>& pixels,
                std::string& error) const;

private:
    SvgDocument() = default;
    struct Handle;
    std::unique_ptr<Handle> handle_;
    glm::vec2 size_{0};
};

} // namespace engine
