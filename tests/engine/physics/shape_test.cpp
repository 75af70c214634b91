/*
 * Checks that colliders take the shape they are given: concave outlines, holes, parent transforms,
 * shapes read from scene text, and shapes too degenerate to use. Most tests place a shape and then
 * probe it with point overlaps or rays, sometimes comparing the collider's own answer with that of
 * the physics world. The degenerate cases rely on the fixture collecting error messages, which a
 * test must clear once it has checked them, because those left at the end count as failures.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

using Paths = std::vector<std::vector<glm::vec2>>;

// The inner path makes a hole although it runs in the same direction as the outer one, so it is
// the nesting that decides and not the winding.
const Paths squareWithHole{{{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
// A U: the notch between its arms is outside.
const Paths letterU{{{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1}, {-1, -1}, {-1, 2}, {-2, 2}}};

class ShapeTest : public PhysicsTest {
protected:
    Object& polygon(const Paths& paths, glm::vec2 at = {0, 0}) {
        Object& o = world.create("Rock");
        o.transform().setPosition2D(at);
        o.add<PolygonCollider>().setPaths(paths);
        return o;
    }
};

TEST_F(ShapeTest, ConcavePolygonsWithHolesContainWhatTheyOutline) {
    struct Case {
        const char* what;
        // A reference is enough here, since the outlines are constants that outlive the cases.
        const Paths& paths;
        glm::vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {"ring", squareWithHole, {1.5f, 0}, true},  {"hole", squareWithHole, {0, 0}, false},
        {"outside", squareWithHole, {3, 0}, false}, {"arm of the U", letterU, {-1.5f, 1.5f}, true},
        {"notch of the U", letterU, {0, 1}, false}, {"base of the U", letterU, {0, -1.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Placing the shape away from the origin shows up a test that mixes local and world
        // points.
        Object& o = polygon(c.paths, {10, 0});
        glm::vec2 p = c.point + glm::vec2(10, 0);
        EXPECT_EQ(colliderOf(o).overlapPoint(p), c.inside);
        // The collider's own test and the physics world's query are asked separately and must
        // agree at each point.
        EXPECT_EQ(physics().overlapPoint(p) != nullptr, c.inside) << "the triangulated shape agrees";
        o.setActive(false);
        EXPECT_EQ(colliderOf(o).overlapPoint(p), c.inside) << "and so does an inactive collider";
        // The next case uses the same place, and a leftover shape could answer for its hole or
        // notch.
        destroyImmediate(&o);
    }
}

TEST_F(ShapeTest, ARayFromTheHoleMeetsTheInnerEdgeAndABallRestsInIt) {
    Object& ring = polygon(squareWithHole);
    // From the centre, the inner edge at x = 1 has to be met before the outer one at 2, with its
    // normal facing back into the hole.
    RaycastHit hit = physics().raycast({0, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 1, 1e-3);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3);

    Object& ball = world.create("Ball");
    ball.transform().setPosition2D({0, 0.5f});
    ball.add<Body>();
    // With a radius of 0.3 the ball's top starts at 0.8, below the hole's ceiling at 1, so it
    // begins clear of the ring.
    ball.add<CircleCollider>().setRadius(0.3f);
    step(100);
    EXPECT_NEAR(bodyOf(ball).position().y, -1 + 0.3f, 0.03f) << "it falls onto the hole's floor, not through";
    // The bounds follow the outer path; the hole does not change them.
    EXPECT_EQ(colliderOf(ring).bounds().min, glm::vec2(-2, -2));
}

TEST_F(ShapeTest, DegenerateShapesAreLoggedAndCollideWithNothing) {
    struct Case {
        const char* what;
        std::function<void(Object&)> make;
    };
    // One of the polygons below uses this to check that a coordinate which is not a number is
    // refused too.
    const float nan = std::nanf("");
    std::vector<Case> cases{
        {"polygon on a line",
         [](Object& o) {
             o.add<PolygonCollider>().setPoints({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
         }},
        {"polygon of two points",
         [](Object& o) {
             o.add<PolygonCollider>().setPoints({{0, 0}, {1, 1}});
         }},
        {"polygon of one point repeated",
         [](Object& o) {
             o.add<PolygonCollider>().setPoints({{1, 1}, {1, 1}, {1.001f, 1}});
         }},
        {"polygon with no number",
         [=](Object& o) {
             o.add<PolygonCollider>().setPoints({{0, 0}, {1, 0}, {nan, 1}});
         }},
        {"flat box",
         [](Object& o) {
             o.add<BoxCollider>().setSize({2, 0});
         }},
        {"circle of no radius", [](Object& o) { o.add<CircleCollider>().setRadius(0); }},
        // Their mass and inertia would overflow, and Box2D asserts on them.
        {"box beyond all levels",
         [](Object& o) {
             o.add<BoxCollider>().setSize({1e20f, 1});
         }},
        {"polygon beyond all levels",
         [](Object& o) {
             o.add<PolygonCollider>().setPoints({{0, 0}, {1e20f, 0}, {1e20f, 1e20f}});
         }},
        {"circle beyond all levels", [](Object& o) { o.add<CircleCollider>().setRadius(1e20f); }},
        {"edge of one point",
         [](Object& o) {
             o.add<EdgeCollider>().setPoints({{0, 0}});
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Object& o = world.create("Broken");
        o.add<Body>().setGravityScale(1);
        c.make(o);
        step(3);
        // Three steps have run, yet only one message is expected: a bad shape is reported once,
        // not again in each step.
        ASSERT_EQ(errors.size(), 1u);
        // The message has to name the object, so that whoever reads the log can find the faulty
        // one.
        EXPECT_NE(errors[0].find("Broken"), std::string::npos) << errors[0];
        // The next case counts from zero, and an error still here at TearDown would fail the test.
        errors.clear();
        // The area covers the object's position at the origin, so a shape built in spite of the
        // error would be found here.
        EXPECT_EQ(physics().overlapArea({-5, -5}, {5, 5}), std::vector<Collider*>{});
        destroyImmediate(&o);
    }

    // A sound shape squashed flat by its transform is quietly left out until it grows back.
    Object& squashed = box("Squashed", {0, 0}, {1, 1}, std::nullopt);
    // A width of 1 times a scale of 0 leaves nothing to collide with. No error may be logged for
    // it, since TearDown would report one.
    squashed.transform().setLocalScale({0, 1, 1});
    step();
    EXPECT_EQ(physics().overlapPoint({0, 0}), nullptr);
    squashed.transform().setLocalScale({1, 1, 1});
    step();
    EXPECT_EQ(physics().overlapPoint({0, 0}), &colliderOf(squashed));
}

TEST_F(ShapeTest, CollidersFollowTheirTransformsAndParents) {
    struct Case {
        const char* what;
        float parentAngle;
        glm::vec3 parentScale;
        // Where the offset (1, 0) ends up under the parent: a turn of 90 degrees takes it to (0,
        // 1), a scale of -1 to (-1, 0), and a scale of 2 to (2, 0).
        glm::vec2 expectedCentre;
    };
    const Case cases[] = {
        {"plain", 0, {1, 1, 1}, {1, 0}},
        {"turned parent", 90, {1, 1, 1}, {0, 1}},
        {"mirrored parent", 0, {-1, 1, 1}, {-1, 0}},
        {"scaled parent", 0, {2, 2, 1}, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& parent = world.create("Parent");
        Object& child = world.create("Child", parent);
        auto& collider = child.add<BoxCollider>();
        collider.offset = {1, 0};
        collider.setSize({0.5f, 0.5f});
        // The parent changes only after the child's collider has been set up, so the collider has
        // to pick up changes made further up the tree.
        parent.transform().setAngle(c.parentAngle);
        parent.transform().setLocalScale(c.parentScale);
        step();
        EXPECT_EQ(physics().overlapPoint(c.expectedCentre), &collider);
        EXPECT_NEAR(collider.bounds().center().x, c.expectedCentre.x, 1e-4);
        EXPECT_NEAR(collider.bounds().center().y, c.expectedCentre.y, 1e-4);
        parent.transform().setPosition2D({0, 5});
        step();
        // Moving the parent adds to the result unchanged, whatever its own angle or scale: the
        // turned case goes from (0, 1) to (0, 6).
        EXPECT_EQ(physics().overlapPoint(c.expectedCentre + glm::vec2(0, 5)), &collider);
        destroyImmediate(&parent);
    }
}

TEST_F(ShapeTest, ContentSetsShapesAndBodiesByName) {
    // Components, fields and enum values are given by name in the text, and no step runs after
    // loading, so the checks below see the values as they were read.
    world.loadSceneFromText("t", R"({"objects": [
        {"name": "Lift", "position": [0, 2],
         "components": {"Body": {"kind": "Kinematic", "interpolation": "Interpolate", "mass": 3},
                        "BoxCollider": {"size": [4, 1], "offset": [1, 0], "isTrigger": true}}},
        {"name": "Hill", "components": {"PolygonCollider": {"points": [[-3, 0], [3, 0], [0, 2]]}}},
        {"name": "Rope", "position": [0, -5], "components": {"EdgeCollider": {"points": [[0, 0], [4, 0]]}}}
    ]})");
    Object& lift = *world.findObject("Lift");
    EXPECT_EQ(bodyOf(lift).kind(), BodyKind::Kinematic);
    EXPECT_EQ(bodyOf(lift).interpolation(), Interpolation::Interpolate);
    EXPECT_EQ(bodyOf(lift).mass(), 3);
    // The offset puts the centre at x = 1, and the width of 4 then reaches from -1 to 3. Without
    // the offset the box would end at 2 and miss this point.
    EXPECT_EQ(physics().overlapPoint({2.9f, 2}), &colliderOf(lift)) << "size and offset hold from the start";
    EXPECT_EQ(physics().overlapPoint({0, 1.5f})->object().name(), "Hill");
    // The rope lies at y = -5 from x = 0 to 4, so the ray from (2, -4) meets it after 1 unit.
    EXPECT_EQ(physics().raycast({2, -4}, {0, -1}, 5).collider->object().name(), "Rope");
}

} // namespace
} // namespace physics_test
