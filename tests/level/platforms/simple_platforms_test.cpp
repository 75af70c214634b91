/*
 * Checks the small platform kinds and helpers one by one: slider, tilt, sinking, linked, tap,
 * pressure pad and push volume. Scenes come from text, and a rider is a hero whose controller is
 * off, so he stays where he was put and the tests list him by calling CharacterEnter and
 * CharacterExit. One frame lasts exactly one fixed step of 0.02 s, which lets the expected
 * positions be worked out step by step. Loops over two modes unload the scene and destroy the hero
 * before the next pass.
 */
#include "engine/scene/time.h"
#include "hero/hero_fixture.h"
#include "level/platforms/click_platform.h"
#include "level/platforms/connected_platforms.h"
#include "level/platforms/decreasing_platform.h"
#include "level/platforms/pressure_pad_trigger.h"
#include "level/platforms/slider_platform.h"
#include "level/platforms/tilt_platform.h"

#include <cmath>

namespace hero_test {
namespace {

using namespace zubo;

/// Platforms from inline scenes, with heroes held still (their controllers off) as the riders.
class SimplePlatformsTest : public HeroFixture {
protected:
    // The given objects follow the Probe in one list, so they are joined by commas but neither
    // begin nor end with one.
    void load(const std::string& objects) {
        world.loadSceneFromText("level",
                                R"({"objects": [{"name": "Probe", "components": {}}, )" + objects + "]}");
    }
    // Builds one kinematic platform, 4 units wide and 0.5 high. The type names the component, and
    // the fields go between its braces without a leading comma.
    static std::string platform(const char* name, const char* type, glm::vec2 at,
                                const std::string& fields = "") {
        return fmt::format(R"({{"name": "{}", "position": [{}, {}], "components": {{
            "Body": {{"kind": "Kinematic"}}, "BoxCollider": {{"size": [4, 0.5]}}, "{}": {{{}}}}}}})",
                           name, at.x, at.y, type, fields);
    }
    // The object and its component must exist: the result is dereferenced without a check.
    template <class T> T& get(const char* name) { return *world.findObject(name)->component<T>(); }
    /// A hero standing still at `at`, for a platform to list as its rider.
    ZBOCharacterController& rider(glm::vec2 at) {
        ZBOCharacterController& hero = spawnHero(at);
        hero.setEnabled(false);
        return hero;
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.frame(Time::fixedStep);
    }
};

TEST_F(SimplePlatformsTest, ASliderAddsItsSpeedToTheCarryOfARestingPlatformInBothModes) {
    for (bool simulate : {true, false}) {
        SCOPED_TRACE(simulate);
        load(platform("Slider", "SliderPlatform", {0, 0},
                      fmt::format(R"("sliderSpeed": 2, "simulate": {})", simulate ? "true" : "false")));
        auto& slider = get<SliderPlatform>("Slider");
        ZBOCharacterController& hero = rider({1, 0.5f});
        // A few steps at rest fill the platform's history, so the mode that reads it sees no
        // movement either. The whole carry is then the slider's own 2 units a second.
        step(3);
        // Starts at a value that can't be the answer, so the check shows that the slider writes
        // the angle.
        float angle = 5;
        glm::vec2 carry = slider.MoveCharacter(&hero, angle);
        EXPECT_NEAR(carry.x, 2, 1e-4f);
        EXPECT_NEAR(carry.y, 0, 1e-4f);
        EXPECT_EQ(angle, 0);
        // The flag stops the entire carry, not just the slider's share.
        slider.affectCharacters = false;
        EXPECT_EQ(slider.MoveCharacter(&hero, angle), glm::vec2(0));
        world.unloadSceneAsync(world.activeScene());
        // The hero was spawned apart from the scene text, so he is removed by hand; otherwise two
        // heroes would be there in the second pass.
        engine::destroy(&hero.object());
        step();
    }
}

TEST_F(SimplePlatformsTest, ATiltPlatformTurnsTowardItsRiderAndEasesBackAfterTheDelay) {
    load(platform("Tilt", "TiltPlatform", {0, 0}));
    auto& tilt = get<TiltPlatform>("Tilt");
    ZBOCharacterController& onPivot = rider({0, 0});
    // Set to a value other than zero, so that the stop can be told from a tilt that never began.
    tilt.tiltSpeed = 8;
    tilt.CharacterEnter(&onPivot);
    step();
    EXPECT_EQ(tilt.tiltSpeed, 0) << "a rider on the pivot stops the tilt";
    tilt.CharacterExit(&onPivot);

    ZBOCharacterController& left = rider({-1, 0});
    tilt.CharacterEnter(&left);
    // The share of the tilt speed left after one step, about 0.961.
    const float keep = std::pow(0.135f, Time::fixedStep);
    step();
    // The step adds 10 and then damps it: 10 * 0.961 = 9.61. In the second step (9.61 + 10) *
    // 0.961 is about 18.8, which is cut to 10. The cut comes last, or 9.61 would be seen again.
    EXPECT_NEAR(tilt.tiltSpeed, 10 * keep, 1e-4f);
    step();
    EXPECT_NEAR(tilt.tiltSpeed, 10, 1e-4f) << "clamped to the largest tilt speed";
    step(20);
    EXPECT_GT(tilt.rotation(), 3);

    tilt.CharacterExit(&left);
    float leftAt = world.time().time;
    float speed = tilt.tiltSpeed;
    // For 0.6 s after the rider has left, the platform turns on with a speed that fades by the
    // same share per step. The loop looks one step ahead to stop before the hold ends, and the
    // small margin absorbs rounding in the summed time.
    while (world.time().time + Time::fixedStep - leftAt < 0.6f - 1e-4f) {
        float before = tilt.rotation();
        step();
        speed *= keep;
        EXPECT_NEAR(tilt.rotation() - before, speed * Time::fixedStep, 1e-3f) << "still turning";
    }
    step(); // the last turning step ends the hold
    for (int i = 0; i < 3; ++i) {
        float before = tilt.rotation();
        step();
        EXPECT_NEAR(tilt.rotation(), before * 0.95f, 1e-3f) << "closes 5 % of the angle each step";
    }
}

TEST_F(SimplePlatformsTest, ADecreasingPlatformSinksWhileRiddenAndOneStepMoreThenRisesToTheTop) {
    for (bool reverted : {false, true}) {
        SCOPED_TRACE(reverted);
        load(R"({"name": "Top", "position": [0, 1]}, {"name": "Bottom", "position": [0, -1]}, )" +
             platform("Sink", "DecreasingPlatform", {0, 0},
                      fmt::format(
                          R"("topLimit": "/Top", "bottomLimit": "/Bottom", "revertedIncreasingPlatform": {})",
                          reverted ? "true" : "false")));
        auto& sink = get<DecreasingPlatform>("Sink");
        // The reverted kind rises under a rider and sinks without one, so both passes share their
        // numbers and differ only in sign.
        const float ridden = reverted ? 1 : -1;
        ZBOCharacterController& hero = rider({0, 0.5f});
        sink.CharacterEnter(&hero);
        step(10);
        // It moves 0.02 units a step: ten steps make 0.2, and the extra step after the exit makes
        // 0.22. The ten steps back then leave 0.02.
        EXPECT_NEAR(sink.position().y, ridden * 0.2f, 1e-3f);
        sink.CharacterExit(&hero);
        step();
        EXPECT_NEAR(sink.position().y, ridden * 0.22f, 1e-3f) << "one more step after the rider left";
        step(10);
        EXPECT_NEAR(sink.position().y, ridden * 0.02f, 1e-3f);
        // 100 steps would cover 2 units, but the limit is about 1 away, so it has to stop there
        // instead of running past it.
        step(100);
        EXPECT_NEAR(sink.position().y, -ridden, 1e-3f) << "held at its limit";
        world.unloadSceneAsync(world.activeScene());
        engine::destroy(&hero.object());
        step();
    }
}

TEST_F(SimplePlatformsTest, LinkedPlatformsLiftWhileRiddenAndGlideBackAfterTheDelay) {
    load(R"({"name": "Top", "position": [0, 1.2]}, )" + platform("Trigger", "CorePlatform", {-5, 0}) + ", " +
         platform("Target", "CorePlatform", {5, 1}) +
         R"(, {"name": "Links", "components": {"ConnectedPlatforms": {
            "topLimit": "/Top", "connectedPlatforms": [{"triggerPlatform": "/Trigger", "targetPlatform": "/Target"}]}}})");
    auto& links = get<ConnectedPlatforms>("Links");
    auto& trigger = get<CorePlatform>("Trigger");
    auto& target = get<CorePlatform>("Target");
    int tops = 0, restarts = 0;
    links.onTopReached.add([&] { ++tops; });
    links.onRestart.add([&] { ++restarts; });
    ZBOCharacterController& hero = rider({-5, 0.5f});
    trigger.CharacterEnter(&hero);
    // The way up is 0.2 units, which takes 0.4 s or 20 steps. The 30 steps after that show that it
    // is held at the top and that the event isn't raised again while the rider stays.
    step(20);
    EXPECT_NEAR(target.position().y, 1.2f, 1e-3f) << "0.5 units per second";
    step(30);
    EXPECT_NEAR(target.position().y, 1.2f, 1e-3f);
    EXPECT_EQ(tops, 1);

    trigger.CharacterExit(&hero);
    // The 50 steps bring the delay of one second just to its end; the step after them starts the
    // glide.
    step(50);
    EXPECT_EQ(restarts, 0);
    step();
    EXPECT_EQ(restarts, 1) << "a second without a rider";
    EXPECT_TRUE(links.restarting);
    step(13);
    EXPECT_NEAR(target.position().y, 1.1f, 0.01f) << "half way through the glide";
    // If the rider counted here, the target would turn and rise again, so a lower position after
    // the next step shows that the glide goes on.
    trigger.CharacterEnter(&hero); // ignored during the glide
    float during = target.position().y;
    step();
    EXPECT_LT(target.position().y, during);
    trigger.CharacterExit(&hero);
    step(14);
    EXPECT_FALSE(links.restarting);
    EXPECT_NEAR(target.position().y, 1, 1e-3f);
    // The enter and exit during the glide must not bring about a second restart.
    EXPECT_EQ(restarts, 1);
}

TEST_F(SimplePlatformsTest, ATapTargetAnswersThePrimaryButtonWhileActiveAndItsTapAlways) {
    load(R"({"name": "Tap", "components": {"ClickPlatform": {}}})");
    auto& tap = get<ClickPlatform>("Tap");
    int taps = 0;
    tap.onTap.add([&] { ++taps; });
    auto press = std::make_shared<PointerEvent>();
    // The same event object is sent again with another button. Neither of these two may count as a
    // tap.
    for (int button : {1, 2})
        press->button = button, tap.pointerDown(press);
    EXPECT_EQ(taps, 0);
    press->button = 0;
    tap.pointerDown(press);
    EXPECT_EQ(taps, 1);
    // Switching the component off silences the pointer only; a direct call of Tap still raises the
    // event.
    tap.setEnabled(false);
    tap.pointerDown(press);
    EXPECT_EQ(taps, 1);
    tap.Tap();
    EXPECT_EQ(taps, 2);
}

TEST_F(SimplePlatformsTest, APressurePadRelaysRidersOnlyWhileEnabled) {
    load(platform("Pad", "CorePlatform", {0, 0}) +
         R"(, {"name": "Relay", "components": {"PressurePadTrigger": {"platform": "/Pad"}}})");
    auto& pad = get<CorePlatform>("Pad");
    auto& relay = get<PressurePadTrigger>("Relay");
    std::vector<std::string> heard;
    relay.onCharacterEnter.add([&](ZBOCharacterController*) { heard.push_back("enter"); });
    relay.onCharacterExit.add([&](ZBOCharacterController*) { heard.push_back("exit"); });
    ZBOCharacterController& hero = rider({0, 0.5f});
    pad.CharacterEnter(&hero);
    pad.CharacterExit(&hero);
    // The pad still lists the rider that follows, but a disabled relay keeps quiet, so the list
    // stays at two entries.
    relay.setEnabled(false);
    pad.CharacterEnter(&hero);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(SimplePlatformsTest, APushVolumeMovesThePlatformsInsideItAndSkipsOtherBodies) {
    load(
        R"({"name": "Current", "components": {"BoxCollider": {"size": [4, 4], "isTrigger": true},
            "CollisionTriggerMovePlatform": {"movement": [1, 0]}}}, )" +
        platform("Raft", "CorePlatform", {0, 0}) +
        R"(, {"name": "Log", "position": [0, 1], "components": {"Body": {"kind": "Kinematic"}, "BoxCollider": {"size": [0.5, 0.5]}}})");
    // 51 steps are 1.02 s, so a movement of 1 works as a speed in units a second. The tolerance
    // leaves room for a step lost before the overlap is noticed.
    step(51);
    EXPECT_NEAR(get<CorePlatform>("Raft").position().x, 1, 0.03f);
    // The log lies inside the volume and has a kinematic body, but no CorePlatform to push. It
    // must not move at all, hence the exact comparison.
    EXPECT_EQ(get<Body>("Log").position(), glm::vec2(0, 1));
}

} // namespace
} // namespace hero_test
