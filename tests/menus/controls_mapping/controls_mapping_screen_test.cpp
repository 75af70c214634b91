// The controls screen of the game's content: reached from the settings and back, a cell that takes the next
// press, the row that gives its binding up, and the words of the current language.
#include "../options/options_fixture.h"

#include "core/language/language.h"
#include "engine/host/preference_store.h"
#include "menus/controls_mapping/controls_mapping_language_setting.h"
#include "menus/controls_mapping/controls_mapping_screen.h"
#include "menus/scroller/drum_scroller.h"

#include <SDL.h>

namespace zubo::testing {
namespace {

// Drives the controls screen with button clicks and SDL key events and reads the labels of its
// rows. Key events go into the engine's queue, so a frame has to run before their effect can be
// checked.
class ControlsScreen : public OptionsTest {
protected:
    /// Opens the settings and presses their controls button, as a click would.
    ControlsMappingScreen& openFromSettings() {
        engine::Object& options = openOptions("SETTINGS");
        on<engine::Button>(options, "Pages/Content/Settings/Panel/Controls/Open").onClick.raise();
        // Gives the switcher two frames to bring the new screen up before it is looked up.
        frames(2);
        ScreenControl* screen = CanvasSwitcher::getActiveScreen("MAPCONTROLS");
        if (!screen) throw std::runtime_error("the controls screen did not open");
        return *screen->object().component<ControlsMappingScreen>();
    }
    void key(SDL_Scancode code, bool pressed) {
        SDL_Event e{};
        e.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        engine::input().queueEvent(&e);
    }
    // Runs a frame after the press and another after the release, so the game sees the two in
    // separate frames.
    void tap(SDL_Scancode code) {
        key(code, true);
        frame();
        key(code, false);
        frame();
    }
    // An axis has two rows under one action name, told apart by `negative`; a button such as Jump
    // is found with the default. It returns a reference into the screen's own rows, so labels read
    // through it later are the current ones.
    ControlsMappingRow& row(ControlsMappingScreen& screen, const char* action, bool negative = false) {
        for (auto& r : screen.rows)
            if (r.action == action && r.negative == negative) return r;
        throw std::runtime_error("no such row");
    }
};

TEST_F(ControlsScreen, OpensFromTheSettingsAndBackLeadsBackToThem) {
    openFromSettings();
    // The settings stay the current screen although they are not shown, which is why Escape below
    // leads to them.
    EXPECT_EQ(CanvasSwitcher::currentScreen.get(), "SETTINGS") << "the controls are not in the history";
    EXPECT_FALSE(CanvasSwitcher::isScreenActive("SETTINGS"));
    frames(2);
    EXPECT_TRUE(selected()->path().ends_with("WalkLeft/Key")) << selected()->path();

    tap(SDL_SCANCODE_ESCAPE);
    frames(2);
    ASSERT_TRUE(CanvasSwitcher::isScreenActive("SETTINGS"));
    EXPECT_FALSE(CanvasSwitcher::isScreenActive("MAPCONTROLS"));
    // The drum gets a second of frames, so the index is read where it has come to rest: on the
    // page that holds the controls button.
    frames(60);
    auto& pages = on<DrumScroller>(CanvasSwitcher::getActiveScreen("SETTINGS")->object(), "Pages");
    EXPECT_EQ(pages.currentIndex(), 1);
}

TEST_F(ControlsScreen, ACellTakesTheNextKeyAndTheRowThatHadItTakesTheOldOne) {
    ControlsMappingScreen& screen = openFromSettings();
    ControlsMappingRow& left = row(screen, "Move Horizontal", true);
    ControlsMappingRow& right = row(screen, "Move Horizontal");
    EXPECT_EQ(left.keyLabel->text(), "A");
    EXPECT_EQ(left.padLabel->text(), "D-pad ←");

    left.keyButton->onClick.raise();
    EXPECT_EQ(left.keyLabel->text(), "Press a key…");
    // The left row had A and the right row D. Giving D to the left hands A to the right, so
    // neither direction is left without a key and no key serves both.
    tap(SDL_SCANCODE_D);
    EXPECT_EQ(left.keyLabel->text(), "D");
    EXPECT_EQ(right.keyLabel->text(), "A");
    EXPECT_TRUE(CanvasSwitcher::isScreenActive("MAPCONTROLS"));
    // Held, the new key walks left; it is stored for the next start.
    key(SDL_SCANCODE_D, true);
    frame();
    // Before the swap D was the key for walking right, which would give 1 here.
    EXPECT_EQ(engine::input().axis("Move Horizontal"), -1);
    key(SDL_SCANCODE_D, false);
    frame();
    // A second store opened on the same folder reads what was written out, not what the running
    // game remembers. The search is for a part of the string because the other row's new key is
    // stored as well.
    engine::PreferenceStore stored(host->dataFolder());
    EXPECT_NE(stored.getString("input.rebindings").find("Move Horizontal\tnegative\tkeyboard\tD"),
              std::string::npos);

    // Escape leaves the cell as it was, and the screen open; so does waiting.
    ControlsMappingRow& jump = row(screen, "Jump");
    jump.keyButton->onClick.raise();
    // While a cell is listening Escape only ends the listening; at other times the same key leaves
    // the screen.
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(jump.keyLabel->text(), "Space");
    EXPECT_TRUE(CanvasSwitcher::isScreenActive("MAPCONTROLS"));
    jump.padButton->onClick.raise();
    EXPECT_EQ(jump.padLabel->text(), "Press a button…");
    // One frame longer than the whole wait ends it without a press. The A that returns is the
    // pad's button, not the key.
    frame(screen.listenSeconds + 0.1);
    EXPECT_EQ(jump.padLabel->text(), "A");
    EXPECT_FALSE(engine::input().listening());

    // A reset removes the stored entry altogether instead of storing the default keys.
    on<engine::Button>(screen.object(), "Buttons/Reset").onClick.raise();
    EXPECT_EQ(left.keyLabel->text(), "A");
    EXPECT_FALSE(engine::PreferenceStore(host->dataFolder()).hasKey("input.rebindings"));
}

TEST_F(ControlsScreen, TheWordsFollowTheLanguageWhereTheScreenHasThem) {
    Language::SwitchLanguage("Czech");
    ControlsMappingScreen& screen = openFromSettings();
    EXPECT_EQ(screen.title->text(), "Ovládání");
    EXPECT_EQ(row(screen, "Jump").label->text(), "Skok");
    switcher().showScreenNow("SETTINGS", false);

    // A language the screen has no words for leaves it with the last ones it had.
    engine::localisation()->addTerms("Deutsch", "de", {{"UI/LANGUAGE", "Deutsch"}});
    Language::SwitchLanguage("Deutsch");
    switcher().showScreenNow("MAPCONTROLS", false);
    auto* again = CanvasSwitcher::getActiveScreen("MAPCONTROLS")->object().component<ControlsMappingScreen>();
    EXPECT_EQ(again->title->text(), "Controls") << "a new screen starts in English";
    auto& setting = *again->object().component<ControlsMappingLanguageSetting>();
    // Gives the screen its Czech words directly while the game's language is still Deutsch.
    // Switching it off and on makes it look for its language again, and finding none it must keep
    // the Czech ones.
    again->SetLanguage(setting.settings.at(1).data.get());
    again->object().setActive(false);
    again->object().setActive(true);
    EXPECT_EQ(again->title->text(), "Ovládání");
}

} // namespace
} // namespace zubo::testing
