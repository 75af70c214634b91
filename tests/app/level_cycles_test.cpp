// The whole game on the fake clock, headless: a level started from the main menu and left for it again, fifty
// times over, must leave behind no object, tween, routine or subscription.

#include "app/game_fixture.h"
#include "core/scene/scene_manager.h"
#include "core/tween/tiny_tween.h"
#include "core/tween/tiny_tween_motor.h"
#include "engine/base/event.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace app_test {
namespace {

struct Census {
    size_t objects = 0, tweens = 0, routines = 0, listeners = 0;
};

class LevelCycles : public GameFixture {
protected:
    /// Into the forest at its first kennel, a moment of play, and back to the main menu as its home
    /// button does.
    void cycle() {
        ASSERT_TRUE(playLevel("001_tutorial", 0));
        play(0.5f);
        zubo::CanvasSwitcher::instance()->showMainMenu();
        ASSERT_TRUE(playUntil(
            [] { return onScreen(zubo::CanvasSwitcher::MAIN) && !zubo::SceneManager::loadedScene(); }, 10));
        play(1);
    }

    Census census() {
        engine::World& world = game->world();
        Census c;
        c.objects = world.objectCount();
        if (zubo::TinyTweenMotor* motor = zubo::TinyTween::motor()) c.tweens = motor->tweens.size();
        c.routines = world.scheduler().liveCount();
        c.listeners = engine::liveListenerCount();
        return c;
    }
};

TEST_F(LevelCycles, FiftyTimesIntoTheForestAndOutLeaveTheCountsWhereTheyWere) {
    startGame();
    ASSERT_TRUE(reachMainMenu());
    // The first visit may fill what stays for the whole run (pictures, sounds, the hero's template).
    cycle();
    Census before = census();
    for (int i = 1; i < 50 && !HasFatalFailure(); ++i)
        cycle();
    Census after = census();
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.tweens, before.tweens);
    EXPECT_EQ(after.routines, before.routines);
    EXPECT_EQ(after.listeners, before.listeners);
}

} // namespace
} // namespace app_test
