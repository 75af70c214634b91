/*
 * Taps, swipes over and waits on objects that react to touch: a ledge that breaks, a coconut that
 * falls and a tree that is chopped down. Handlers on their events count what happened, while
 * colliders, bodies and the hero's height show the effect in the world. Time matters throughout,
 * because a tap takes two frames and one that comes during a running animation is ignored. The
 * ground's surface is at y = 0, which the expected heights are measured from.
 */
#include "level/touch/touch_fixture.h"

#include "core/tween/tiny_tween.h"
#include "level/platforms/core_platform.h"
#include "level/touch/destructible_platform.h"
#include "level/touch/fall_on_tap_effect.h"
#include "level/touch/falling_tree.h"
#include "puzzles/hints/interaction_hint.h"

#include <glm/geometric.hpp>

namespace touch_test {
namespace {

class TappedObjectsTest : public TouchObjectsTest {};

TEST_F(TappedObjectsTest, ABrittlePlatformBreaksOnItsThirdTapFromAnyPointerAndDropsZubo) {
    for (Pointer kind : allPointers) {
        SCOPED_TRACE(name(kind));
        // The level gives no number of taps, so the component's own default of three is what is
        // tested.
        level(R"({"name": "Ledge", "layer": "Platforms", "position": [0, 1], "components": {
                "Body": {"kind": "Static"}, "BoxCollider": {"size": [2, 0.4]}, "CorePlatform": {},
                "DestructiblePlatform": {"platform": "."}}})",
              {0.5f, 1.201f});
        auto& ledge = get<DestructiblePlatform>("Ledge");
        std::vector<int> taps;
        int completed = 0;
        ledge.onTap.add([&](int n) { taps.push_back(n); });
        ledge.onComplete.add([&] { ++completed; });
        run(0.3f);
        ASSERT_NEAR(zubo->position().y, 1.2f, 0.05f) << "standing on the ledge";
        // The taps land at x = -0.5, a unit to the side of Zubo; the ledge reaches from -1 to 1
        // and carries both.
        for (int i = 0; i < 4; ++i) {
            tap(kind, {-0.5f, 1});
            frames(3);
        }
        EXPECT_EQ(taps, (std::vector<int>{1, 2, 3})) << "the fourth tap finds it broken";
        EXPECT_EQ(completed, 1);
        // The body starts as Static in the level, so this kind shows that breaking has changed it.
        EXPECT_EQ(find("Ledge").component<Body>()->kind(), BodyKind::Kinematic);
        run(1);
        EXPECT_NEAR(zubo->position().y, 0, 0.05f) << "he fell through to the ground";
        world->unloadSceneAsync(world->activeScene());
        destroy(&zubo->object());
        frames(2);
    }
}

TEST_F(TappedObjectsTest, ABrittlePlatformWithoutABodyIsReportedWhenItBreaks) {
    // One required tap makes the first call the breaking one, where the body is needed.
    level(R"({"name": "Ledge", "position": [0, 1], "components": {"CorePlatform": {},
            "DestructiblePlatform": {"platform": ".", "requiredTaps": 1}}})");
    EXPECT_THROW(get<DestructiblePlatform>("Ledge").Tap(), engine::MissingReference);
}

/// A coconut 4 units above the ground, on the tappable layer, that falls on a tap.
std::string coconut(float speed = 5) {
    // The easing is a straight line from 0 to 1, so the share of the time gone equals the share of
    // the way fallen.
    return fmt::format(R"({{"name": "Coconut", "layer": "TouchColliders", "position": [1, 4], "components": {{
        "CircleCollider": {{"radius": 0.3, "isTrigger": true}},
        "FallOnTapEffect": {{"raycastMask": ["Ground"], "speed": {}, "rotation": 90, "easing": [[0, 0], [1, 1]]}}}}}})",
                       speed);
}

TEST_F(TappedObjectsTest, ATappedCoconutFallsToTheGroundAtItsSpeedAlongItsCurveAndTurning) {
    level(coconut());
    auto& fall = get<FallOnTapEffect>("Coconut");
    int clicks = 0;
    fall.onClick.add([&](const PointerPtr&) { ++clicks; });
    tap(Pointer::Finger, {1, 4});
    EXPECT_EQ(clicks, 1);
    ASSERT_TRUE(fall.falling);
    // The length of the fall follows from the distance to the ground found below: 4 / 5 = 0.8
    // seconds.
    EXPECT_NEAR(fall.tween->duration, 0.8f, 1e-4f) << "4 units at 5 a second";
    EXPECT_NEAR(fall.endPosition.y, 0, 1e-4f);
    // Half of 0.8 seconds, less the two frames tap() has already run, at 60 frames a second.
    run(0.4f - 1.0f / 30);
    Transform& t = find("Coconut").transform();
    EXPECT_NEAR(t.position().y, 2, 0.15f) << "half way in half the time on a straight curve";
    // Aimed at where the coconut is now, so that the tap is refused because it is falling and not
    // because it missed.
    tap(Pointer::Finger, {1, t.position().y});
    EXPECT_EQ(clicks, 1) << "a falling coconut takes no tap";
    run(0.6f);
    EXPECT_NEAR(t.position().y, 0, 1e-3f);
    EXPECT_NEAR(t.angle(), 90, 0.01f);
    EXPECT_FALSE(fall.enabled()) << "done for good";
}

TEST_F(TappedObjectsTest, ACoconutWithNoGroundBelowReportsTheTapAndStays) {
    level(coconut());
    // With the ground inactive the search downward finds nothing to land on. The click is still
    // raised, as it does not depend on there being a fall.
    find("Ground").setActive(false);
    auto& fall = get<FallOnTapEffect>("Coconut");
    int clicks = 0;
    fall.onClick.add([&](const PointerPtr&) { ++clicks; });
    tap(Pointer::Mouse, {1, 4});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(fall.falling);
    run(0.5f);
    EXPECT_NEAR(find("Coconut").transform().position().y, 4, 1e-4f);
}

/// A tree at x = 2 with a tappable trigger, a trunk that stands 3 units tall and falls to the right, and
/// a hint pointing at it.
constexpr const char* tree = R"(
    {"name": "Hint", "components": {"InteractionHint": {"autoStart": true}}},
    {"name": "Tree", "layer": "TouchColliders", "position": [2, 0], "components": {
        "BoxCollider": {"size": [0.6, 3], "offset": [0, 1.5], "isTrigger": true},
        "FallingTree": {"treeTransform": "Trunk", "treeCollider": "Trunk", "interactionHint": "/Hint",
            "chopAnimation": [[0, 0], [0.5, 8], [1, 0]], "fallAnimation": [[0, 0], [1, -90]]}},
     "children": [{"name": "Trunk", "layer": "Ground", "components": {
        "BoxCollider": {"size": [0.4, 3], "offset": [0, 1.5]}}}]})";

class FallingTreeTest : public TouchObjectsTest {
protected:
    FallingTree* t = nullptr;
    int chops = 0, fallStarts = 0, fallEnds = 0;
    // Needed again after each unload, as `t` points into the scene and the handlers hang on its
    // tree.
    void build() {
        level(tree);
        t = &get<FallingTree>("Tree");
        t->onChop.add([this] { ++chops; });
        t->onFallStart.add([this] { ++fallStarts; });
        t->onFallComplete.add([this] { ++fallEnds; });
    }
    Collider& trunk() { return *t->treeCollider; }
    InteractionHint& hint() { return get<InteractionHint>("Hint"); }
};

TEST_F(FallingTreeTest, TapsDuringAChopAreIgnoredAndTheTrunkBecomesGroundOnlyOnceItLies) {
    for (Pointer kind : allPointers) {
        SCOPED_TRACE(name(kind));
        build();
        EXPECT_FALSE(trunk().enabled()) << "standing, nobody walks on it";
        tap(kind, {2, 1});
        tap(kind, {2, 1});
        EXPECT_EQ(chops, 1) << "the second tap came while the first chop played";
        // Long enough for the swing of one chop to end, after which the next tap counts.
        run(0.3f);
        tap(kind, {2, 1});
        EXPECT_EQ(chops, 2);
        EXPECT_TRUE(hint().tween->isPlaying()) << "each chop restarts the hint";
        run(0.3f);
        tap(kind, {2, 1});
        EXPECT_EQ(chops, 3);
        // The start of the fall is raised with the third chop itself, but completed() turns true
        // only when that chop's swing is over.
        EXPECT_EQ(fallStarts, 1) << "with the last chop, before the fall";
        EXPECT_FALSE(hint().tween->isPlaying()) << "the hint stops";
        EXPECT_FALSE(t->completed());
        run(0.3f);
        EXPECT_TRUE(t->completed()) << "as the last chop's swing ends";
        EXPECT_FALSE(trunk().enabled());
        // The trunk is 3 long and falls to the right from x = 2, so it will lie from 2 to 5 and x
        // = 4 is well over it.
        zubo->Teleport({4, 1.5f});
        run(2.5f);
        // The fall is still going about 2.8 seconds after the third chop and is over by about 3.3.
        EXPECT_EQ(fallEnds, 0);
        EXPECT_NEAR(zubo->position().y, 0, 0.05f) << "fell through the falling trunk";
        run(0.5f);
        EXPECT_EQ(fallEnds, 1);
        EXPECT_TRUE(trunk().enabled());
        zubo->Teleport({4, 1.5f});
        run(1);
        // The trunk is 0.4 thick and turns about its foot at y = 0, so lying down its upper side
        // is at 0.2.
        EXPECT_NEAR(zubo->position().y, 0.2f, 0.05f) << "stands on the lying trunk";
        chops = fallStarts = fallEnds = 0;
        world->unloadSceneAsync(world->activeScene());
        destroy(&zubo->object());
        frames(2);
    }
}

TEST_F(FallingTreeTest, ASwipeWithTheFingerDownChopsOncePerEntryAndResetStandsItUp) {
    build();
    press(Pointer::Finger, {0.5f, 1});
    // Ten steps of 0.3 across a trigger 0.6 wide, from 1.7 to 2.3, so the finger is sure to land
    // inside it and not jump over.
    moveTo(Pointer::Finger, {3.5f, 1}, 10);
    EXPECT_EQ(chops, 1);
    run(0.3f);
    moveTo(Pointer::Finger, {0.5f, 1}, 10);
    EXPECT_EQ(chops, 2) << "back across: a second entry";
    release(Pointer::Finger);
    run(0.3f);
    // The release has cleared the held state, so this motion is sent without a button.
    moveTo(Pointer::Mouse, {2, 1}, 1);
    EXPECT_EQ(chops, 2) << "the mouse passing over with no button held does not chop";

    tap(Pointer::Mouse, {2, 1});
    // Covers the last chop's swing and the whole fall, so that Reset starts from a lying trunk.
    run(4);
    ASSERT_EQ(fallEnds, 1);
    ASSERT_TRUE(trunk().enabled());
    // Has to undo everything the fall changed: the trunk's collider and angle, the completed state
    // and the stopped hint.
    t->Reset();
    EXPECT_FALSE(trunk().enabled());
    EXPECT_FALSE(t->completed());
    EXPECT_NEAR(t->treeTransform->transform().angle(), 0, 1e-3f);
    EXPECT_TRUE(hint().tween->isPlaying());
    tap(Pointer::Mouse, {2, 1});
    // The counter runs on from the three chops before the reset, so the first chop after it is the
    // fourth.
    EXPECT_EQ(chops, 4) << "it can be chopped again";
}

} // namespace
} // namespace touch_test
