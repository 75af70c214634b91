#include "engine/render/atlas_set.h"

#include "engine/render/gl.h"
#include "engine/render/texture_impl.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int gutter = 1;
/// A shelf takes entries up to this much shorter than itself, so small entries do not waste tall rows.
constexpr float shelfSlack = 1.3f;
uint64_t nextSerial = 0;
} // namespace

struct AtlasSet::Page : Texture {
    struct Shelf {
        int y, height, x;
    };
    std::vector<Shelf> shelves;
    int top = 0;

    Page(int width, int height) {
        width_ = width;
        height_ = height;
        filter = TextureFilter::Bilinear;
    }

    bool place(int w, int h, int& x, int& y) {
        for (Shelf& s : shelves)
            if (h <= s.height && float(s.height) <= float(h) * shelfSlack + 2 && s.x + w <= width_) {
                x = s.x;
                y = s.y;
                s.x += w;
                return true;
            }
        if (top + h > height_ || w > width_) return false;
        shelves.push_back({top, h, w});
        x = 0;
        y = top;
        top += h;
        return true;
    }
};

AtlasSet::AtlasSet() : serial_(++nextSerial) {}
AtlasSet::~AtlasSet() = default;

void AtlasSet::clear() {
    for (auto& page : pages_)
        retired_.push_back(std::move(page));
    pages_.clear();
    ++epoch_;
}

void AtlasSet::endFrame() {
    retired_.clear();
}

AtlasSet::Page* AtlasSet::pageWithRoom(int width, int height, int& x, int& y) {
    if (width > largeEntry || height > largeEntry) {
        if (int(pages_.size()) >= maxPages) clear();
        pages_.push_back(std::make_unique<Page>(width, height));
        pages_.back()->place(width, height, x, y);
        return pages_.back().get();
    }
    for (auto& p : pages_)
        if (p->width() == pageSize && p->place(width, height, x, y)) return p.get();
    if (int(pages_.size()) >= maxPages) clear();
    pages_.push_back(std::make_unique<Page>(pageSize, pageSize));
    pages_.back()->place(width, height, x, y);
    return pages_.back().get();
}

AtlasSet::Slot AtlasSet::insert(int width, int height, const std::vector<uint32_t>& pixels) {
    int w = width + 2 * gutter, h = height + 2 * gutter;
    int x = 0, y = 0;
    Page* page = pageWithRoom(w, h, x, y);
    // The gutter goes up with the entry, so the page's other contents never matter.
    std::vector<uint32_t> padded(size_t(w) * size_t(h), 0u);
    for (int row = 0; row < height; ++row)
        std::copy_n(pixels.begin() + long(row) * width, width,
                    padded.begin() + long(row + gutter) * w + gutter);
    GLuint name = page->glName();
    if (!name) return {};
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
    float pw = float(page->width()), ph = float(page->height());
    return {page, glm::vec4(float(x + gutter) / pw, float(y + gutter) / ph, float(x + gutter + width) / pw,
                            float(y + gutter + height) / ph)};
}

} // namespace engine
