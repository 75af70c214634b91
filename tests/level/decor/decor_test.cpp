/*
 * Runs scenery effects frame by frame under the camera rig and compares transforms with values
 * worked out from their curves and clocks. Objects come from make() inactive, get their components
 * and settings, and are then switched on. Taps are made by projecting a world point to the screen
 * and clicking there. The last test hands the hero over to an animation that pulls him to a
 * target.
 */
#include "hero/camera/camera_fixture.h"

#include "engine/base/mathf.h"
#include "engine/host/host.h"
#include "level/animation/animation_reparent.h"
#include "level/decor/animated_cloud.h"
#include "level/decor/levitation.h"
#include "level/decor/shadow_caster.h"
#include "level/decor/swaying_animation.h"
#include "level/decor/wiggle_trigger.h"

#include <cmath>

namespace camera_test {
namespace {

// The scenery names its layer "Ground" while the shadow test builds its mask from this number, so
// the two must mean the same layer.
constexpr int groundLayer = 8, touchLayer = 16;

/// Scenery under the level camera rig, with flat ground along y = 0 from x = -10 to 10 and a steep ramp
/// beyond.
class DecorTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        world->module<Physics>().setGravity({0, -9.81f});
        world->loadSceneFromText("level", R"({"objects": [
            {"name": "Ground", "layer": "Ground", "position": [0, -0.5],
             "components": {"BoxCollider": {"size": [20, 1]}}},
            {"name": "Cliff", "layer": "Ground",
             "components": {"PolygonCollider": {"paths": [[[11, 0], [12, 0], [11, 6]]]}}}]})");
        spawnRig();
        frame();
    }
    // Adding a half rounds to the nearest frame, so 0.7 s is 42 frames even if the product lands
    // just under 42.
    void run(float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i)
            frame();
    }
    // Brings the angle into -180 to 180, so that 350 reads as -10 and can be compared with signed
    // swings.
    float angleOf(Object& o) { return std::remainder(o.transform().angle(), 360.0f); }
    glm::vec2 onScreen(glm::vec3 p) { return glm::vec2(controller->camera().worldToScreen(p)); }
    // The object is returned inactive so that its components can be configured before they run.
    // The caller must activate it, or nothing on it updates.
    Object& make(const char* name, glm::vec3 at = {0, 0, 0}, Object* parent = nullptr) {
        Object& o = parent ? world->create(name, *parent) : world->create(name);
        o.setActive(false);
        o.transform().setPosition(at);
        return o;
    }
};

TEST_F(DecorTest, LevitationRunsEachTargetAheadOfTheOneBefore) {
    Object& row = make("Lanterns");
    Object& a = make("A", {1, 2, 0}, &row);
    Object& b = make("B", {3, 2, 0}, &row);
    a.setActive(true);
    b.setActive(true);
    auto& l = row.add<zubo::Levitation>();
    l.targets = {&a, &b};
    l.speedOffset = 0.5f;
    // Linear curves make the expected height a plain triangle wave: at t = 0.25 the first target
    // is at 2.25, and the second, half a unit ahead, at 2.75.
    l.animationCurve = Curve::linear();
    l.localEndOffset = {0, 1, 0};
    l.localStartRotation = -10;
    l.localEndRotation = 10;
    l.rotationCurve = Curve::linear();
    l.rotationSpeedOffset = 0;
    row.setActive(true);
    for (int f = 0; f < 75; ++f) {
        frame();
        float t = l.elaspedMoveTime;
        EXPECT_NEAR(a.transform().position().y, 2 + mathf::pingPong(t, 1), 1e-4f);
        EXPECT_NEAR(b.transform().position().y, 2 + mathf::pingPong(t + 0.5f, 1), 1e-4f);
        EXPECT_EQ(b.transform().position().x, 3);
        EXPECT_NEAR(angleOf(a), -10 + 20 * mathf::pingPong(l.elaspedRotateTime, 1), 1e-3f);
    }

    Object& still = make("Still", {5, 1, 0});
    auto& same = still.add<zubo::Levitation>();
    same.targets = {&still};
    // Both ends lie 0.5 above the start at y = 1, so the object rests at 1.5.
    same.localStartOffset = same.localEndOffset = {0, 0.5f, 0};
    still.setActive(true);
    run(0.7f);
    EXPECT_NEAR(still.transform().position().y, 1.5f, 1e-5f) << "equal ends: no swing, whatever the curve";
}

TEST_F(DecorTest, CloudsCircleAndBreatheKeepingTheirDepthAndSwaysSwingBetweenTheirAngles) {
    Object& cloud = make("Cloud");
    Object& puff = make("Puff", {1, 2, 4}, &cloud);
    puff.transform().setLocalScale({1, 1, 3});
    puff.setActive(true);
    cloud.add<zubo::AnimatedCloud>().cloudParts.push_back({&puff});
    cloud.setActive(true);
    // Starting values are the wrong way round on purpose, so the first frame replaces both. If
    // nearest and farthest then agree at 0.05, the path is a circle around the starting point (1,
    // 2).
    float nearest = 1, farthest = 0;
    // Seven seconds cover more than one full turn of 2 pi, about 6.28 s.
    for (int f = 0; f < 60 * 7; ++f) {
        frame();
        glm::vec3 p = puff.transform().localPosition();
        float r = glm::length(glm::vec2(p) - glm::vec2(1, 2));
        nearest = std::min(nearest, r);
        farthest = std::max(farthest, r);
        EXPECT_EQ(p.z, 4);
        EXPECT_EQ(puff.transform().localScale().z, 3);
        EXPECT_LE(std::abs(puff.transform().localScale().x - 1), 0.05f + 1e-5f);
    }
    EXPECT_NEAR(nearest, 0.05f, 1e-4f);
    EXPECT_NEAR(farthest, 0.05f, 1e-4f);

    Object& reed = make("Reed");
    auto& sway = reed.add<zubo::SwayingAnimation>();
    sway.minAngle = -10;
    sway.maxAngle = 10;
    // Without a random offset the angle depends on world time alone, which lets the loop compare
    // it with 10 sin(t).
    sway.randomOffset = false;
    reed.setActive(true);
    float low = 0, high = 0, start = world->time().time;
    for (int f = 0; f < 60 * 7; ++f) {
        frame();
        float t = world->time().time;
        EXPECT_NEAR(angleOf(reed), 10 * std::sin(t), 1e-3f);
        // The extremes are taken from a single period, so both ends must be reached within one
        // swing.
        if (t - start < 2 * mathf::pi) {
            low = std::min(low, angleOf(reed));
            high = std::max(high, angleOf(reed));
        }
    }
    EXPECT_NEAR(low, -10, 0.05f);
    EXPECT_NEAR(high, 10, 0.05f);
}

TEST_F(DecorTest, AWobbleRestartsOnATapOfItsColliderOnlyAndAWiggleFollowsItsCurve) {
    Object& bell = make("Bell", {2, 1, 0});
    bell.setLayer(touchLayer);
    bell.add<BoxCollider>().setSize({0.6f, 0.6f});
    auto& wobble = bell.add<zubo::WobbleOnTapEffect>();
    // The curve peaks halfway, so with a duration of 0.5 s the full 20 degrees come 0.25 s after a
    // tap.
    wobble.easing = Curve({{0, 0}, {0.5f, 1}, {1, 0}});
    wobble.duration = 0.5f;
    wobble.angle = 20;
    bell.setActive(true);
    // The leaf has a collider on the same layer but no wobble, so the first tap hits something
    // other than the bell.
    Object& leaf = make("Leaf", {-2, 1, -1});
    leaf.setLayer(touchLayer);
    leaf.add<BoxCollider>().setSize({0.6f, 0.6f});
    leaf.setActive(true);
    frame();

    click(onScreen({-2, 1, 0}));
    run(0.25f);
    EXPECT_NEAR(angleOf(bell), 0, 1e-3f) << "a tap elsewhere";
    click(onScreen({2, 1, 0}));
    run(0.25f);
    EXPECT_NEAR(angleOf(bell), 20, 2);
    // This tap comes at the peak. One frame later the angle is near 0 again, which only a restart
    // explains, since carrying on would leave it close to 20.
    click(onScreen({2, 1, 0}));
    frame();
    EXPECT_LT(angleOf(bell), 4) << "restarted from its start";
    run(0.6f);
    EXPECT_NEAR(angleOf(bell), 0, 1e-3f) << "a curve back to 0 brings it back";

    Object& sign = make("Sign", {4, 1, 0});
    sign.transform().setAngle(10);
    auto& wiggle = sign.add<zubo::WiggleTrigger>();
    sign.setActive(true);
    wiggle.Wiggle();
    run(0.6f);
    // The sign starts at 10, so the default turn of 45 is added to the angle it had.
    EXPECT_NEAR(angleOf(sign), 55, 1e-3f) << "the default curve ends turned by the whole angle";
}

TEST_F(DecorTest, AShadowLiesBelowFadedByHeightStaysOnSteepGroundAndHidesOverNothing) {
    Object& shadowArt = make("ShadowArt");
    auto& blob = shadowArt.add<SpriteRenderer>();
    Object& crate = make("Crate", {0, 0.25f, 0});
    auto& caster = crate.add<zubo::ShadowCaster>();
    caster.platformMask = LayerMask::of({groundLayer});
    caster.shadowTemplate = &blob;
    crate.setActive(true);
    // The crate is 0.25 above the ground, whose top is at y = 0, and that height leaves 0.75 of
    // both size and opacity.
    frame();
    SpriteRenderer& shadow = *caster.shadow;
    EXPECT_TRUE(shadow.enabled());
    EXPECT_NEAR(shadow.transform().position().y, 0, 1e-3f);
    EXPECT_NEAR(shadow.transform().localScale().x, 0.75f, 1e-3f);
    EXPECT_NEAR(shadow.colour.a, 0.75f, 1e-3f);

    // Kept in local space: an unchanged value later means that the shadow moved along with the
    // crate instead of being placed anew.
    glm::vec3 placed = shadow.transform().localPosition();
    // The ramp falls from (11, 6) to (12, 0), so at x = 11.5 its surface is at y = 3, half a unit
    // below the crate.
    crate.transform().setPosition({11.5f, 3.5f, 0});
    frame();
    EXPECT_TRUE(shadow.enabled());
    EXPECT_NEAR(glm::distance(shadow.transform().localPosition(), placed), 0, 1e-4f)
        << "too steep: left where it was on the crate";

    // The ground ends at x = -10, so there is nothing below the crate here.
    crate.transform().setPosition({-14, 3, 0});
    frame();
    EXPECT_FALSE(shadow.enabled());
}

TEST_F(DecorTest, AnAnimationTakesZuboOutOfHisControlAndDrawsHimToItsTarget) {
    Object* made = world->instantiate("MainCharacter");
    ASSERT_TRUE(made);
    made->transform().setPosition({-1, 0.001f, 0});
    auto& zubo = *made->component<ZBOCharacterController>();
    // He starts just above the ground and gets time to land before his control is checked.
    run(0.3f);
    ASSERT_TRUE(zubo.inputControled());
    float x = zubo.transform().position().x;
    Object& hook = make("Hook");
    Object& claw = make("Claw", {2, 1.5f, 0}, &hook);
    claw.transform().setLocalScale({0.5f, 0.5f, 1});
    claw.setActive(true);
    auto& pull = hook.add<zubo::AnimationReparent>();
    pull.target = &claw;
    hook.setActive(true);
    // The call takes a collider, as a trigger would pass it, and has to find the character from
    // that.
    pull.ReparentCharacter(zubo.trigger.get());
    EXPECT_EQ(pull.character.get(), &zubo);
    EXPECT_FALSE(zubo.inputControled());
    EXPECT_FALSE(zubo.simulate);
    run(0.2f);
    EXPECT_NEAR(zubo.transform().position().x, x, 1e-3f) << "nothing moves him until the animation asks";
    // Taking control and pulling are separate steps: the hero stays put until this flag is set,
    // then moves to the claw and takes on its scale.
    pull.reparent = true;
    run(1.5f);
    EXPECT_NEAR(zubo.transform().position().x, 2, 0.01f);
    EXPECT_NEAR(zubo.transform().position().y, 1.5f, 0.01f);
    EXPECT_NEAR(zubo.transform().localScale().x, 0.5f, 0.01f);

    // Cleared first, so that a wrongly accepted rock would show up as a new character.
    pull.character = nullptr;
    Object& rock = make("Rock", {6, 0.3f, 0});
    rock.add<Body>().setKind(BodyKind::Kinematic);
    auto& rockShape = rock.add<BoxCollider>();
    rock.setActive(true);
    pull.ReparentCharacter(&rockShape);
    EXPECT_EQ(pull.character.get(), nullptr) << "not the hero";
}

} // namespace
} // namespace camera_test
