/*
 * Checks a rope made of jointed bodies, a line drawn through scene objects and a ring-shaped
 * collider. dynamicRope() loads a rope pinned at two world points, and the chain's bodies, joints
 * and colliders can be inspected straight after loading, while its hanging shape and mesh need
 * frames to run first. The line tests write their own scenes and read the mesh from the
 * MeshFilter, and the ring test queries the physics world directly. Log messages go to a sink set
 * up by the fixture, from which one test counts warnings.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/render/render_fixture.h"
#include "level/ropes/dynamic_rope.h"
#include "level/ropes/line_renderer.h"
#include "level/ropes/ring_collider.h"

#include <cmath>

namespace {

using namespace engine;

/// Ropes on the real physics, drawn by the real renderer.
class PhysicsRopeTest : public engine::testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        installPhysics(*world);
        world->module<Physics>().setGravity({0, -9.81f});
        makeCamera({0.1f, 0.1f, 0.12f, 1});
        // The sink sorts messages by level; the test of a line with one point counts its entries
        // in warnings.
        log::setSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
            if (level == LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    // fields is pasted after the colour and must begin with a comma when not empty. Both handles
    // are kinematic and in world space, so the ends stay where the arguments put them.
    zubo::DynamicRope& dynamicRope(glm::vec2 from, glm::vec2 to, const std::string& fields = "") {
        world->loadSceneFromText("ropes", fmt::format(R"({{"objects": [{{"name": "Rope", "components": {{
            "MeshFilter": {{}}, "MeshRenderer": {{}}, "DynamicRope": {{
              "startHandle": {{"point": [{}, {}], "worldspace": true, "kinematic": true}},
              "endHandle": {{"point": [{}, {}], "worldspace": true, "kinematic": true}},
              "ropeDistance": 0.5, "strokeWidth": 0.08, "color": "#E8C070"{}}}}}}}]}})",
                                                      from.x, from.y, to.x, to.y, fields));
        return *world->findObject("Rope")->component<zubo::DynamicRope>();
    }
    std::vector<std::string> warnings;
};

TEST_F(PhysicsRopeTest, TheChainHasSixBodiesFiveJointsAndALinkColliderEach) {
    zubo::DynamicRope& rope = dynamicRope({-1, 0.5f}, {1, 0.5f}, R"(, "useColliders": true, "mass": 0.3)");
    Object& o = *world->findObject("Rope");
    ASSERT_EQ(rope._physicalPoints.size(), 6u);
    EXPECT_EQ(o.child(0).name(), "Dynamic Rope Handle Start");
    EXPECT_EQ(o.child(1).name(), "Dynamic Rope Point 1");
    EXPECT_EQ(o.child(5).name(), "Dynamic Rope Handle End");
    EXPECT_EQ(rope._physicalPoints[0]->kind(), BodyKind::Kinematic);
    EXPECT_EQ(rope._physicalPoints[2]->kind(), BodyKind::Dynamic);
    // Six bodies leave five gaps over a span of 2, or 0.4 each, so the third body starts at -1 +
    // 0.8 = -0.2.
    EXPECT_NEAR(rope._physicalPoints[2]->position().x, -1 + 2 * 2.0f / 5, 1e-5f) << "spread evenly";
    EXPECT_EQ(rope._physicalPoints[3]->mass(), 0.3f);
    EXPECT_EQ(o.child(0).component<DistanceJoint>(), nullptr) << "the start body has no joint";
    EXPECT_EQ(o.child(0).component<EdgeCollider>(), nullptr);
    // Starts at 1 because a link belongs to the body at its far end and connects back to the body
    // before it.
    for (size_t i = 1; i < 6; ++i) {
        auto* joint = o.child(i).component<DistanceJoint>();
        ASSERT_NE(joint, nullptr);
        // The joints allow 0.5 where the bodies start 0.4 apart, which gives the chain its slack.
        EXPECT_EQ(joint->distance, 0.5f);
        EXPECT_EQ(joint->connectedBody.get(), rope._physicalPoints[i - 1].get());
        ASSERT_NE(o.child(i).component<EdgeCollider>(), nullptr);
    }
    // Each link's edge runs from its body back to the one before.
    const auto& edge = o.child(3).component<EdgeCollider>()->points;
    // The points are relative to the link's own body, and the previous body lies 0.4 to its left.
    EXPECT_NEAR(edge[1].x, -0.4f, 1e-5f);
}

TEST_F(PhysicsRopeTest, TheRopeHangsBetweenItsHandlesAndIsDrawnAsASmoothLine) {
    // Five links of 0.5 make 2.5 units of rope for a span of 2.4. Pulled into a V it would reach
    // sqrt(1.25² - 1.2²) = 0.35 below its ends, so falling under 0.45 from 0.6 is well within its
    // slack.
    zubo::DynamicRope& rope = dynamicRope({-1.2f, 0.6f}, {1.2f, 0.6f}, R"(, "lineSmoothness": 10)");
    world->runFrames(90);
    const float middle = rope._physicalPoints[3]->position().y;
    EXPECT_LT(middle, 0.45f) << "the joints let the middle hang";
    EXPECT_NEAR(rope._physicalPoints[0]->position().x, -1.2f, 1e-3f) << "the ends stay at the handles";
    const Mesh* m = world->findObject("Rope")->component<MeshFilter>()->sharedMesh.get();
    ASSERT_NE(m, nullptr);
    // Vertices come in pairs, one for each side of the line; 12 would be one pair for each of the
    // six bodies.
    EXPECT_EQ(m->vertices.size() % 2, 0u);
    EXPECT_GT(m->vertices.size(), 12u) << "more samples than bodies";
    auto shot = drawFrame();
    const glm::vec2 hanging = rope._graphicalPoints[3];
    glm::ivec4 c = at(*shot, int(width / 2 + hanging.x * 100), int(height / 2 + hanging.y * 100));
    // The rope's colour has red 232 and blue 112, so both limits leave room for blending at the
    // edges.
    EXPECT_GT(c.r, 180) << "the golden line where the chain hangs";
    EXPECT_GT(c.r, c.b + 60);
}

TEST_F(PhysicsRopeTest, HandlesThatCoincideShowNoMeshUntilTheBodiesSeparate) {
    zubo::DynamicRope& rope = dynamicRope({0.5f, 0.5f}, {0.5f, 0.5f});
    world->runFrames(1);
    EXPECT_EQ(world->findObject("Rope")->component<MeshFilter>()->sharedMesh, nullptr);
    rope.endHandle.point = {1.5f, 0.5f};
    // Moving the handle alone does not change the mesh: the bodies have to move apart in the
    // following frames first.
    world->runFrames(3);
    EXPECT_NE(world->findObject("Rope")->component<MeshFilter>()->sharedMesh, nullptr);
}

TEST_F(PhysicsRopeTest, ALineThroughTwoPointsTakesEachPointsWidthAndRunsItsTextureAlong) {
    world->loadSceneFromText("lines", R"({"objects": [
        {"name": "A", "position": [-1, 0]}, {"name": "B", "position": [1, 0]},
        {"name": "Line", "components": {"MeshFilter": {}, "MeshRenderer": {}, "LineRenderer": {"points": [
            {"point": "../A", "size": 1, "color": "#FF0000"}, {"point": "../B", "size": 0.5}]}}}]})");
    world->runFrames(1);
    const Mesh& m = *world->findObject("Line")->component<MeshFilter>()->sharedMesh;
    ASSERT_EQ(m.vertices.size(), 4u);
    // Vertices 0 and 1 belong to A, 2 and 3 to B. The size is the full width, so 1 puts the sides
    // at 0.5 from the line and 0.5 puts them at 0.25.
    EXPECT_NEAR(std::abs(m.vertices[0].y), 0.5f, 1e-5f);
    EXPECT_NEAR(m.vertices[0].y, -m.vertices[1].y, 1e-5f);
    EXPECT_NEAR(std::abs(m.vertices[2].y), 0.25f, 1e-5f);
    EXPECT_EQ(m.uv[0].y, 0);
    EXPECT_EQ(m.uv[3].y, 1);
    EXPECT_EQ(m.colours[1].g, 0);
    // B sets no colour, and its vertices come out with full green where the red A has none.
    EXPECT_EQ(m.colours[2].g, 255);
    auto shot = drawFrame();
    // This pixel is at x -0.9, y 0.4. The line is still about 0.49 wide on either side there, so
    // the point is inside.
    EXPECT_GT(at(*shot, width / 2 - 90, height / 2 + 40).r, 200) << "wide and red at the first point";

    // Points that all coincide give texture coordinates of 0, not NaN.
    world->findObject("B")->transform().setPosition({-1, 0, 0});
    world->runFrames(1);
    // With both points together the total length is 0, so dividing by it would give NaN. The
    // reference still names the mesh taken earlier, so the line must rewrite that mesh in place.
    for (glm::vec2 uv : m.uv)
        EXPECT_EQ(uv.y, 0);
}

TEST_F(PhysicsRopeTest, ALineOfOnePointWarnsEachFrameAndKeepsItsMesh) {
    world->loadSceneFromText("lines", R"({"objects": [{"name": "A"},
        {"name": "Line", "components": {"MeshFilter": {}, "MeshRenderer": {},
                                         "LineRenderer": {"points": [{"point": "../A"}]}}}]})");
    world->runFrames(2);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Line / We need at least 2 positions!"), 2);
    // No mesh was ever built here, so the one it keeps is null.
    EXPECT_EQ(world->findObject("Line")->component<MeshFilter>()->sharedMesh, nullptr);
}

TEST_F(PhysicsRopeTest, ARingIsSolidBetweenItsCirclesAndEmptyInside) {
    world->loadSceneFromText("ring", R"({"objects": [{"name": "Ring", "components": {
        "PolygonCollider": {}, "RingCollider": {"innerRadius": 0.5, "outerRadius": 1}}}]})");
    auto& ring = *world->findObject("Ring")->component<zubo::RingCollider>();
    ring.UpdateCollider();
    const auto& paths = world->findObject("Ring")->component<PolygonCollider>()->paths;
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0].size(), 32u);
    EXPECT_EQ(paths[1].size(), 32u);
    // 8 of 32 points is 90 degrees. The height of 1 also shows that the second path is the outer
    // circle.
    EXPECT_NEAR(paths[1][8].y, 1, 1e-5f) << "a quarter turn counter-clockwise from (r, 0)";
    auto& physics = world->module<Physics>();
    // The distances from the centre are 0.75 and 0.8, between the radii 0.5 and 1, then about 0.14
    // and 1.2, outside that band.
    EXPECT_NE(physics.overlapPoint({0.75f, 0}), nullptr);
    EXPECT_NE(physics.overlapPoint({0, -0.8f}), nullptr);
    EXPECT_EQ(physics.overlapPoint({0.1f, 0.1f}), nullptr) << "the inner disc is empty";
    EXPECT_EQ(physics.overlapPoint({1.2f, 0}), nullptr);
}

} // namespace
