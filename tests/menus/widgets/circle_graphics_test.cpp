/*
 * Checks the meshes that the circle mask and the circle image produce, mostly by calling
 * populateMesh directly and measuring the vertices. The mask is a band of inner and outer vertex
 * pairs around a hole that opens with the progress; the image is a fan around a centre vertex. One
 * mesh object is often reused within a test, so populateMesh has to replace what the mesh held
 * before.
 */
#include "engine/ui/ui_fixture.h"

#include "menus/widgets/circle_image.h"
#include "menus/widgets/circle_mask_ui.h"

namespace zubo::testing {
namespace {

class CircleGraphicsTest : public engine::testing::UiTest {
protected:
    /// A picture of w x h pixels, 100 pixels to the unit as sprites are.
    static std::shared_ptr<engine::Picture> sprite(int w, int h) {
        return engine::Picture::fromPixels(w, h, std::vector<uint32_t>(size_t(w * h), 0xffffffffu));
    }
    // setSprite is given a plain pointer, so the fixture holds this picture for the length of the
    // test.
    std::shared_ptr<engine::Picture> opaque = sprite(4, 4);
};

TEST_F(CircleGraphicsTest, TheMaskBandRunsFromTheHoleToTheBorder) {
    auto& r = rect("Mask", {300, 400});
    auto& mask = r.object().add<CircleMaskUI>();
    mask.setSprite(opaque.get());
    mask.setProgress(0);
    engine::UiMesh mesh;
    mask.populateMesh(mesh);
    // 36 segments give an inner vertex at 2k and an outer one at 2k + 1, 72 in all, and two
    // triangles a segment make 72 triangles.
    ASSERT_EQ(mesh.positions.size(), 72u);
    EXPECT_EQ(mesh.indices.size(), 72u * 3);
    for (size_t k = 0; k < 36; ++k) {
        EXPECT_NEAR(glm::length(glm::vec2(mesh.positions[2 * k])), 0, 1e-4f) << "closed: the hole is a point";
        glm::vec2 outer(mesh.positions[2 * k + 1]);
        EXPECT_TRUE(std::abs(std::abs(outer.x) - 150) < 1e-3f || std::abs(std::abs(outer.y) - 200) < 1e-3f)
            << "the outer ring lies on the border";
    }

    // Open: radius 250, half the diagonal; clamped, every inner vertex lies on the border too.
    for (float progress : {1.0f, 3.0f}) {
        mask.setProgress(progress);
        mask.populateMesh(mesh);
        for (size_t k = 0; k < 36; ++k) {
            glm::vec2 inner(mesh.positions[2 * k]);
            EXPECT_TRUE(std::abs(std::abs(inner.x) - 150) < 1e-3f ||
                        std::abs(std::abs(inner.y) - 200) < 1e-3f)
                << progress << " " << k;
        }
    }
    // The mesh still holds the 72 vertices of the last pass, so the empty result also shows that
    // it is cleared.
    mask.setSegments(0);
    mask.populateMesh(mesh);
    EXPECT_TRUE(mesh.positions.empty());
    EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(CircleGraphicsTest, TheHoleFollowsItsTargetButStaysInTheRectangle) {
    auto& r = rect("Mask", {300, 400});
    auto& target = rect("Target", {10, 10}, &r.object());
    target.setAnchoredPosition({150, 0});
    auto& mask = r.object().add<CircleMaskUI>();
    mask.setSprite(opaque.get());
    mask.setTargetTransform(&target.object());
    // Half of the rectangle's half diagonal of 250 gives the radius of 125 used below.
    mask.setProgress(0.5f);
    engine::UiMesh mesh;
    mask.populateMesh(mesh);
    // Radius 125 around (150, 0): segment 0 points right, past the edge, and is clamped onto it.
    EXPECT_NEAR(mesh.positions[0].x, 150, 1e-3f);
    EXPECT_NEAR(mesh.positions[0].y, 0, 1e-3f);
    // Segment 18 of 36 is half a turn, so the inner vertex lies at 150 - 125 = 25.
    glm::vec2 left(mesh.positions[2 * 18]);
    EXPECT_NEAR(left.x, 25, 1e-3f) << "segment 18 points left, inside";
}

TEST_F(CircleGraphicsTest, AnAlphaThresholdBelowOneHitsOnlyWhereThePictureIsOpaqueEnough) {
    // Left half opaque, right half clear.
    std::vector<uint32_t> pixels(16);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = i % 4 < 2 ? 0xffffffffu : 0x00000000u;
    auto halfClear = engine::Picture::fromPixels(4, 4, pixels);
    auto& r = rect("Image", {300, 400});
    auto& image = r.object().add<CircleImage>();
    image.setSprite(halfClear.get());
    // Across the 300 units of the rectangle these lie a sixth and five sixths of the way, in the
    // first and the last of the four pixel columns.
    const glm::vec2 left{-100, 0}, right{100, 0};
    EXPECT_TRUE(image.raycastHit(right)) << "a threshold of 1 takes every point";
    image.setEventAlphaThreshold(0.5f);
    EXPECT_TRUE(image.raycastHit(left));
    EXPECT_FALSE(image.raycastHit(right));
}

TEST_F(CircleGraphicsTest, WithoutASpriteBothDrawAPlainQuad) {
    auto& a = rect("A", {100, 100});
    auto& mask = a.object().add<CircleMaskUI>();
    mask.setProgress(0);
    auto& b = rect("B", {100, 100});
    auto& image = b.object().add<CircleImage>();
    engine::UiMesh mesh;
    // Both write into the same mesh: appending instead of replacing would leave 8 vertices after
    // the second.
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{&mask, &image}) {
        g->populateMesh(mesh);
        EXPECT_EQ(mesh.positions.size(), 4u);
        EXPECT_EQ(mesh.indices.size(), 6u);
    }
}

TEST_F(CircleGraphicsTest, TheImageIsAFanOverTheInscribedCircle) {
    auto& r = rect("Image", {100, 100});
    auto& image = r.object().add<CircleImage>();
    image.setSprite(opaque.get());
    engine::UiMesh mesh;
    image.populateMesh(mesh);
    // One centre and two rim vertices for each of the 36 segments: 1 + 2 x 36 = 73. Vertex 1 is
    // the first on the rim.
    EXPECT_EQ(mesh.positions.size(), 73u);
    EXPECT_EQ(mesh.indices.size(), 36u * 3);
    EXPECT_NEAR(glm::length(glm::vec2(mesh.positions[1])), 50, 1e-3f);

    image.setRadius(0.5f);
    image.populateMesh(mesh);
    EXPECT_NEAR(glm::length(glm::vec2(mesh.positions[1])), 25, 1e-3f);
    EXPECT_EQ(mesh.uv[1], glm::vec2(1, 0.5f)) << "the texture circle does not shrink with the radius";

    image.setSegments(0);
    image.populateMesh(mesh);
    // Without segments only the centre vertex is left.
    EXPECT_EQ(mesh.positions.size(), 1u);
    EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(CircleGraphicsTest, TheImageIsRasterisedAgainWhenItsScaleChanges) {
    auto& r = rect("Image", {100, 100});
    auto& image = r.object().add<CircleImage>();
    image.setSprite(opaque.get());
    r.transform().setLocalScale({0, 0, 0});
    // Builds and keeps a mesh at scale zero, the scale that the later calls are compared with.
    image.mesh();
    // Emptied by hand: a rebuild fills it again, a kept mesh stays empty.
    image.mesh_.clear();
    EXPECT_TRUE(image.mesh().positions.empty()) << "same scale: the mesh is kept";
    r.transform().setLocalScale({1, 1, 1});
    EXPECT_EQ(image.mesh().positions.size(), 73u) << "popped in from nothing: built again";
}

TEST_F(CircleGraphicsTest, KeepingTheAspectDrawsAnEllipseMovedByThePivot) {
    auto wide = sprite(200, 100);
    auto& r = rect("Image", {100, 100});
    r.setPivot({0.5f, 0});
    auto& image = r.object().add<CircleImage>();
    image.setSprite(wide.get());
    image.setPreserveAspect(true);
    engine::UiMesh mesh;
    image.populateMesh(mesh);
    float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
    for (size_t i = 1; i < mesh.positions.size(); ++i) {
        low = std::min(low, mesh.positions[i].y);
        high = std::max(high, mesh.positions[i].y);
        left = std::min(left, mesh.positions[i].x);
        right = std::max(right, mesh.positions[i].x);
    }
    // The 200 x 100 picture fits the 100-unit square at 100 x 50. Of 36 segments, numbers 0, 9, 18
    // and 27 fall on the axes, so the rim reaches its full width and height there.
    EXPECT_NEAR(right - left, 100, 1e-3f);
    EXPECT_NEAR(high - low, 50, 1e-2f);
    EXPECT_NEAR(low, 0, 1e-2f) << "a pivot at the bottom keeps it at the bottom";
}

} // namespace
} // namespace zubo::testing
