/*
 * Builds rope objects from JSON text, steps the world and checks the sampled path, the generated
 * mesh, the collider outline and a few drawn pixels. rope() creates one handle child for each
 * given point and lists them by name in the rope's _handles, so the order of the points is the
 * order along the rope. Tests call frame() before reading fullPositions() or shown(), because the
 * expected geometry is that of a finished frame. The animator tests attach a second component that
 * moves the samples or supplies a middle handle.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/render_fixture.h"
#include "level/ropes/animated_rope.h"
#include "level/ropes/animated_rope_handle.h"
#include "level/ropes/electric_rope_animator.h"
#include "level/ropes/fake_dynamic_rope.h"

#include <fmt/format.h>

#include <cmath>

namespace {

using namespace engine;
using zubo::AnimatedRope;

/// Ropes through handles that are children of the rope, drawn by the real renderer over a dark background.
class AnimatedRopeTest : public engine::testing::RenderTest {
protected:
    // Physics must be installed before its module can be fetched to set gravity. The dark
    // background leaves a wide gap between empty pixels and the white rope for the brightness
    // checks.
    void SetUp() override {
        RenderTest::SetUp();
        installPhysics(*world);
        world->module<Physics>().setGravity({0, -9.81f});
        makeCamera({0.1f, 0.1f, 0.12f, 1});
    }
    // Both strings are pasted into the JSON as they are: fields follows the handle list and must
    // begin with a comma, while extra precedes the AnimatedRope entry and must end with one. Empty
    // strings fit both places.
    AnimatedRope& rope(const std::vector<glm::vec2>& handles, const std::string& fields = "",
                       const std::string& extra = "") {
        std::string list, children;
        for (size_t i = 0; i < handles.size(); ++i) {
            list += fmt::format(R"({}"H{}")", i ? ", " : "", i);
            children += fmt::format(
                R"({}{{"name": "H{}", "position": [{}, {}], "components": {{"AnimatedRopeHandle": {{}}}}}})",
                i ? ", " : "", i, handles[i].x, handles[i].y);
        }
        world->loadSceneFromText("ropes", fmt::format(R"({{"objects": [{{"name": "Rope", "components": {{
            "MeshFilter": {{}}, "MeshRenderer": {{}}, {}
            "AnimatedRope": {{"_handles": [{}]{}}}}}, "children": [{}]}}]}})",
                                                      extra, list, fields, children));
        return *world->findObject("Rope")->component<AnimatedRope>();
    }
    Object& handle(int i) { return *world->findObject("Rope")->find("H" + std::to_string(i)); }
    // Null while the rope is hidden, even though the rope component may still hold its own mesh.
    const Mesh* shown() { return world->findObject("Rope")->component<MeshFilter>()->sharedMesh.get(); }
    void frame() { world->frame(1.0 / 60); }
};

TEST_F(AnimatedRopeTest, TheSampleCountGrowsWithLengthAndSmoothness) {
    struct Case {
        int smoothness;
        size_t samples;
    };
    // A rope 5 units long through three handles: half the full smoothness, halves rounding to even.
    for (Case c : {Case{4, 6}, Case{1, 3}, Case{3, 6}, Case{100, 90}}) {
        // The count is a per-handle number times three handles. Smoothness 4 halves to 2 and gives
        // 6; 1 halves to 0.5, rounds to 0 and still gives one sample a handle; 3 halves to 1.5,
        // rounds to 2 and gives 6. Smoothness 100 gives 30 a handle instead of 50, so an upper
        // bound applies.
        AnimatedRope& r =
            rope({{-2.5f, 0}, {0, 0}, {2.5f, 0}}, fmt::format(R"(, "lineSmoothness": {})", c.smoothness));
        frame();
        EXPECT_FLOAT_EQ(r.ropeLength(), 5);
        EXPECT_EQ(r.fullPositions().size(), c.samples) << c.smoothness;
        // The next pass loads another object named Rope, so this scene has to go first; the frame
        // lets the asynchronous unload take effect.
        world->unloadSceneAsync(*world->findScene("ropes"));
        frame();
    }
}

TEST_F(AnimatedRopeTest, TwoHandlesGiveAStraightStripAndCapsAddTheirOwnSubMeshes) {
    AnimatedRope& r = rope({{-1, 0.5f}, {1, 0.5f}}, R"(, "lineSmoothness": 10, "head": true, "tail": true,
                                                       "strokeScale": 0.4)");
    frame();
    const size_t n = r.fullPositions().size();
    ASSERT_EQ(n, 4u) << "2 units: a fifth of the smoothness 10, two samples per handle";
    for (glm::vec2 p : r.fullPositions())
        EXPECT_NEAR(p.y, 0.5f, 1e-5f) << "the padded ends continue the line";
    const Mesh& m = *shown();
    // Two vertices for each sample and four for each cap: 2 * 4 + 8 = 16.
    EXPECT_EQ(m.vertices.size(), 2 * n + 8);
    ASSERT_EQ(m.submeshes.size(), 3u);
    // Two triangles, six indices, fill the gap between neighbouring samples, so 4 samples give 18.
    // A cap is a single quad with six.
    EXPECT_EQ(m.submeshes[0].size(), 6 * (n - 1));
    EXPECT_EQ(m.submeshes[1].size(), 6u);
    EXPECT_EQ(m.submeshes[2].size(), 6u);
    // Left of the direction of travel first; the strip is 0.4 wide.
    EXPECT_NEAR(m.vertices[0].y, 0.7f, 1e-5f);
    EXPECT_NEAR(m.vertices[1].y, 0.3f, 1e-5f);
    // The head reaches one unit back from the first sample, the tail one unit on from the last.
    EXPECT_NEAR(m.vertices[2 * n + 4 + 2].x, -2, 1e-5f);
    // Cap vertices follow the strip's 2 * n, with the tail's four before the head's four.
    EXPECT_NEAR(m.vertices[2 * n + 2].x, 2, 1e-5f);

    auto shot = drawFrame();
    // The view has 100 pixels to a unit. The strip covers y 0.3 to 0.7, or 30 to 70 pixels above
    // the centre, so 50 hits it and 80 misses.
    EXPECT_GT(at(*shot, width / 2, height / 2 + 50).r, 200) << "the white strip at y 0.5";
    EXPECT_LT(at(*shot, width / 2, height / 2 + 80).r, 60) << "clear above it";
}

TEST_F(AnimatedRopeTest, HandlesOnOnePointHideTheRopeUntilOneMovesAway) {
    AnimatedRope& r = rope({{0.3f, 0.3f}, {0.3f, 0.3f}});
    frame();
    EXPECT_EQ(shown(), nullptr);
    handle(1).transform().setPosition({1, 0.3f, 0});
    frame();
    ASSERT_NE(shown(), nullptr) << "shown again at the next frame end";
    EXPECT_EQ(shown(), r.mesh.get());
}

TEST_F(AnimatedRopeTest, ARecolouredHandleRecoloursWithoutMovingAndAnUnchangedOneCausesNoRebuild) {
    AnimatedRope& r = rope({{-1, 0}, {1, 0}});
    frame();
    frame();
    // Two frames pass before the version is read, so that start-up changes do not count as a
    // rebuild.
    const uint64_t version = r.mesh->version();
    const glm::vec3 first = r.mesh->vertices[0];
    frame();
    EXPECT_EQ(r.mesh->version(), version) << "nothing changed, nothing rebuilt";

    handle(0).component<zubo::AnimatedRopeHandle>()->color = {1, 0, 0, 1};
    handle(1).component<zubo::AnimatedRopeHandle>()->color = {1, 0, 0, 1};
    frame();
    frame(); // a handle's change reaches the rope at worst one frame later
    EXPECT_NE(r.mesh->version(), version);
    EXPECT_EQ(r.mesh->vertices[0], first);
    EXPECT_EQ(r.mesh->colours[0].g, 0);
    EXPECT_EQ(r.mesh->colours[0].r, 255);
}

TEST_F(AnimatedRopeTest, AClosedLoopJoinsItsEndsAndIgnoresTheCaps) {
    // The last handle repeats the first point, which brings the path back to its start.
    AnimatedRope& r = rope({{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}},
                           R"(, "closeLine": true, "head": true, "tail": true, "lineSmoothness": 8)");
    frame();
    const Mesh& m = *shown();
    const size_t n = r.fullPositions().size();
    EXPECT_EQ(m.vertices.size(), 2 * n);
    EXPECT_EQ(m.submeshes.size(), 1u);
    // Sample k owns vertices 2k and 2k + 1, so the last pair must equal the first exactly or the
    // loop would show a seam.
    EXPECT_EQ(m.vertices[0], m.vertices[2 * (n - 1)]);
    EXPECT_EQ(m.vertices[1], m.vertices[2 * (n - 1) + 1]);
}

TEST_F(AnimatedRopeTest, TheColliderOutlineRunsAlongOneSideAndBack) {
    AnimatedRope& r = rope({{-1, 0}, {1, 0}}, R"(, "colliders": true, "strokeScale": 0.2)");
    frame();
    // The scene text lists no PolygonCollider; finding one shows that the colliders setting
    // brought it in.
    auto* collider = world->findObject("Rope")->component<PolygonCollider>();
    ASSERT_NE(collider, nullptr);
    ASSERT_EQ(collider->paths.size(), 1u);
    ASSERT_EQ(r.colliderPoints.size(), 4u) << "a straight rope keeps only its two ends";
    // Half of the 0.2 stroke lies on either side of the line. The outline goes out along y -0.1
    // and back along 0.1, so the first and last points share an end of the rope.
    EXPECT_NEAR(r.colliderPoints[0].y, -0.1f, 1e-5f) << "the right of the direction of travel first";
    EXPECT_NEAR(r.colliderPoints[3].y, 0.1f, 1e-5f);
    EXPECT_TRUE(collider->overlapPoint({0, 0.05f}));
    EXPECT_FALSE(collider->overlapPoint({0, 0.2f}));
}

TEST_F(AnimatedRopeTest, AnElectricRopeCracklesInTheMiddleAndIsRebuiltEveryFrame) {
    AnimatedRope& r = rope({{-1.5f, 0}, {0, 0}, {1.5f, 0}}, R"(, "lineSmoothness": 20, "strokeScale": 0.1)",
                           R"("ElectricRopeAnimator": {},)");
    frame();
    const uint64_t version = r.mesh->version();
    frame();
    // No handle has moved between these frames, so the new version comes from the animator alone.
    EXPECT_NE(r.mesh->version(), version);
    const auto& p = r.fullPositions();
    EXPECT_NEAR(p.front().y, 0, 1e-5f) << "the ends stay put";
    EXPECT_NEAR(p.back().y, 0, 1e-5f);
    EXPECT_GT(std::abs(p[p.size() / 2].y), 0.05f) << "the middle is pushed aside";
    EXPECT_NE(r.uvOffset.y, 0) << "the texture scrolls";
}

TEST_F(AnimatedRopeTest, AFakeDynamicRopeSagsTowardTheMidpointUnderGravity) {
    world->loadSceneFromText("ropes", R"({"objects": [{"name": "Rope", "components": {
        "MeshFilter": {}, "MeshRenderer": {}, "AnimatedRope": {"strokeScale": 0.1},
        "FakeDynamicRope": {"startPoint": "Start", "endPoint": "End", "gravity": 5, "speed": 2}},
      "children": [{"name": "Start", "position": [-1, 0.5], "components": {"AnimatedRopeHandle": {}}},
                   {"name": "End", "position": [1, 0.5], "components": {"AnimatedRopeHandle": {}}}]}]})");
    auto& sag = *world->findObject("Rope")->component<zubo::FakeDynamicRope>();
    auto& r = *world->findObject("Rope")->component<AnimatedRope>();
    // The scene text names no _handles; the three are the start, the created middle one and the
    // end.
    ASSERT_EQ(r._handles.size(), 3u);
    EXPECT_EQ(sag.midPoint->object().name(), "MidPointHandle");
    const glm::vec2 rest = sag.GetMidPointPosition();
    // World gravity is scaled by the component's gravity of 5 and by 0.01: 0.5 - 0.4905 = 0.0095.
    EXPECT_NEAR(rest.y, 0.5f - 9.81f * 5 * 0.01f, 1e-4f);
    EXPECT_EQ(sag.midPoint->transform().position2D(), rest) << "placed at rest when enabled";

    world->findObject("Rope")->find("End")->transform().setPosition({1, 0.9f, 0});
    // Raising one end by 0.4 lifts the point halfway between the ends by 0.2, so the rest height
    // moves from 0.0095 to 0.2095. Ten frames are few enough to catch the handle still on its way.
    world->runFrames(10);
    const float y = sag.midPoint->transform().position().y;
    EXPECT_GT(y, rest.y) << "it trails toward the new rest point";
    EXPECT_LT(y, sag.GetMidPointPosition().y);
    auto shot = drawFrame();
    EXPECT_GT(at(*shot, width / 2, int(height / 2 + y * 100)).r, 200) << "the sagging rope is drawn";
}

} // namespace
