/*
 * Instantiates the win screen template in a world with the game's content and checks how its
 * buttons are linked for the gamepad. The fixture collects logged errors, so a template that loads
 * with complaints fails even if its links are right. The test lets two frames run, reads the links
 * and the focus, then hides one button and has the links worked out again.
 */
#include "core/level/level_end.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/input/input.h"
#include "engine/input/pointer_events.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"

#include <gtest/gtest.h>

namespace {

using zubo::WinScreenManager;

/// The game's own win screen, made from its template without a level behind it.
class WinScreenTemplateTest : public ::testing::Test {
protected:
    static engine::WorldOptions contentOptions() {
        auto resources = std::make_shared<engine::Resources>(std::string(ZUBOTALE_SOURCE_DIR) + "/content");
        engine::registerRenderAssets(*resources);
        return {resources, nullptr};
    }
    WinScreenTemplateTest() {
        // Set in the constructor body, when all members exist, because the callback writes to
        // errors through this. Errors logged while the world itself is being constructed are
        // therefore not collected.
        previousSink = engine::log::setSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    // The old sink returns before any member is destroyed. Since errors goes before world does, a
    // message logged during the world's teardown would otherwise write to a dead list.
    ~WinScreenTemplateTest() override { engine::log::setSink(previousSink); }

    engine::World world{contentOptions()};
    std::vector<std::string> errors;
    engine::log::Sink previousSink;
};

TEST_F(WinScreenTemplateTest, ItsThreeButtonsFormARowForTheGamepadWhichStartsOnTheWayOn) {
    engine::installAudio(world, engine::AudioOutput::Silent); // the buttons' clicks
    engine::installInput(world);
    engine::Object* screen = world.instantiate("Screens/WINSCREEN");
    ASSERT_NE(screen, nullptr);
    world.frame(1.0 / 60);
    world.frame(1.0 / 60);
    // The streamed errors.front() is evaluated only when the check fails, so it is not read from
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    WinScreenManager& win = *screen->component<WinScreenManager>();
    ASSERT_TRUE(win.mainMenuButton && win.shareButton && win.nextLevelButton && win.winScreenPhoto);
    engine::Object* menu = &win.mainMenuButton->object();
    engine::Object* share = &win.shareButton->object();
    engine::Object* next = &win.nextLevelButton->object();
    EXPECT_EQ(win.mainMenuButton->navigation.right.get(), share);
    EXPECT_EQ(win.shareButton->navigation.left.get(), menu);
    EXPECT_EQ(win.shareButton->navigation.right.get(), next);
    EXPECT_EQ(win.nextLevelButton->navigation.left.get(), share);
    EXPECT_EQ(world.module<engine::PointerEvents>().selected(), next) << "the next level has the focus";

    // Without sharing, the outer two are neighbours.
    share->setActive(false);
    win.UpdateNavigation();
    EXPECT_EQ(win.mainMenuButton->navigation.right.get(), next);
    EXPECT_EQ(win.nextLevelButton->navigation.left.get(), menu);
}

} // namespace
