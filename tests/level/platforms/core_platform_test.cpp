/*
 * Checks how a CorePlatform moves, carries its riders and teleports. Movers drive it by setting
 * its position before a step; physics then moves the body, and the platform samples its positions
 * into a short history. Riders are listed through CharacterEnter and CharacterExit, and
 * MoveCharacter gives the carry for one of them. Some tests let the hero land by himself, others
 * call these methods directly to get exact numbers.
 */
#include "hero/hero_fixture.h"
#include "level/platforms/core_platform.h"

namespace hero_test {
namespace {

using zubo::CorePlatform;

/// Drives a platform at a constant velocity through its position setter, as movers do.
class PlatformPusher : public Component {
public:
    Ref<CorePlatform> platform;
    glm::vec2 velocity{0};
    // The setter is called in each step, also at velocity 0, so the platform counts as driven even
    // while it rests.
    void step() override { platform->setPosition(platform->position() + velocity * Time::fixedStep); }
};

ENGINE_TYPE(PlatformPusher, Component) {}

class CorePlatformTest : public HeroFixture {
protected:
    /// One frame of exactly one fixed step.
    void step() { world.frame(Time::fixedStep); }
    // The object is off while its body is set up, so the platform wakes with a kinematic,
    // interpolated body. The teleport test relies on that mode being the one to restore.
    CorePlatform& platform(glm::vec2 centre, glm::vec2 size = {6, 1}) {
        Object& o = box(centre, size);
        o.setActive(false);
        auto& body = o.add<Body>();
        body.setKind(BodyKind::Kinematic);
        body.setInterpolation(Interpolation::Interpolate);
        auto& p = o.add<CorePlatform>();
        o.setActive(true);
        return p;
    }
};

TEST_F(CorePlatformTest, CarriesTheHeroStandingOnIt) {
    CorePlatform& ride = platform({0, -0.5f});
    auto& pusher = world.create("Pusher").add<PlatformPusher>();
    pusher.platform = &ride;
    ZBOCharacterController& hero = spawnHero({0, 0.001f});
    // The hero has to land and be listed before the platform starts, or the carry would be
    // measured from a fall.
    run(0.5f);
    ASSERT_TRUE(ride.occupied());
    float start = hero.position().x;
    pusher.velocity = {1, 0};
    run(1);
    EXPECT_NEAR(ride.position().x, 1, 0.05f);
    EXPECT_NEAR(hero.position().x - start, 1, 0.1f);
    EXPECT_NEAR(feetGap(hero), 0, 0.05f);
}

TEST_F(CorePlatformTest, UndrivenStepsStopItAndTheHistoryLagsTwoSteps) {
    CorePlatform& ride = platform({0, -3});
    for (int i = 0; i < 3; ++i) {
        ride.setPosition(ride.position() + glm::vec2(0.1f, 0));
        step();
    }
    EXPECT_NEAR(ride.position().x, 0.3f, 1e-4f);
    // Sampled at the start of each step, before physics moved it on.
    EXPECT_NEAR(ride._positionBuffer[0].x - ride.lastPosition().x, 0.2f, 1e-4f);
    step(); // nobody drives it: it stops at the end of this step
    step();
    EXPECT_NEAR(ride.position().x, 0.3f, 1e-4f);

    ride.preserveVelocity = 1;
    ride.setVelocity({1, 2});
    // From 0.3 to 1.3 is 1 unit in one step. The next step is undriven, but with preserveVelocity
    // at 1 the full velocity stays and adds another unit: 2.3.
    ride.setPositionX(1.3f); // keeps the vertical velocity
    EXPECT_FLOAT_EQ(ride.velocity().y, 2);
    step();
    step(); // coasts
    EXPECT_NEAR(ride.position().x, 2.3f, 1e-3f);
}

TEST_F(CorePlatformTest, RidersAreListedOnceAndCarriedByTheTurn) {
    CorePlatform& ride = platform({0, -5});
    ZBOCharacterController& hero = spawnHero({1, -5});
    // Drops a rider who may have been listed on spawning, so the counts start from nothing. The
    // exit that follows is for a hero who isn't listed and must stay silent.
    ride.characters.clear();
    int entered = 0, exited = 0;
    ride.onCharacterEnter.add([&](ZBOCharacterController*) { ++entered; });
    ride.onCharacterExit.add([&](ZBOCharacterController*) { ++exited; });
    ride.CharacterExit(&hero);
    ride.CharacterEnter(&hero);
    ride.CharacterEnter(&hero);
    EXPECT_EQ(ride.characters.size(), 1u);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(exited, 0);

    // One unit right of a body at rest turning at 90 degrees a second.
    ride.masterRigidBody()->setVelocity({0, 0});
    ride.masterRigidBody()->setAngularVelocity(90);
    hero.transform().setPosition({1, -5, 0});
    float angle = 0;
    // The carry is the way to the point he would reach after a full second of turning, not the
    // tangent. A quarter turn takes the offset (1, 0) to (0, 1), a difference of (-1, 1).
    glm::vec2 carry = ride.MoveCharacter(&hero, angle);
    EXPECT_NEAR(carry.x, -1, 1e-4f);
    EXPECT_NEAR(carry.y, 1, 1e-4f);
    EXPECT_FLOAT_EQ(angle, 90);
    ride.simulate = true;
    carry = ride.MoveCharacter(&hero, angle);
    EXPECT_NEAR(carry.x, -1, 1e-4f);
    EXPECT_NEAR(carry.y, 1, 1e-4f);
    // The carry is the same in this mode, but no turn is passed on. The variable still held 90, so
    // the 0 shows that it is written.
    EXPECT_FLOAT_EQ(angle, 0);
}

TEST_F(CorePlatformTest, TeleportMovesRidersRefillsTheHistoryAndRestoresInterpolationOnce) {
    CorePlatform& ride = platform({0, -0.5f});
    ZBOCharacterController& hero = spawnHero({0, 0.001f});
    run(0.5f);
    ASSERT_TRUE(ride.occupied());
    glm::vec2 before = hero.position();
    // In this mode an old sample left in the history would turn the 10 unit jump into a huge carry
    // in the next step.
    ride.simulate = true;
    ride.Teleport({10, -0.5f});
    EXPECT_NEAR(hero.position().x - before.x, 10, 1e-3f);
    float angle = 0;
    EXPECT_NEAR(glm::length(ride.MoveCharacter(&hero, angle)), 0, 1e-3f) << "the jump is no carry";

    Body& body = *ride.masterRigidBody();
    EXPECT_EQ(body.interpolation(), Interpolation::None);
    frame();
    // Interpolation is already off here, so the second jump must not remember None as the mode to
    // restore. It also starts the wait again: three frames after the first jump it is still off,
    // and two more bring it back.
    ride.Teleport({12, -0.5f}); // within the three frame ends
    frames(2);
    EXPECT_EQ(body.interpolation(), Interpolation::None);
    frames(2);
    EXPECT_EQ(body.interpolation(), Interpolation::Interpolate);

    ride.Teleport({14, -0.5f});
    // A platform switched off during the wait gets no more frame ends, so it has to restore the
    // mode right away.
    ride.object().setActive(false);
    EXPECT_EQ(body.interpolation(), Interpolation::Interpolate);
}

} // namespace
} // namespace hero_test
