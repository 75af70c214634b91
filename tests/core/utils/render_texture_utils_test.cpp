#include "core/utils/render_texture_utils.h"
#include "engine/render/render_fixture.h"

namespace engine::testing {
namespace {

using RenderTextureUtilsTest = RenderTest;

TEST_F(RenderTextureUtilsTest, DrawsOneTreeAloneOnGreyAndPutsItsLayersAndActivityBack) {
    // A red square with a green child beside it; a blue square in front that is not part of the tree.
    MeshRenderer& red = makeQuad({1, 0, 0, 1}, {10, 0, 0});
    Object& root = red.object();
    MeshRenderer& green = makeQuad({0, 1, 0, 1}, {10.75f, 0, 0}, {0.5f, 0.5f});
    green.object().setParent(&root, true);
    makeQuad({0, 0, 1, 1}, {10, 0, -1}, {0.5f, 0.5f});
    root.setLayer(3);
    root.setActive(false);

    // Two units wide and one high around a point a quarter unit right of the root: 128 x 64 pixels.
    auto texture = zubo::RenderTextureUtils::CaptureScreen({2, 1}, {0.25f, 0}, root, 10, 64);
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->width(), 128);
    ASSERT_EQ(texture->height(), 64);
    texture->readBack();
    EXPECT_TRUE(near(at(*texture, 48, 32), {255, 0, 0, 255})) << "the root's centre, not the blue square";
    EXPECT_TRUE(near(at(*texture, 96, 32), {0, 255, 0, 255}));
    // The clear grey is fully transparent, and colours are stored premultiplied.
    EXPECT_TRUE(near(at(*texture, 2, 2), {0, 0, 0, 0}));

    EXPECT_EQ(root.layer(), 3);
    EXPECT_EQ(green.object().layer(), 0);
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(world->findObject("Render Camera"), nullptr);
}

TEST_F(RenderTextureUtilsTest, AViewWithoutHeightOrPixelsIsRefusedAndTheTreeLeftAlone) {
    Object& root = makeQuad({1, 0, 0, 1}, {10, 0, 0}).object();
    root.setLayer(3);
    const struct {
        glm::vec2 size;
        float pixelsPerUnit;
    } refused[] = {{{2, 0}, 64}, {{0, 0}, 64}, {{-2, 1}, 64}, {{2, 1}, 0}, {{1e30f, 1e-30f}, 64}};
    for (auto& c : refused) {
        EXPECT_THROW(zubo::RenderTextureUtils::CaptureScreen(c.size, root, 10, c.pixelsPerUnit),
                     std::invalid_argument)
            << c.size.x << " x " << c.size.y;
        EXPECT_EQ(root.layer(), 3);
    }
    EXPECT_EQ(world->findObject("Render Camera"), nullptr);
}

} // namespace
} // namespace engine::testing
