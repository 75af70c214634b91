// A button's sound is heard wherever the button sits on the screen, at the slot's sound volume.
#include "level/content_fixture.h"

#include "core/save/save_manager.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "menus/level_menu/menu_play_sound.h"

namespace content_test {
namespace {

using zubo::MenuPlaySound;
using zubo::SaveManager;

/// The switcher's ears at the origin, and a 1280 x 720 screen with a button in its bottom-left corner, far
/// from the origin in canvas units.
class MenuPlaySoundTest : public ContentFixture {
protected:
    void SetUp() override {
        // The interface goes in first because the next line asks the world for its module, and the
        // content loaded after that contains a canvas.
        engine::installUi(world);
        world.module<engine::Ui>().setScreenSize({1280, 720});
        // With anchors and pivot at zero, the button spans 40 to 160 units from the left and
        // bottom edges. Silent has no clip on purpose.
        load(R"(
          {"name": "Ears", "components": {"AudioListener": {}}},
          {"name": "Menu", "components": {"Canvas": {}}, "children": [
            {"name": "Settings", "components": {
               "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                 "anchoredPosition": [40, 40], "sizeDelta": [120, 120]},
               "MenuPlaySound": {"clip": "fx_button"}}},
            {"name": "Silent", "components": {"RectTransform": {}, "MenuPlaySound": {}}}]})");
        frame();
        // Drops the first 0.2 seconds so that a test measures only what it plays itself.
        heard(0.2f);
    }
    // `name` must be one of the children that SetUp loads under Menu.
    MenuPlaySound& onMenu(const char* name) {
        return *world.findObject("Menu")->find(name)->component<MenuPlaySound>();
    }
    MenuPlaySound& button() { return onMenu("Settings"); }
};

TEST_F(MenuPlaySoundTest, TheClickIsHeardFromTheCornerOfTheScreen) {
    button().Play();
    EXPECT_GT(heard(0.05f), 0.01f);
    heard(0.1f);
    // By now 0.15 seconds have passed since the click, so it must have ended and not started
    // again.
    EXPECT_LT(heard(0.2f), 0.0001f) << "played once";
}

TEST_F(MenuPlaySoundTest, TheSlotsSoundVolumeScalesItAndZeroSilencesIt) {
    button().Play();
    // Every reading covers the first 0.05 seconds after Play, which makes them comparable, and the
    // 0.2 seconds between let the last click die away. A full reading of 0.2 would require 0.1 at
    // half volume, give or take 0.01.
    float full = heard(0.05f);
    heard(0.2f);
    SaveManager::setSoundVolume(0.5f);
    button().Play();
    EXPECT_NEAR(heard(0.05f), full / 2, full * 0.05f);
    heard(0.2f);
    SaveManager::setSoundVolume(0);
    button().Play();
    EXPECT_LT(heard(0.05f), 0.0001f);
}

TEST_F(MenuPlaySoundTest, WithoutAClipNothingPlays) {
    onMenu("Silent").Play();
    EXPECT_LT(heard(0.05f), 0.0001f);
}

TEST_F(MenuPlaySoundTest, AWorldsIconTurnsThePageAudiblyWhenClicked) {
    // Uses the game's own icon and clicks its button, so the link from click to sound is tested
    // too, not just Play.
    engine::Object* icon = world.instantiate("Screens/Main/LevelIcon", world.findObject("Menu"));
    ASSERT_TRUE(icon);
    frame();
    icon->component<engine::Button>()->onClick.raise();
    EXPECT_GT(heard(0.1f), 0.01f);
}

} // namespace
} // namespace content_test
