// The settings rows that the list does not make, built here from the toggles of the game's content: the
// video row with the display's modes, and the console row's motion control.
#include "options_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "menus/options/video_settings_module.h"

namespace zubo::testing {
namespace {

// Rows made by hand under a canvas of their own. A test creates the row inactive, fills in its
// fields and activates it last, because the row reads the settings and connects its controls when
// it is enabled.
class UnlistedRows : public OptionsTest {
protected:
    // The canvas member is declared further down but has its initialiser, so it already exists
    // when this body runs.
    UnlistedRows() { canvas.add<engine::Canvas>(); }

    /// A row kept inactive until its fields are set; `show` then enables it.
    template <class Row> Row& makeRow() {
        engine::Object& o = world.create("Row", canvas);
        o.setActive(false);
        return o.add<Row>();
    }
    engine::Button* button(engine::Object& row, const char* name) {
        return &world.create(name, row).add<engine::Button>();
    }
    engine::Toggle* toggle(engine::Object& row) {
        // Instantiating from the game's content yields null when the template is not there; the
        // throw turns that into a readable failure.
        engine::Object* made = world.instantiate("Screens/Options/Toggle", &row);
        if (!made) throw std::runtime_error("no toggle template");
        return made->component<engine::Toggle>();
    }
    // The animator's flag is kept apart from the toggle's value. The tests check both, since a row
    // that changed only one would show a state it does not have.
    static bool shownOn(engine::Toggle& t) { return t.component<engine::Animator>()->getBool("Enabled"); }

    engine::Object& canvas = world.create("Canvas");
};

TEST_F(UnlistedRows, TheVideoRowShowsTheModeInUseAndStepsThroughTheList) {
    // The second argument is the mode in use, 1280x720, which stands at index 1 of the list.
    host->setDisplay({{1920, 1080, 60}, {1280, 720, 60}, {800, 600, 60}}, {1280, 720, 60});
    // All three settings are written before the row is enabled, as that is when it takes them
    // over.
    SaveManager::globalSettings().resolution = -1;
    SaveManager::globalSettings().vsync = true;
    SaveManager::globalSettings().fullscreen = false;
    auto& video = makeRow<VideoSettingsModule>();
    video.previousResolutionButton.reset(button(video.object(), "Previous"));
    video.nextResolutionButton.reset(button(video.object(), "Next"));
    video.resolutionLabel.reset(&world.create("Label", video.object()).add<engine::Text>());
    video.vSyncToggle.reset(toggle(video.object()));
    video.fullscreenToggle.reset(toggle(video.object()));
    video.object().setActive(true);

    EXPECT_EQ(video.resolutionLabel->text(), "1280x720");
    EXPECT_EQ(SaveManager::globalSettings().resolution, 1) << "-1 becomes the matching entry";
    EXPECT_TRUE(video.vSyncToggle->isOn() && shownOn(*video.vSyncToggle));
    EXPECT_FALSE(video.fullscreenToggle->isOn() || shownOn(*video.fullscreenToggle));
    // Steps from index 1 to 0, which is 1920x1080. The next call would reach -1 and must stay at
    // 0, since -1 means that no entry is stored.
    video.PreviousResolution();
    EXPECT_EQ(video.resolutionLabel->text(), "1920x1080");
    video.PreviousResolution();
    EXPECT_EQ(SaveManager::globalSettings().resolution, 0) << "clamped to the list";
    // Changing the value raises the toggle's event; the row's handler then has to update both the
    // setting and the animator.
    video.fullscreenToggle->setIsOn(true);
    EXPECT_TRUE(SaveManager::globalSettings().fullscreen);
    EXPECT_TRUE(shownOn(*video.fullscreenToggle));

    // A mode that the list lacks keeps -1; one step then stores the first entry.
    host->setDisplay({{1920, 1080, 60}, {800, 600, 60}}, {1024, 768, 60});
    SaveManager::globalSettings().resolution = -1;
    // Switching the row off and on makes it read the changed display and the setting anew.
    video.object().setActive(false);
    video.object().setActive(true);
    EXPECT_EQ(video.resolutionLabel->text(), "1024x768");
    EXPECT_EQ(SaveManager::globalSettings().resolution, -1);
    // Counts up from the stored -1, so -1 + 1 gives index 0.
    video.NextResolution();
    EXPECT_EQ(SaveManager::globalSettings().resolution, 0);
}

TEST_F(UnlistedRows, TheConsoleRowStoresMotionControlAndItsConfigureButtonDoesNothing) {
    // Set before the row is enabled, so the toggle must come up switched on by the row itself.
    SaveManager::setMotionControl(true);
    auto& console = makeRow<SwitchSettingsModule>();
    console.configureButton.reset(button(console.object(), "Configure"));
    console.motionControlToggle.reset(toggle(console.object()));
    console.object().setActive(true);
    EXPECT_TRUE(console.motionControlToggle->isOn() && shownOn(*console.motionControlToggle));

    console.motionControlToggle->setIsOn(false);
    EXPECT_FALSE(SaveManager::motionControl());
    EXPECT_FALSE(shownOn(*console.motionControlToggle));
    // No expectation follows this click; the test only has to get past it.
    console.configureButton->onClick.raise();

    // Hidden, the row hears its controls no more.
    console.object().setActive(false);
    // The toggle itself turns on here while the setting keeps the false stored above, which shows
    // that disabling the row took its handler away.
    console.motionControlToggle->setIsOn(true);
    EXPECT_FALSE(SaveManager::motionControl());
}

} // namespace
} // namespace zubo::testing
