#pragma once
// Shared atlas textures for rasterised pictures: 2048 x 2048 pages packed along their skyline, each entry
// with a transparent one-pixel gutter so bilinear sampling never reaches a neighbour. Nothing is freed one
// entry at a time; when the pages are full the whole set is cleared and pictures rasterise again on demand.
// Draws already batched in the frame may still read a cleared page, so cleared pages live to the frame's end.
// An entry too large to share a page has a page of its own, freed once it has not been drawn for a while
// (a hidden menu's backdrop), without touching the shared pages.

#include "engine/render/texture.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AtlasSet {
public:
    static constexpr int pageSize = 2048;
    /// Entries larger than this on a side get a texture of their own.
    static constexpr int largeEntry = 1024;
    static constexpr int maxPages = 8;
    /// Frames a page of one large entry stays without being drawn.
    static constexpr uint64_t idleFrames = 300;

    AtlasSet();
    ~AtlasSet();

    struct Slot {
        const Texture* texture = nullptr;
        glm::vec4 uv{0};
        /// On a page of its own, which may go while the rest stays: check it with `holds`.
        bool ownPage = false;
    };
    /// Copies `pixels` (width x height, row 0 at the bottom) into a page; needs a GL context.
    Slot insert(int width, int height, const std::vector<uint32_t>& pixels);

    /// Identifies this set and its current contents: a slot is valid while both are unchanged.
    uint64_t serial() const { return serial_; }
    uint64_t epoch() const { return epoch_; }
    /// Changes with the epoch and whenever a page of one entry is freed: a region kept longer than a frame
    /// (a built interface mesh) is out of date when this changed.
    uint64_t generation() const { return epoch_ + freedOwnPages_; }
    /// Whether `texture` is still one of this set's pages.
    bool holds(const Texture* texture) const;
    /// Tells the set that a draw reads `texture`, keeping a page of one entry alive.
    void noteDrawn(const Texture* texture);
    size_t pageCount() const { return pages_.size(); }
    /// Frees every page; pictures still shown are rasterised again when next drawn.
    void reset() { clear(); }
    /// Frees the pages cleared during the frame and the pages of one entry that went undrawn too long; the
    /// renderer calls it once everything is drawn.
    void endFrame();

private:
    struct Page;
    Page* pageWithRoom(int width, int height, int& x, int& y);
    void clear();

    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<std::unique_ptr<Page>> retired_;
    uint64_t serial_;
    uint64_t epoch_ = 1;
    uint64_t freedOwnPages_ = 0;
    uint64_t frame_ = 0;
};

} // namespace engine
