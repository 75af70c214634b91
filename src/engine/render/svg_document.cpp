#include "engine/render/svg_document.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <glm/vec2.hpp>

#include <algorithm>

namespace engine {

struct SvgDocument::Handle {
    RsvgHandle* rsvg = nullptr;
    ~Handle() {
        if (rsvg) g_object_unref(rsvg);
    }
};

namespace {

/// Cairo's rows from the top in native 0xAARRGGBB, turned in place into bytes r, g, b, a with row 0 at
/// the bottom.
void toBottomUpRgba(std::vector<uint32_t>& pixels, glm::ivec2 size) {
    for (uint32_t& p : pixels)
        p = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
    const auto width = size_t(size.x);
    for (size_t top = 0, bottom = size_t(size.y) - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(pixels.begin() + long(top * width), pixels.begin() + long((top + 1) * width),
                         pixels.begin() + long(bottom * width));
}

} // namespace

SvgDocument::~SvgDocument() = default;

std::unique_ptr<SvgDocument> SvgDocument::parse(std::string_view bytes, std::string& error) {
    GError* failure = nullptr;
    RsvgHandle* rsvg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()),
                                                 gsize(bytes.size()), &failure);
    if (!rsvg) {
        error = failure ? failure->message : "not an SVG document";
        if (failure) g_error_free(failure);
        return nullptr;
    }
    std::unique_ptr<SvgDocument> doc(new SvgDocument());
    doc->handle_ = std::make_unique<Handle>();
    doc->handle_->rsvg = rsvg;

    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(rsvg, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    if (hasViewBox) {
        doc->size_ = {float(viewBox.width), float(viewBox.height)};
    } else {
        double w = 0, h = 0;
        if (rsvg_handle_get_intrinsic_size_in_pixels(rsvg, &w, &h)) doc->size_ = {float(w), float(h)};
    }
    if (!(doc->size_.x > 0 && doc->size_.y > 0)) {
        error = "the SVG has no viewBox and no size";
        return nullptr;
    }
    return doc;
}

bool SvgDocument::render(glm::vec2 full, glm::ivec2 offset, glm::ivec2 size, std::vector<uint32_t>& pixels,
                         std::string& error) const {
    // Cairo draws straight into `pixels`, which are then put in order where they lie: a large picture
    // is held once while it is rasterised, not twice.
    pixels.assign(size_t(size.x) * size_t(size.y), 0u);
    const int stride = size.x * int(sizeof(uint32_t));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, size.x, size.y, stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    // Cairo counts rows from the top: the document's top edge lies `full.y` above its bottom, which is
    // `offset.y` below this window's bottom row.
    RsvgRectangle viewport{-double(offset.x), double(offset.y + size.y) - double(full.y), double(full.x),
                           double(full.y)};
    GError* failure = nullptr;
    bool ok = rsvg_handle_render_document(handle_->rsvg, cr, &viewport, &failure);
    if (!ok) {
        error = failure ? failure->message : "rendering failed";
        if (failure) g_error_free(failure);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    if (ok) toBottomUpRgba(pixels, size);
    return ok;
}

} // namespace engine
