/*
 * Tests two components put on an event system object: one supplies a custom mouse source for as
 * long as it lives, the other adjusts the drag threshold of PointerEvents to the screen's density.
 */
#include "hero/hero_fixture.h"

#include "hero/input/apple_tv_input_module.h"
#include "hero/input/drag_threshold_util.h"
#include "hero/input/player_cursor.h"

using namespace hero_test;

namespace {

using TvMenuInputTest = HeroFixture;

TEST_F(TvMenuInputTest, TheMenuPointerFollowsTheOnScreenPointerAndClicksOnlyAsAVirtualCursor) {
    Object& events = world.create("EventSystem");
    auto& module = events.add<zubo::AppleTVInputModule>();
    EXPECT_EQ(zubo::AppleTVInputModule::instance(), &module);
    CustomMouseInputSource* pointer = world.module<PointerEvents>().customMouseSource();
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->active());

    zubo::PlayerCursor::position = glm::vec2(300, 200);
    key(SDL_SCANCODE_C, true);
    frame();
    EXPECT_EQ(pointer->position(), glm::vec2(300, 200));
    EXPECT_FALSE(pointer->buttonHeld(0)) << "not a virtual cursor";
    // C is still held from before, so this switch alone turns the same key state into a held
    // button, without another frame.
    module.virtualCursor = true;
    EXPECT_TRUE(pointer->buttonHeld(0));
    key(SDL_SCANCODE_C, false);
    frame();
    EXPECT_FALSE(pointer->buttonHeld(0));

    // Gone, it gives the mouse back.
    destroy(&events);
    frame();
    EXPECT_EQ(world.module<PointerEvents>().customMouseSource(), nullptr);
}

TEST_F(TvMenuInputTest, TheDragThresholdGrowsWithTheScreensDensityButNeverShrinks) {
    struct Case {
        float dpi;
        int threshold;
    } cases[] = {{480, 30}, {120, 10}, {0, 10}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dpi);
        World fresh{contentOptions()};
        freshWorld(fresh);
        fresh.module<Input>().setScreen({1920, 1080}, 1, k.dpi);
        // Set before the component is added, so it is the value to grow from: 480 dpi turns 10
        // into 30, while 120 and 0 leave it at 10.
        fresh.module<PointerEvents>().dragThreshold = 10;
        fresh.create("EventSystem").add<zubo::DragThresholdUtil>();
        fresh.frame(1.0 / 60);
        EXPECT_EQ(fresh.module<PointerEvents>().dragThreshold, k.threshold);
    }
}

} // namespace
