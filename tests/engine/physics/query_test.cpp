/*
 * Checks raycasts, circle casts and overlap tests against a fixed layout of two boxes. The trigger
 * and the wall differ in layer, height and depth, so each filter can pick out one and leave the
 * other. Most expected distances come straight from the boxes' edges, so moving or resizing either
 * box changes the numbers throughout. Apart from the few boxes added by one test, nothing moves,
 * and no physics step is run: queries have to see objects as they were last placed.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

class QueryTest : public PhysicsTest {
protected:
    // Along the x axis: a trigger at 3 on layer 4 (and 3 units deep), a wall at 5 on layer 2.
    Object& sensor = box("Sensor", {3, 0}, {1, 1}, std::nullopt, true);
    // The wall covers x from 4.5 to 5.5 and y from -2 to 2, while the sensor covers x from 2.5 to
    // 3.5 and y from -0.5 to 0.5.
    Object& wall = box("Wall", {5, 0}, {1, 4}, BodyKind::Static);
    QueryTest() {
        sensor.setLayer(4);
        sensor.transform().setPosition({3, 0, 3});
        wall.setLayer(2);
    }
};

TEST_F(QueryTest, RaysSeeTriggersObeyMasksAndDepthAndStartInside) {
    struct Case {
        const char* what;
        glm::vec2 origin, direction;
        LayerMask mask;
        float minDepth, maxDepth;
        const char* hit; // nullptr for none
        float distance;
    };
    // The second case has a direction of length 2 but still expects 4.5, so distances are in world
    // units whatever the direction's length. A ray that starts inside a collider reports it at
    // distance 0.
    const Case cases[] = {
        {"nearest is the trigger", {0, 0}, {1, 0}, {}, -INFINITY, INFINITY, "Sensor", 2.5f},
        {"masked to the wall", {0, 0}, {2, 0}, LayerMask::of({2}), -INFINITY, INFINITY, "Wall", 4.5f},
        {"trigger out of depth", {0, 0}, {1, 0}, {}, -1, 1, "Wall", 4.5f},
        {"starting inside", {5, 1}, {-1, 0}, {}, -INFINITY, INFINITY, "Wall", 0},
        {"no direction is a point test", {5, 1}, {0, 0}, {}, -INFINITY, INFINITY, "Wall", 0},
        {"no direction, nothing there", {0, 0}, {0, 0}, {}, -INFINITY, INFINITY, nullptr, 0},
        {"too short", {0, 0}, {1, 0}, LayerMask::of({2}), -INFINITY, INFINITY, nullptr, 0},
        {"masked out entirely", {0, 0}, {1, 0}, LayerMask::of({7}), -INFINITY, INFINITY, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wall's near face is at 4.5, so a reach of 4 stops just short of it.
        float reach = std::string(c.what) == "too short" ? 4 : 10;
        RaycastHit hit = physics().raycast(c.origin, c.direction, reach, c.mask, c.minDepth, c.maxDepth);
        if (!c.hit) {
            EXPECT_FALSE(hit);
            // A miss has no collider to look at, so the checks below must be skipped.
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->object().name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
    }
    RaycastHit wallHit = physics().raycast({0, 0}, {1, 0}, 10, LayerMask::of({2}));
    EXPECT_NEAR(wallHit.point.x, 4.5f, 1e-3);
    EXPECT_NEAR(wallHit.normal.x, -1, 1e-4);
}

TEST_F(QueryTest, RaysFindCollidersStraightAfterActivationAndTeleports) {
    Object& late = box("Late", {-3, 0}, {1, 1}, std::nullopt);
    EXPECT_EQ(physics().raycast({0, 0}, {-1, 0}, 10).collider, &colliderOf(late)) << "no step in between";
    late.setActive(false);
    EXPECT_FALSE(physics().raycast({0, 0}, {-1, 0}, 10));
    late.setActive(true);
    EXPECT_TRUE(physics().raycast({0, 0}, {-1, 0}, 10));

    Object& crate = box("Crate", {0, 8}, {1, 1}, BodyKind::Dynamic);
    // At its first place, y = 8, the crate was above the downward ray; only the new position puts
    // it in the way.
    bodyOf(crate).setPosition({0, -3});
    EXPECT_EQ(physics().raycast({0, 0}, {0, -1}, 10).collider, &colliderOf(crate));
}

TEST_F(QueryTest, ManyHitsComeNearestFirst) {
    RaycastHit slots[4];
    size_t n = physics().raycastAll({0, 0}, {1, 0}, 10, slots);
    ASSERT_EQ(n, 2u);
    EXPECT_EQ(slots[0].collider, &colliderOf(sensor));
    EXPECT_EQ(slots[1].collider, &colliderOf(wall));
    RaycastHit one[1];
    // Two colliders lie on the ray, but the result is limited by the room in the span.
    EXPECT_EQ(physics().raycastAll({0, 0}, {1, 0}, 10, one), 1u);

    // The circle's underside travels at y = 1.5, above the sensor's top at 0.5. It touches the
    // wall's face at 4.5 when its centre is one radius short of it, at 4.
    auto swept = physics().circleCastAll({0, 2}, 0.5f, {1, 0}, 10);
    ASSERT_EQ(swept.size(), 1u) << "only the tall wall reaches up to y = 2";
    EXPECT_NEAR(swept[0].distance, 4, 0.03f);
    EXPECT_NEAR(swept[0].normal.x, -1, 1e-3);
    // The centre starts on the sensor's top edge. The sweep ends at x = 4.2, short of the wall.
    auto around = physics().circleCastAll({3, 0.5f}, 0.2f, {1, 0}, 1);
    ASSERT_FALSE(around.empty());
    EXPECT_EQ(around[0].collider, &colliderOf(sensor));
    EXPECT_EQ(around[0].distance, 0) << "a cast that starts overlapping";
}

TEST_F(QueryTest, OverlapsOfPointsCirclesAndAreas) {
    EXPECT_EQ(physics().overlapPoint({3, 0}), &colliderOf(sensor));
    EXPECT_EQ(physics().overlapPoint({3, 0}, LayerMask::of({2})), nullptr);
    // The sensor's depth is 3, inside the range from 2 to 4 and outside the one from -1 to 1
    // below.
    EXPECT_EQ(physics().overlapPoint({3, 0}, {}, 2, 4), &colliderOf(sensor));
    EXPECT_EQ(physics().overlapPoint({3, 0}, {}, -1, 1), nullptr);
    // This circle spans 3.4 to 4.2 along the axis, so it reaches the sensor but not the wall at
    // 4.5.
    EXPECT_EQ(physics().overlapCircle({3.8f, 0}, 0.4f), &colliderOf(sensor));
    // A radius of 0.6 spans 3.4 to 4.6 and touches both boxes; with 0.4 the span is 3.6 to 4.4,
    // which fits in the gap between them.
    EXPECT_EQ(physics().overlapCircleAll({4, 0}, 0.6f).size(), 2u);
    EXPECT_EQ(physics().overlapCircleAll({4, 0}, 0.4f).size(), 0u);
    EXPECT_EQ(physics().overlapArea({2, -1}, {6, 1}).size(), 2u);
    EXPECT_EQ(physics().overlapArea({2, -1}, {6, 1}, LayerMask::of({2})),
              std::vector<Collider*>{&colliderOf(wall)});
    EXPECT_EQ(physics().overlapPointAll({5, 0}).size(), 1u);
}

} // namespace
} // namespace physics_test
