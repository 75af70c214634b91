#include "engine/render/svg_document.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <glm/vec2.hpp>

namespace engine {

struct SvgDocument::Handle {
    RsvgHandle* rsvg = nullptr;
    ~Handle() {
        if (rsvg) g_object_unref(rsvg);
    }
};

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
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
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
    if (ok) {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        pixels.resize(size_t(size.x) * size_t(size.y));
        for (int y = 0; y < size.y; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
            uint32_t* out = &pixels[size_t(size.y - 1 - y) * size_t(size.x)];
            // Cairo's native 0xAARRGGBB to bytes r, g, b, a.
            for (int x = 0; x < size.x; ++x) {
                uint32_t p = row[x];
                out[x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
            }
        }
    }
    cairo_surface_destroy(surface);
    return ok;
}

} // namespace engine
