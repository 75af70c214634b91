/*
 * Places one stretch of water under the level camera and checks what the animator draws, steps and
 * switches off as the view, the bodies and the quality settings change. A test loads the water
 * with place(), may move it or put a ball into it, and then reads the animator's fields, its mesh
 * or the drawn pixels. Positions at the edge of the picture are taken from view(), so they follow
 * the camera. A frame has to run between moving the water and checking it, because the visible
 * range is worked out during a frame.
 */
#include "core/quality/quality_settings_manager.h"
#include "engine/scene/time.h"
#include "hero/camera/camera_fixture.h"
#include "level/water/water_animator.h"

#include <numeric>

namespace camera_test {
namespace {

/// Water under the level camera, drawn by the real renderer, with bodies falling into it on real physics.
class WaterTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // view() reads the camera's bounds, and a test may ask for them before it runs a frame of
        // its own, so the rig is spawned and run for two frames here.
        spawnRig();
        frames(2);
    }
    // Sets the sizes in the scene text instead of on a live component. The doubled braces are
    // literal braces to fmt. The position is the middle of the surface: water at y -1 that is 4
    // deep reaches down to -5.
    WaterAnimator& place(glm::vec2 at, glm::vec2 size, glm::vec2 segment = {0.25f, 0.25f}) {
        world->loadSceneFromText("water", fmt::format(R"({{"objects": [{{"name": "Water",
            "template": "Level/Water/Water", "position": [{}, {}],
            "set": {{"WaterAnimator": {{"size": [{}, {}], "segmentSize": [{}, {}]}}}}}}]}})",
                                                      at.x, at.y, size.x, size.y, segment.x, segment.y));
        return *world->findObject("Water")->component<WaterAnimator>();
    }
    const ViewBounds& view() { return controller->frustumBounds(); }
    Object& ball(glm::vec2 at, glm::vec2 velocity) {
        Object& o = world->create("Ball");
        o.transform().setPosition({at, 0});
        auto& body = o.add<Body>();
        // Without gravity a ball that is given no velocity hangs in the water instead of starting
        // to fall.
        body.setGravityScale(0);
        o.add<CircleCollider>().setRadius(0.2f);
        body.setVelocity(velocity);
        return o;
    }
};

TEST_F(WaterTest, TheSurfaceIsDrawnAcrossTheViewWithDeepWaterBelowAndSkyAbove) {
    place({0, -1}, {40, 4});
    frames(2);
    auto shot = drawFrame();
    const float unitsPerPixel = (view().max.y - view().min.y) / float(height);
    // Rows are counted up from the bottom of the view. With the surface at -1 and the bottom at
    // -5, the samples lie 1.5 above the surface, 0.4 below it and 0.5 above the bottom.
    auto pixelY = [&](float worldY) { return int((worldY - view().min.y) / unitsPerPixel); };
    glm::ivec4 sky = at(*shot, width / 2, pixelY(0.5f));
    glm::ivec4 shallow = at(*shot, width / 2, pixelY(-1.4f));
    glm::ivec4 deep = at(*shot, width / 2, pixelY(-4.5f));
    EXPECT_TRUE(engine::testing::near(sky, {184, 219, 242, 255}, 12)) << "the sky behind the water";
    EXPECT_GT(shallow.b, shallow.r + 40) << "blue-green water";
    EXPECT_GT(shallow.g + shallow.b, deep.g + deep.b + 40) << "darker with depth";
    for (int x : {4, width / 3, width - 4})
        EXPECT_FALSE(engine::testing::near(at(*shot, x, pixelY(-1.4f)), sky, 12))
            << "no gap across the view at " << x;
}

TEST_F(WaterTest, OnlyTheVisibleColumnsAreMeshedAndTheBuffersAreKept) {
    WaterAnimator& w = place({0, -1}, {40, 4});
    frames(2);
    const float left = view().min.x, right = view().max.x;
    // Nodes every 0.25 from -20: the node at or left of the view's left edge to the one at or right of its
    // right.
    const int first = int(std::floor((left + 20) / 0.25f)), last = int(std::ceil((right + 20) / 0.25f));
    EXPECT_EQ(w.minSegmentX, first);
    EXPECT_EQ(w.maxSegmentX, last);
    const engine::Mesh& m = *w.mesh;
    // A column has its surface, middle and bottom vertex in that order, and there is one column
    // more than there are segments: 10 segments give 33 vertices. A segment is two quads, one
    // above the other, of six indices each.
    ASSERT_EQ(m.vertices.size(), size_t(3 * (last - first) + 3));
    EXPECT_EQ(m.submeshes[0].size(), size_t(12 * (last - first)));
    EXPECT_FLOAT_EQ(m.vertices[0].x, -20 + 0.25f * float(first));
    EXPECT_FLOAT_EQ(m.vertices[2].y, -4) << "the bottom row";
    EXPECT_FLOAT_EQ(m.vertices[1].y, -0.8f) << "the middle row at a fifth of the depth";
    EXPECT_EQ(m.colours[0].a, 255);
    EXPECT_EQ(m.colours[1].a, 0);
    EXPECT_EQ(world->findObject("Water")->component<MeshFilter>()->sharedMesh, w.mesh);

    const glm::vec3* kept = m.vertices.data();
    const float surface = m.vertices[0].y;
    frames(3);
    EXPECT_EQ(m.vertices.data(), kept) << "the same buffers while the visible width stays";
    // No body is in the water, so this movement is the waves' own. It does not show in
    // currentNodeState, which stays 0 until a body moves through.
    EXPECT_NE(m.vertices[0].y, surface) << "the waves move";
}

TEST_F(WaterTest, TheDefaultWaterHasThreeNodesAndStepsOnlyTheMiddleOneWhileTheViewReachesPastIt) {
    WaterAnimator& w = place({0, -1}, {1, 1}, {0.5f, 0.5f});
    frames(1);
    // A width of 1 in segments of 0.5 has nodes at -0.5, 0 and 0.5. The stepped range is half
    // open, so 1 to 2 is the middle node alone.
    EXPECT_EQ(w.segmentsX, 3);
    EXPECT_EQ(w.fixedSegmentStart, 1);
    EXPECT_EQ(w.fixedSegmentEnd, 2);
    // The middle node starts at 0 and is drawn towards the mean of itself and its neighbours: (0.3
    // + 0 + 0.3) / 3 = 0.2, of which 0.95 is left as velocity, 0.19.
    w.currentNodeState = {0.3f, 0, 0.3f};
    world->frame(Time::fixedStep);
    EXPECT_NEAR(w.velocityNodeState[1], 0.2f * 0.95f, 1e-6f) << "(0.3 + 0.3) / 3, damped";
    EXPECT_EQ(w.currentNodeState[0], 0.3f) << "the end nodes are not stepped";
    EXPECT_EQ(w.currentNodeState[2], 0.3f);

    // With the view's right edge left of the water's centre the middle node is no longer stepped.
    const float right = view().max.x;
    Object& o = *world->findObject("Water");
    // The nodes now stand at right - 0.2, right + 0.3 and right + 0.8, so the water is still
    // partly in view. The frame after the move updates the range; only then is the height kept for
    // comparison.
    o.transform().setPosition({right + 0.3f, -1, 0});
    frames(1);
    EXPECT_EQ(w.fixedSegmentEnd, 1);
    const float before = w.currentNodeState[1];
    world->frame(Time::fixedStep);
    EXPECT_EQ(w.currentNodeState[1], before);

    o.transform().setPosition({right + 5, -1, 0});
    frames(1);
    EXPECT_FALSE(w.isInFrustum);
    EXPECT_FALSE(world->findObject("Water")->component<BoxCollider>()->enabled()) << "out of view, no bodies";
}

TEST_F(WaterTest, ABodyFallingThroughPushesTheCoveredNodesDownAndOneAtRestChangesNothing) {
    WaterAnimator& w = place({0, -1}, {40, 4});
    ball({0.5f, -2}, {0, 0});
    frames(3);
    for (float h : w.currentNodeState)
        ASSERT_EQ(h, 0) << "a body at rest leaves the water still";

    // The resting ball goes first, with a frame for its removal, so that the moving one is the
    // only body in the water.
    engine::destroy(world->findObject("Ball"));
    frames(1);
    std::vector<float> before = w.currentNodeState;
    ball({0.5f, -2}, {0, -5});
    world->frame(Time::fixedStep);
    world->frame(Time::fixedStep);
    // std::accumulate adds in the type of its start value: with 0 instead of 0.0f each sum would
    // be cut to an int.
    const float pushed = std::accumulate(w.currentNodeState.begin(), w.currentNodeState.end(), 0.0f) -
                         std::accumulate(before.begin(), before.end(), 0.0f);
    EXPECT_LT(pushed, -0.01f) << "pushed down";
    // The covered nodes around x 0.5 (node 82) moved; those far off did not.
    EXPECT_LT(w.currentNodeState[82], 0);
    EXPECT_EQ(w.currentNodeState[20], 0);
}

TEST_F(WaterTest, AViewThatShowsOnlyASliverDisablesTheTrigger) {
    WaterAnimator& w = place({0, -1}, {4, 2});
    Object& o = *world->findObject("Water");
    // Half the width is 2, so the left end lies 0.05 inside the right edge of the view: enough to
    // count as visible, too little to keep the trigger.
    o.transform().setPosition({view().max.x + 2 - 0.05f, -1, 0});
    frames(1);
    EXPECT_TRUE(w.isInFrustum);
    EXPECT_LE(w.screenWidth, 0.1f);
    EXPECT_FALSE(o.component<BoxCollider>()->enabled());
    o.transform().setPosition({0, -1, 0});
    frames(1);
    EXPECT_TRUE(o.component<BoxCollider>()->enabled());
    EXPECT_FLOAT_EQ(o.component<BoxCollider>()->size.x, 4) << "the whole water is in view";
}

TEST_F(WaterTest, TheReflectionFollowsTheQualitySwitchesAtOnceEvenOutOfView) {
    WaterAnimator& w = place({0, -1}, {10, 2});
    Object& o = *world->findObject("Water");
    auto& renderer = *o.component<MeshRenderer>();
    renderer.sharedMaterial = std::make_shared<Material>(Shader::find("Zubo/Water"));
    frames(1);
    o.transform().setPosition({500, -1, 0});
    frames(1);

    // No frame runs between a switch and its check, so the texture has to be made or dropped
    // within the setter's own call.
    QualitySettingsManager::setPostprocess(true);
    QualitySettingsManager::setReflections(2);
    ASSERT_TRUE(w.reflectionTexture);
    EXPECT_EQ(renderer.sharedMaterial->getTexture("_Reflection"), w.reflectionTexture.get());
    QualitySettingsManager::setReflections(0);
    EXPECT_FALSE(w.reflectionTexture);
    EXPECT_EQ(renderer.sharedMaterial->getTexture("_Reflection"), nullptr);

    auto plain = std::make_shared<Material>(Shader::find("Zubo/Color"));
    renderer.sharedMaterial = plain;
    QualitySettingsManager::setReflections(2);
    EXPECT_TRUE(plain->textures.empty()) << "a material without a reflection is left alone";
}

} // namespace
} // namespace camera_test
