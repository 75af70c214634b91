/*
 * Checks a lift with a rider, a mover bound to the camera's view and a walking character, all in
 * the world of the touch tests. A test calls level with its objects and, where it matters, the
 * hero's start, and then runs time or single frames. Positions are compared between frames, so
 * errors that appear only during a movement are caught too.
 */
#include "level/touch/touch_fixture.h"

#include "engine/animation/animator.h"
#include "engine/content/resources.h"
#include "level/movers/move_platform_to_position.h"
#include "level/movers/move_to_viewport_position.h"
#include "level/movers/moving_npc.h"
#include "level/platforms/core_platform.h"

#include <glm/geometric.hpp>

namespace touch_test {
namespace {

/// The movers that need the camera, the hero or an animator: the same world as the touch objects.
class ViewAndNpcMoversTest : public TouchObjectsTest {};

TEST_F(ViewAndNpcMoversTest, ZuboRidesALiftToItsTargetWithoutSliding) {
    // The lift's top is at 0.25 + 0.25 = 0.5, and Zubo starts a hair above it. With moveOnAwake
    // off, the lift waits until he has settled and is listed as its rider.
    level(R"({"name": "Top", "position": [-4, 3]},
        {"name": "Lift", "layer": "Platforms", "position": [-4, 0.25], "components": {
            "Body": {"kind": "Kinematic", "interpolation": "Interpolate"}, "BoxCollider": {"size": [2, 0.5]},
            "CorePlatform": {}, "MovePlatformToPosition": {"target": "/Top", "platform": ".", "speed": 1.5,
                                                           "moveOnAwake": false}}})",
          {-4, 0.501f});
    run(0.5f);
    auto& lift = get<CorePlatform>("Lift");
    ASSERT_TRUE(lift.occupied());
    get<MovePlatformToPosition>("Lift").StartMoving();
    float start = zubo->position().x;
    // Checked on each frame of the ride: he may not drift sideways, and his feet have to stay on
    // the top, 0.25 above the lift's centre. A check at the end alone would miss a slip that evens
    // out.
    for (int i = 0; i < 150; ++i) {
        frame();
        ASSERT_NEAR(zubo->position().x, start, 0.02f) << "frame " << i;
        ASSERT_NEAR(zubo->position().y - (lift.position().y + 0.25f), 0, 0.06f) << "frame " << i;
    }
    EXPECT_NEAR(lift.position().y, 3, 0.011f);
    EXPECT_FALSE(get<MovePlatformToPosition>("Lift").moving);
}

TEST_F(ViewAndNpcMoversTest, AViewportMoverEndsAtItsPointOfTheView) {
    level(R"({"name": "Balloon", "position": [0, 0, 0], "components": {
        "MoveToViewportPosition": {"duration": 0.5, "position": [1, 1]}}})");
    auto& m = get<MoveToViewportPosition>("Balloon");
    int done = 0;
    m.onComplete().add([&] { ++done; });
    m.Play();
    run(0.25f);
    // The corner is the upper right of the view, 10 units in front of the camera.
    glm::vec3 corner = controller->camera().viewportToWorld({1, 1, 10});
    glm::vec3 at = find("Balloon").transform().position();
    // The balloon starts at the origin, so its position is also the way covered, and the ratio of
    // the lengths is the share of the trip. The cross product divided by the corner's length is
    // its distance from the straight line.
    EXPECT_NEAR(glm::length(at) / glm::length(corner), 0.5f, 0.06f) << "half way, on the straight line";
    EXPECT_NEAR(glm::length(glm::cross(at, corner)) / glm::length(corner), 0, 0.01f);
    EXPECT_EQ(done, 0);
    run(0.5f);
    EXPECT_NEAR(glm::distance(find("Balloon").transform().position(), corner), 0, 0.01f);
    EXPECT_EQ(done, 1);
}

TEST_F(ViewAndNpcMoversTest, AWalkingCharacterPlaysAWalkWhileMovingFacingItsWayAndIdlesFacingZubo) {
    // Its states are named like its clips.
    auto controllerAsset = std::make_shared<AnimatorController>();
    auto* idle = world->resources().load<AnimationClip>("Level/Animation/Clips/PlantSway");
    auto* walk = world->resources().load<AnimationClip>("Level/Animation/Clips/PlantShake");
    ASSERT_TRUE(idle && walk);
    // The character picks clips, but the animator reports states. Equal names let the checks on
    // currentState tell which clip was chosen.
    controllerAsset->states = {{"PlantSway", idle}, {"PlantShake", walk}};
    controllerAsset->defaultState = "PlantSway";
    level(
        R"({"name": "Crab", "position": [3, 0], "scale": [2, 2], "components": {"Animator": {}, "AnimationActions": {},
        "MovingNPC": {"animator": ".", "idle": ["Level/Animation/Clips/PlantSway"],
                      "move": ["Level/Animation/Clips/PlantShake"]}},
        "children": [{"name": "art"}]})");
    auto& animator = get<Animator>("Crab");
    // The animator gets a plain pointer, so the shared pointer has to stay in scope while frames
    // run.
    animator.controller = controllerAsset.get();
    Transform& crab = find("Crab").transform();
    frames(3);
    auto& npc = get<MovingNPC>("Crab");
    EXPECT_EQ(npc.state(), MovingNPC::STATE::IDLE);
    EXPECT_EQ(crab.localScale().x, 2) << "Zubo is to its left, and its art faces -x";
    // Nobody tells the character that it walks: it has to notice the change of its own position
    // from frame to frame.
    for (int i = 0; i < 5; ++i) {
        crab.translate({0.05f, 0, 0});
        frame();
    }
    EXPECT_EQ(npc.state(), MovingNPC::STATE::MOVE);
    // Facing is the sign of the x scale; its size of 2 has to survive the flip.
    EXPECT_EQ(crab.localScale().x, -2) << "walking right";
    EXPECT_EQ(animator.currentState(), "PlantShake");
    // A single frame without movement is enough to return to idle and turn back to Zubo.
    frame();
    EXPECT_EQ(npc.state(), MovingNPC::STATE::IDLE);
    EXPECT_EQ(crab.localScale().x, 2);
    EXPECT_EQ(animator.currentState(), "PlantSway");
}

} // namespace
} // namespace touch_test
