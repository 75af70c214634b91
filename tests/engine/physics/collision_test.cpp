/*
 * Checks what a collision reports to each side and how pairs or layers of colliders can be made to
 * ignore each other. A crate falls on a ground that has no body; logs on the objects collect the
 * events, which the tests read with take(). A log hears only what happens after it is added, so it
 * matters whether it goes on before or after the crate has landed.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

/// Switches a pair's ignoring off and on again in every step, as the hero does around his ground probe.
class IgnoreToggler : public Component {
public:
    // Both pointers must be set before the next physics step, because step() dereferences them
    // unchecked.
    Collider* a = nullptr;
    Collider* b = nullptr;
    void step() override {
        physics().ignoreCollision(*a, *b, true);
        physics().ignoreCollision(*a, *b, false);
    }
};
ENGINE_TYPE(IgnoreToggler, engine::Component) {}

class CollisionTest : public PhysicsTest {
protected:
    // The base class constructor has already installed physics when these members are built, so
    // box() can be used here.
    Object& ground = box("Ground", {0, 0}, {20, 1}, std::nullopt);
    Object& crate = box("Crate", {0, 2}, {1, 1}, BodyKind::Dynamic);
    CollisionTest() { bodyOf(crate).setGravityScale(1); }
    float crateHeight() { return bodyOf(crate).position().y; }
};

TEST_F(CollisionTest, RecordsTheOtherSideItsNormalPointsAndVelocity) {
    ContactLog& felt = logOn(crate);
    ContactLog& bore = logOn(ground);
    step(60);
    // This empties the event names only; the recorded collisions stay and are examined below.
    auto events = felt.take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "hit Ground");
    EXPECT_EQ(std::count(events.begin(), events.end(), "hit Ground"), 1);
    EXPECT_EQ(events.back(), "touch Ground");
    EXPECT_EQ(bore.take().front(), "hit Crate");

    const Collision& hit = felt.collisions.front();
    EXPECT_EQ(hit.collider, &colliderOf(ground));
    EXPECT_EQ(hit.otherCollider, &colliderOf(crate));
    EXPECT_EQ(hit.body, nullptr);
    // The velocity is the other side's relative to the crate, so a falling crate sees a positive
    // y. The drop is 1 unit, from an underside at 1.5 to a top at 0.5.
    EXPECT_GT(hit.relativeVelocity.y, 4.0f) << "the ground comes up at the falling crate";
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4) << "from the ground toward the crate";
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.05f);
    EXPECT_EQ(bore.collisions.front().body, crate.component<Body>());
    EXPECT_NEAR(bore.collisions.front().contacts[0].normal.y, -1, 1e-4);
}

TEST_F(CollisionTest, IgnoringSwitchedOffAndOnInEachStepKeepsTheContact) {
    step(60);
    float resting = crateHeight();
    ContactLog& felt = logOn(crate);
    auto& toggler = crate.add<IgnoreToggler>();
    toggler.a = &colliderOf(crate);
    toggler.b = &colliderOf(ground);
    step(30);
    EXPECT_NEAR(crateHeight(), resting, 1e-4);
    auto events = felt.take();
    // Thirty steps must give thirty touches; a step that ended or restarted the contact would
    // leave the count short.
    EXPECT_EQ(std::count(events.begin(), events.end(), "touch Ground"), 30) << "no enter, no exit, no gap";

    // The toggler has to go first, or its next step would switch the ignoring off again.
    destroyImmediate(&toggler);
    physics().ignoreCollision(colliderOf(crate), colliderOf(ground));
    step(10);
    EXPECT_LT(crateHeight(), resting - 0.1f) << "ignoring takes hold of a contact that exists";
    EXPECT_EQ(felt.take().front(), "part Ground");
}

TEST_F(CollisionTest, IgnoringSurvivesDeactivationAndLayersCanBeKeptApart) {
    physics().ignoreCollision(colliderOf(crate), colliderOf(ground));
    crate.setActive(false);
    crate.setActive(true);
    // The pair is asked for in the opposite order from the one it was set in, as the layers are
    // further down.
    EXPECT_TRUE(physics().ignoringCollision(colliderOf(ground), colliderOf(crate)));
    step(60);
    EXPECT_LT(crateHeight(), 0);

    Object& floor = box("Floor", {0, -10}, {20, 1}, std::nullopt);
    floor.setLayer(3);
    crate.setLayer(5);
    physics().setLayerCollision(3, 5, false);
    step(60);
    EXPECT_LT(crateHeight(), -10);
    EXPECT_FALSE(physics().layersCollide(5, 3));
}

} // namespace
} // namespace physics_test
