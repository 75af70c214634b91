/*
 * Checks how fast the gamepad's stick moves the on-screen pointer when the hero has two input
 * sources, and that the pointer is active over the game screen but not over the pause screen.
 */
#include "level/touch/touch_fixture.h"

#include "core/save/save_manager.h"
#include "core/screens/canvas_switcher.h"
#include "hero/input/zbo_touch_with_gamepad_input.h"

namespace touch_test {
namespace {

class GamepadPointerTest : public TouchObjectsTest {};

TEST_F(GamepadPointerTest, TwoSourcesMoveThePointerOnceAFrameAtTheSlotsSpeedAndOnlyOverTheGame) {
    // level() puts this text after a comma in its object list, so it needs at least one object.
    level(R"({"name": "Nothing", "position": [0, 5]})");
    SaveManager::data().settings.cursorSensitivity = 8;
    plugPad();
    // A second live source, as the slow-fall vehicle's beside the hero's.
    zubo->AddInput(&zubo->object().add<ZBOTouchWithGamepadInput>());
    ASSERT_EQ(zubo->zboInput().size(), 2u);
    frame();

    stick({1, 0});
    frame();
    // Two sources each moving the pointer would give 16 a frame instead of 8. Four frames from
    // here make 32.
    float before = PlayerCursor::position.get().x;
    frame();
    EXPECT_NEAR(PlayerCursor::position.get().x - before, 8, 1e-3f)
        << "full deflection moves it by the slot's sensitivity, once a frame";
    frames(3);
    EXPECT_NEAR(PlayerCursor::position.get().x - before, 32, 1e-3f);
    stick({0, 0});
    frame();

    CanvasSwitcher::instance()->showScreenNow("PAUSE", false);
    frames(2);
    EXPECT_FALSE(PlayerCursor::active);
    CanvasSwitcher::instance()->showScreenNow("GAME", false);
    frames(2);
    EXPECT_TRUE(PlayerCursor::active);
}

} // namespace
} // namespace touch_test
