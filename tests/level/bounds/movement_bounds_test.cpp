/*
 * Checks two kinds of bounds, an area and a spline, and the platform that is held by them.
 * MovePoint answers where a dragged point may go and Advance where a moving one gets to; the
 * spline bound also keeps an offset along its path and raises events at both ends. The first tests
 * call a bound directly, while the later ones step a BoundedPlatform and let it ask the bound. The
 * scenes are JSON text, and expected numbers follow from a square of side 4 and a path of length
 * 10.
 */
#include "core/tween/tiny_tween.h"
#include "engine/render/renderer.h"
#include "level/bounds/area_movement_bounds.h"
#include "level/bounds/bounded_platform.h"
#include "level/bounds/spline_animation.h"
#include "level/bounds/spline_movement_bounds.h"
#include "level/level_fixture.h"

#include <cmath>

namespace level_test {
namespace {

using zubo::AreaMovementBounds;
using zubo::BoundedPlatform;
using zubo::SplineMovementBounds;

// The points are relative to the object at x = 10, so in the world the square covers x from 8 to
// 12 and y from -2 to 2. They run counter-clockwise, which decides the side of the outline that
// lies outside. There are no outer brackets, so that more objects can be appended after a comma.
constexpr const char* squareArea = R"({"name": "Area", "position": [10, 0], "components": {
    "PolygonCollider": {"isTrigger": true, "paths": [[[-2, -2], [2, -2], [2, 2], [-2, 2]]]},
    "MeshFilter": {}, "MeshRenderer": {}, "AreaMovementBounds": {}}})";

/// A straight path from (0, 0) to (10, 0) with a bound on it; its events are written down by the probe.
constexpr const char* straightPath = R"({"name": "Path", "components": {
    "BezierSplineComponent": {"m_points": [{"m_point": [0, 0, 0]}, {"m_point": [10, 0, 0]}]},
    "SplineMovementBounds": {"spline": ".",
        "m_onEndReached": [{"target": "/Probe", "call": "Probe.Hit", "arg": "end reached"}],
        "m_onEndLeft": [{"target": "/Probe", "call": "Probe.Hit", "arg": "end left"}],
        "m_onStartReached": [{"target": "/Probe", "call": "Probe.Hit", "arg": "start reached"}],
        "m_onStartLeft": [{"target": "/Probe", "call": "Probe.Hit", "arg": "start left"}]}}})";

class MovementBoundsTest : public LevelTest {
protected:
    AreaMovementBounds& area() { return *find("Area").component<AreaMovementBounds>(); }
    SplineMovementBounds& path() { return *find("Path").component<SplineMovementBounds>(); }
    // A distance along the path, not a share of it: halfway along the straight path is 5.
    float offset() { return path().iter().GetOffset(); }
};

TEST_F(MovementBoundsTest, AnAreaKeepsInsideTargetsAndPullsOthersOntoItsNearestEdge) {
    load(squareArea);
    AreaMovementBounds& a = area();
    const glm::vec2 from{10, 0};
    struct Case {
        glm::vec2 to, expected;
    } cases[] = {
        {{11, 1}, {11, 1}},        // inside: unchanged
        {{15, 1}, {12, 1}},        // beyond the right edge
        {{9, -7}, {9, -2}},        // below
        {{20, 20}, {12, 2}},       // past a corner: onto the corner
        {{7.5f, 0.5f}, {8, 0.5f}}, // left, from the edge running from the last point to the first
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(glm::distance(a.MovePoint(from, c.to), c.expected), 0, 1e-4f) << c.to.x << ", " << c.to.y;
        EXPECT_NEAR(glm::distance(a.MovePoint({50, 50}, c.to), c.expected), 0, 1e-4f) << "from is not used";
    }
    // Advance takes the step first and the position second, the reverse of MovePoint's from and
    // to. Here 10 + 6 gives 16, which is pulled back to the edge at 12.
    EXPECT_NEAR(glm::distance(a.Advance({6, 0}, from), glm::vec2(12, 0)), 0, 1e-4f);
}

TEST_F(MovementBoundsTest, TheOutlineIsAClosedStripAroundTheArea) {
    load(squareArea);
    const engine::Mesh* outline = find("Area").component<engine::MeshFilter>()->drawnMesh();
    ASSERT_NE(outline, nullptr);
    // Four corners and the first again: five positions, two vertices each, two triangles per piece.
    EXPECT_EQ(outline->vertices.size(), 10u);
    // Four pieces of two triangles with three indices each.
    EXPECT_EQ(outline->submeshes[0].size(), 24u);
    // At a corner each side steps out along the average of the two edges' normals (not renormalised); side
    // 1 lies to the right of the travel, outside an area drawn counter-clockwise.
    EXPECT_NEAR(glm::distance(glm::vec2(outline->vertices[2]), glm::vec2(1.95f, -1.95f)), 0, 1e-4f);
    // This is the second corner, (2, -2). The edge arriving there runs right and the one leaving
    // runs up, so their right-hand normals are (0, -1) and (1, 0) with an average of (0.5, -0.5).
    // A tenth of that gives the step of 0.05 on each axis.
    EXPECT_NEAR(glm::distance(glm::vec2(outline->vertices[3]), glm::vec2(2.05f, -2.05f)), 0, 1e-4f);
    // The last pair of vertices lies on the first one to close the strip. It can't be shared,
    // because the texture has run on to 16 by then, four sides of 4 units.
    EXPECT_EQ(outline->vertices[0], outline->vertices[8]);
    EXPECT_EQ(outline->vertices[1], outline->vertices[9]);
    EXPECT_NEAR(outline->uv[9].y, 16, 1e-4f) << "the texture runs once per unit of outline";

    for (int k : {2, 3}) {
        SCOPED_TRACE(k);
        AreaMovementBounds& a = area();
        a.lineCornerSegments = k;
        a.UpdateMesh();
        // Every corner gives k positions, the first position comes once more and each has two
        // vertices: 18 for k = 2 and 26 for k = 3. With k = 1 the same sum gives the 10 seen
        // above.
        EXPECT_EQ(a.mesh->vertices.size(), size_t(2 * (4 * k + 1)));
    }
}

TEST_F(MovementBoundsTest, AnOutlineOfNoLengthBuildsNothing) {
    // All three points are the same, so no edge has a direction from which a normal could be
    // taken.
    load(R"({"name": "Area", "components": {
        "PolygonCollider": {"isTrigger": true, "paths": [[[0, 0], [0, 0], [0, 0]]]},
        "MeshFilter": {}, "MeshRenderer": {}, "AreaMovementBounds": {}}})");
    errors.clear(); // the degenerate collider itself is reported by the physics layer
    const engine::Mesh* outline = find("Area").component<engine::MeshFilter>()->drawnMesh();
    // Either no mesh at all or one without vertices will do.
    EXPECT_TRUE(!outline || outline->vertices.empty());
}

TEST_F(MovementBoundsTest, TheOutlineFadesInWhileShownAndBackFromWhereItIs) {
    load(squareArea);
    AreaMovementBounds& a = area();
    auto& renderer = *find("Area").component<engine::MeshRenderer>();
    steps(2);
    EXPECT_FALSE(renderer.enabled()) << "hidden until shown";
    a.ShowBounds();
    steps(10);
    EXPECT_TRUE(renderer.enabled());
    float half = a.tween->normalizedProgress();
    // The fade must be caught on its way, neither at its start nor finished, or turning it round
    // would prove nothing.
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.6f);
    a.HideBounds();
    steps(2);
    // A fade-out that began from fully shown would still be above this value after two steps.
    EXPECT_LT(a.tween->normalizedProgress(), half) << "fading out from where the fade-in was";
    steps(30);
    EXPECT_EQ(a.tween->normalizedProgress(), 0);
    EXPECT_FALSE(renderer.enabled());
    a.ShowBounds();
    steps(40);
    EXPECT_EQ(a.tween->normalizedProgress(), 1);
    // Asking again at full view must not start the tween over, which would make the outline flash.
    a.ShowBounds();
    EXPECT_FALSE(a.tween->isPlaying()) << "already fully shown";
}

TEST_F(MovementBoundsTest, ASplineBoundTakesTheShareOfADragAlongItsPath) {
    load(straightPath);
    SplineMovementBounds& s = path();
    s.iter().SetOffset(5);
    // The path runs along x, so a drag straight up has no part along it and the offset stays.
    s.MovePoint(glm::vec2(5, 0), glm::vec2(5, 3));
    EXPECT_NEAR(offset(), 5, 1e-4f) << "across the path";
    s.MovePoint(glm::vec2(5, 0), glm::vec2(6, 0));
    // One unit along the path counts for 0.4 of it.
    EXPECT_NEAR(offset(), 5.4f, 1e-4f);
    // The drag of (-1, 1) is about 1.41 long, but only its part along the path counts. That is -1,
    // and 0.4 of it brings 5.4 back to 5.
    s.MovePoint(glm::vec2(5, 0), glm::vec2(4, 1));
    EXPECT_NEAR(offset(), 5, 1e-4f) << "the share along the tangent of a slanted drag";
    // The length is the square root of 0.25 + 4, about 2.06, and the direction is back because x
    // is negative. The factor 0.4 of a drag does not apply, so the offset ends near 2.94.
    s.Advance({-0.5f, 2}, {});
    EXPECT_NEAR(offset(), 5 - std::sqrt(4.25f), 1e-4f) << "coasting goes by the whole length, along or back";
    // A path has no inside, so even a point lying on it does not count as overlapped.
    EXPECT_FALSE(s.OverlapPoint({5, 0}));
}

TEST_F(MovementBoundsTest, TheEndsAreReachedOnceRestJustInsideAndAreLeftPastTheirMargins) {
    load(straightPath);
    SplineMovementBounds& s = path();
    s.iter().SetOffset(9);
    // Iterate adds its amount in full: 9 + 5 would be 14, but the offset stops 0.01 short of the
    // end.
    s.Iterate(5);
    EXPECT_NEAR(offset(), 9.99f, 1e-4f);
    // Taking the events also empties the probe, so each check sees only what was raised since the
    // one before.
    EXPECT_EQ(probe->take(), std::vector<std::string>{"end reached"});
    s.Iterate(1);
    EXPECT_TRUE(probe->take().empty()) << "once";
    // This goes to 9.91, still close enough to count as at the end. The next step goes to 9.86 and
    // no longer does, so the margin ends between the two.
    s.Iterate(-0.08f);
    EXPECT_TRUE(probe->take().empty()) << "inside the end's margin";
    s.Iterate(-0.05f);
    EXPECT_EQ(probe->take(), std::vector<std::string>{"end left"});

    s.Iterate(-20);
    EXPECT_NEAR(offset(), 0.01f, 1e-4f);
    EXPECT_EQ(probe->take(), std::vector<std::string>{"start reached"});
    // Even a step of nothing runs the checks for the ends.
    s.Iterate(0);
    EXPECT_EQ(probe->take(), std::vector<std::string>{"start left"}) << "it rests 0.01 in, not at 0";
    s.Iterate(-1);
    EXPECT_EQ(probe->take(), std::vector<std::string>{"start reached"});
    // The flag lasts for one call of Iterate. That call moves to 0.51 without an event, and the
    // next one, to 1.01, reports that the start was left.
    s.ignorePresetup = true;
    s.Iterate(0.5f);
    EXPECT_TRUE(probe->take().empty()) << "the start-left check skipped once";
    s.Iterate(0.5f);
    EXPECT_EQ(probe->take(), std::vector<std::string>{"start left"});
}

TEST_F(MovementBoundsTest, ABoundThatBlocksAtItsEndHoldsThePointUntilUnblocked) {
    load(straightPath);
    SplineMovementBounds& s = path();
    s.setBlockWhenEndReached(true);
    s.iter().SetOffset(9.5f);
    // A drag of 5 counts as 2, which from 9.5 would lead past the end. The offset stops at 9.99
    // and the bound blocks.
    s.MovePoint(glm::vec2(0), glm::vec2(5, 0));
    ASSERT_TRUE(s.blocked);
    // While blocked, both a drag back and a coasting step must return the same held end point.
    glm::vec2 end = s.MovePoint(glm::vec2(0), glm::vec2(-5, 0));
    EXPECT_NEAR(end.x, 9.99f, 1e-4f);
    EXPECT_EQ(s.Advance({-3, 0}, {}), end);
    s.unblock();
    // Coasting counts in full, so 9.99 - 3 gives 6.99 once the bound is free again.
    EXPECT_LT(s.Advance({-3, 0}, {}).x, 7.1f);
}

/// A kinematic platform bounded by the straight path, driven by a test step that stands in for a drag.
class BoundedPlatformTest : public MovementBoundsTest {
protected:
    BoundedPlatform* platform = nullptr;
    // Appends the platform to the scene text of the bound. The first object in that text decides
    // which bound it is tied to, so further objects may follow it but not come before. A comma is
    // written ahead of fields, so at least one field has to be given.
    void build(const std::string& bound, const char* fields) {
        load(bound + R"(, {"name": "Ride", "position": [3, 0], "components": {"Body": {"kind": "Kinematic"},
            "BoxCollider": {"size": [1, 0.5]}, "BoundedPlatform": {"bounds": "/)" +
             std::string(bound.starts_with(R"({"name": "Area")") ? "Area" : "Path") + "\", " + fields +
             "}}}");
        platform = find("Ride").component<BoundedPlatform>();
    }
};

TEST_F(BoundedPlatformTest, OnASplineItStartsJustInFollowsTheDragAndCoastsWithDecayUntilItRests) {
    build(straightPath, R"("decelerationRate": 0.1, "preserveVelocity": 1)");
    steps(1);
    // The scene puts the platform at x = 3, but it has to begin at the start of the path and not
    // at the nearest point.
    EXPECT_NEAR(platform->position().x, 0.02f, 0.01f) << "put 0.01 along the path, twice";
    EXPECT_NEAR(platform->position().y, 0, 1e-4f);
    for (int i = 0; i < 10; ++i) {
        // Each pull asks for half a unit on both axes. The part across the path is dropped and 0.4
        // of the rest is 0.2, so ten pulls come to about 2.
        platform->setPosition(platform->position() + glm::vec2(0.5f, 0.5f));
        steps(1);
    }
    // Each wished step slides 0.4 of its share along the path, and never off it.
    EXPECT_GT(platform->position().x, 2);
    EXPECT_LT(platform->position().x, 4);
    EXPECT_NEAR(platform->position().y, 0, 1e-4f);

    // Released: the measured step is fed back and shrinks by 0.1 a second until below 0.01.
    float before = platform->position().x;
    steps(1);
    float first = platform->position().x - before;
    // The last step under the drag was about 0.2, and the first one after the release must carry
    // on at nearly that pace.
    EXPECT_GT(first, 0.15f);
    steps(49);
    float moved = platform->position().x - before;
    EXPECT_GT(moved, 3 * first);
    steps(300);
    float rest = platform->position().x;
    // Exactly zero and not merely small: once below the limit the speed is dropped, so the
    // platform does not creep on for ever.
    EXPECT_EQ(platform->boundedVelocity, glm::vec2(0));
    steps(10);
    EXPECT_EQ(platform->position().x, rest);
    // It has stopped short of the end at 10, so it was the decay that stopped it and not the end
    // of the path.
    EXPECT_LT(rest, 10);
}

TEST_F(BoundedPlatformTest, InAnAreaAStepThatWouldLeaveItIsTurnedOntoTheEdge) {
    build(squareArea, R"("preserveVelocity": 1)");
    // The scene's x = 3 lies outside the square, so the body is first put inside, 1 unit from the
    // right edge.
    find("Ride").component<engine::Body>()->setPosition({11, 0});
    steps(1);
    platform->setVelocity({5, 0});
    for (int i = 0; i < 30; ++i) {
        steps(1);
        // Checked after every step, since a short overshoot that is corrected later would not show
        // at the end.
        ASSERT_LE(platform->position().x, 12 + 1e-3f) << "step " << i;
    }
    // It must reach the edge too, so a platform that simply stopped moving would not pass.
    EXPECT_GT(platform->position().x, 11.9f);
}

TEST_F(MovementBoundsTest, ABoundedPlatformWithoutABodyStepsInAnAreaAndCoastsOnAPath) {
    for (const char* bound : {squareArea, straightPath}) {
        // This object has no Body, so the component has to work on the transform alone. Its x of
        // 11 is inside the square but beyond the end of the path.
        load(std::string(bound) + R"(, {"name": "Bare", "position": [11, 0], "components": {
            "BoundedPlatform": {"bounds": "/)" +
             (bound == squareArea ? "Area" : "Path") + "\"}}}");
        steps(3);
        // Any finite place will do. The test is there to show that both kinds of bound can be
        // stepped without a body and yield a real number.
        EXPECT_TRUE(std::isfinite(find("Bare").transform().position().x));
        unloadAll();
    }
}

TEST_F(BoundedPlatformTest, ASplineAnimationDrivesTheBoundsPointAfterEveryStep) {
    build(std::string(straightPath) + R"(, {"name": "Animation", "components": {"SplineAnimation": {
        "splineMovementBounds": "/Path", "boundedPlatform": "/Ride"}}})",
          R"("preserveVelocity": 1)");
    auto& animation = *find("Animation").component<zubo::SplineAnimation>();
    // Set by loading the scene, before any step has run, so the platform does not move by itself
    // first.
    EXPECT_TRUE(platform->animationOverride);
    // The progress is a share of the path, so 0.5 of 10 gives the offset 5.
    animation.progress = 0.5f;
    steps(1);
    EXPECT_NEAR(offset(), 5, 1e-4f);
    EXPECT_NEAR(animation._moveToPosition.x, 5, 1e-4f);
    animation.setEnabled(false);
    EXPECT_FALSE(platform->animationOverride);
    animation.progress = 0.8f;
    steps(1);
    // A progress of 0.8 would have moved the offset to 8. Staying at 5 also shows that the
    // platform, now free again, adds no coasting of its own.
    EXPECT_NEAR(offset(), 5, 1e-4f) << "no longer driven";
}

} // namespace
} // namespace level_test
