#include "engine/render/atlas_set.h"
#include "engine/render/render_fixture.h"

#include <random>

using namespace engine;
using namespace engine::testing;

namespace {

using AtlasPacking = RenderTest;

struct Placed {
    AtlasSet::Slot slot;
    int width, height;
};

/// The pixel rectangle of a slot with its gutter, as x0, y0, x1, y1.
glm::ivec4 withGutter(const Placed& p) {
    glm::vec2 size(p.slot.texture->width(), p.slot.texture->height());
    glm::ivec2 lo(glm::round(glm::vec2(p.slot.uv.x, p.slot.uv.y) * size));
    return {lo - 1, lo + glm::ivec2(p.width, p.height) + 1};
}

bool overlap(glm::ivec4 a, glm::ivec4 b) {
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

TEST_F(AtlasPacking, MixedHeightsShareOnePageWithoutOverlapping) {
    // A few tall pictures among many small ones of every height, near three quarters of a page in all.
    // Packed in rows of like heights they would take three pages.
    AtlasSet atlases;
    std::mt19937 random(7);
    std::vector<Placed> placed;
    auto add = [&](int w, int h) {
        std::vector<uint32_t> pixels(size_t(w) * size_t(h), 0xff00ff00u);
        placed.push_back({atlases.insert(w, h, pixels), w, h});
    };
    for (int i = 0; i < 6; ++i)
        add(600, 350 + 50 * i);
    for (int i = 0; i < 300; ++i)
        add(20 + int(random() % 100), 10 + int(random() % 110));
    EXPECT_EQ(atlases.pageCount(), 1u);
    for (size_t i = 0; i < placed.size(); ++i) {
        ASSERT_TRUE(placed[i].slot.texture);
        glm::ivec4 a = withGutter(placed[i]);
        EXPECT_GE(a.x, -1);
        EXPECT_GE(a.y, -1);
        EXPECT_LE(a.z, AtlasSet::pageSize + 1);
        EXPECT_LE(a.w, AtlasSet::pageSize + 1);
        for (size_t j = 0; j < i; ++j)
            if (placed[j].slot.texture == placed[i].slot.texture) {
                // Neighbours may share a gutter row, never an entry's pixels.
                glm::ivec4 b = withGutter(placed[j]);
                glm::ivec4 inner(b.x + 1, b.y + 1, b.z - 1, b.w - 1);
                EXPECT_FALSE(overlap(a, inner)) << "entries " << j << " and " << i;
            }
    }
}

TEST_F(AtlasPacking, APageOfOneLargeEntryGoesWhenLongUndrawnAndTheSharedPagesStay) {
    AtlasSet atlases;
    auto insert = [&](int w, int h) {
        return atlases.insert(w, h, std::vector<uint32_t>(size_t(w) * size_t(h)));
    };
    AtlasSet::Slot small = insert(10, 10);
    AtlasSet::Slot hidden = insert(1500, 20), shown = insert(1500, 20);
    EXPECT_FALSE(small.ownPage);
    ASSERT_TRUE(hidden.ownPage && shown.ownPage);
    const uint64_t epoch = atlases.epoch(), generation = atlases.generation();
    auto frame = [&] {
        atlases.noteDrawn(shown.texture);
        atlases.endFrame();
    };
    for (uint64_t i = 0; i < AtlasSet::idleFrames; ++i)
        frame();
    EXPECT_TRUE(atlases.holds(hidden.texture));
    EXPECT_EQ(atlases.generation(), generation);
    frame();
    EXPECT_FALSE(atlases.holds(hidden.texture));
    EXPECT_TRUE(atlases.holds(shown.texture));
    EXPECT_TRUE(atlases.holds(small.texture));
    EXPECT_EQ(atlases.pageCount(), 2u);
    // Regions kept elsewhere are told, but the shared pages were not cleared.
    EXPECT_NE(atlases.generation(), generation);
    EXPECT_EQ(atlases.epoch(), epoch);
}

} // namespace
