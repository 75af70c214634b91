/*
 * Loads one scene and gives it up to three frames to replace itself with another, then checks what
 * went and what stayed.
 */
#include "core/screens/flow_fixture.h"

namespace flow_test {
namespace {

using LevelLoaderTest = FlowTest;

TEST_F(LevelLoaderTest, LoadingOnWakeReplacesEveryLoadedSceneButKeepsWhatOutlivesLoads) {
    // Made before the load, so that comparing addresses afterwards proves the same switcher
    // survived.
    zubo::CanvasSwitcher& kept = switcher();
    ASSERT_NE(world.loadScene("first"), nullptr);
    for (int i = 0; i < 3 && !world.findScene("second"); ++i)
        frame();
    EXPECT_EQ(world.findScene("first"), nullptr);
    EXPECT_NE(world.findScene("second"), nullptr);
    EXPECT_EQ(world.findObject("Scenery"), nullptr);
    EXPECT_EQ(zubo::CanvasSwitcher::instance(), &kept);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "initing level"), messages.end());
}

} // namespace
} // namespace flow_test
