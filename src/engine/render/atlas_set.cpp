#include "engine/render/atlas_set.h"

#include "engine/render/gl.h"
#include "engine/render/texture_impl.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int gutter = 1;
uint64_t nextSerial = 0;
} // namespace

/// A page packed by its skyline: the top edge of what is placed, as runs of equal height from left to right.
/// Each entry goes where its bottom would sit lowest, so entries of mixed heights fill the page densely.
struct AtlasSet::Page : Texture {
    struct Run {
        int x, y, width;
    };
    std::vector<Run> skyline;
    bool ownPage = false;
    uint64_t lastDrawn = 0; ///< frame count, for pages of one entry

    Page(int width, int height) : skyline{{0, 0, width}} {
        width_ = width;
        height_ = height;
        filter = TextureFilter::Bilinear;
    }

    /// The height an entry `w` wide would rest at with its left edge on run `first`; -1 where it does not
    /// fit.
    int restingHeight(size_t first, int w, int h) const {
        if (skyline[first].x + w > width_) return -1;
        int y = 0;
        for (size_t i = first, left = size_t(w); left > 0; ++i) {
            y = std::max(y, skyline[i].y);
            if (y + h > height_) return -1;
            left -= std::min(left, size_t(skyline[i].width));
        }
        return y;
    }

    bool place(int w, int h, int& x, int& y) {
        size_t best = skyline.size();
        int bestY = height_, bestWidth = 0;
        for (size_t i = 0; i < skyline.size(); ++i) {
            int rest = restingHeight(i, w, h);
            // Lowest first; among equals the narrowest run, which leaves the wide ones for wide entries.
            if (rest >= 0 && (rest < bestY || (rest == bestY && skyline[i].width < bestWidth))) {
                best = i;
                bestY = rest;
                bestWidth = skyline[i].width;
            }
        }
        if (best == skyline.size()) return false;
        x = skyline[best].x;
        y = bestY;
        raise(best, w, bestY + h);
        return true;
    }

    /// Puts a run `w` wide at height `top` over the runs from `first` on.
    void raise(size_t first, int w, int top) {
        const int x = skyline[first].x, end = x + w;
        size_t last = first;
        while (last < skyline.size() && skyline[last].x + skyline[last].width <= end)
            ++last;
        if (last < skyline.size() && skyline[last].x < end) {
            skyline[last].width -= end - skyline[last].x;
            skyline[last].x = end;
        }
        skyline.erase(skyline.begin() + long(first), skyline.begin() + long(last));
        skyline.insert(skyline.begin() + long(first), Run{x, top, w});
        mergeLevelNeighbours();
    }

    void mergeLevelNeighbours() {
        for (size_t i = 0; i + 1 < skyline.size();)
            if (skyline[i].y == skyline[i + 1].y) {
                skyline[i].width += skyline[i + 1].width;
                skyline.erase(skyline.begin() + long(i) + 1);
            } else {
                ++i;
            }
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
    ++frame_;
    auto idle = [this](const std::unique_ptr<Page>& p) {
        return p->ownPage && frame_ - p->lastDrawn > idleFrames;
    };
    auto first = std::remove_if(pages_.begin(), pages_.end(), idle);
    if (first == pages_.end()) return;
    freedOwnPages_ += uint64_t(pages_.end() - first);
    pages_.erase(first, pages_.end());
}

bool AtlasSet::holds(const Texture* texture) const {
    return std::any_of(pages_.begin(), pages_.end(), [&](const auto& p) { return p.get() == texture; });
}

void AtlasSet::noteDrawn(const Texture* texture) {
    for (auto& p : pages_)
        if (p.get() == texture) p->lastDrawn = frame_;
}

AtlasSet::Page* AtlasSet::pageWithRoom(int width, int height, int& x, int& y) {
    if (width > largeEntry || height > largeEntry) {
        if (int(pages_.size()) >= maxPages) clear();
        pages_.push_back(std::make_unique<Page>(width, height));
        pages_.back()->ownPage = true;
        pages_.back()->lastDrawn = frame_;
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
    GLuint name = page->glName();
    if (!name) return {};
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x + gutter, y + gutter, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    // The gutter goes up around the entry, so the page's other contents never matter; uploaded apart, a
    // large entry is never copied whole.
    const std::vector<uint32_t> clear(size_t(std::max(w, h)), 0u);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, gutter, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y + h - gutter, w, gutter, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, gutter, h, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x + w - gutter, y, gutter, h, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    float pw = float(page->width()), ph = float(page->height());
    return {page,
            glm::vec4(float(x + gutter) / pw, float(y + gutter) / ph, float(x + gutter + width) / pw,
                      float(y + gutter + height) / ph),
            page->ownPage};
}

} // namespace engine
