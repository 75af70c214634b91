/*
 * Opens the options screen at its settings page and works the rows for graphics detail, sound and
 * language, which one module list holds and links together. The tests act through the rows'
 * controls and methods, then read the outcome from the save, the localisation, the marks or the
 * navigation links. Rows are looked up by type, so finding one does not depend on its place in the
 * list. The last test needs no screen and checks the stepping arithmetic on plain numbers.
 */
#include "options_fixture.h"

#include "core/language/language.h"
#include "menus/level_menu/menu_background_mixer.h"
#include "menus/options/audio_settings_module.h"
#include "menus/options/graphics_quality_settings_module.h"
#include "menus/options/language_settings_module.h"
#include "menus/options/language_step.h"
#include "menus/options/settings_module_manager.h"

namespace zubo::testing {
namespace {

class SettingsPage : public OptionsTest {
protected:
    SettingsModuleManager& openSettings() {
        return on<SettingsModuleManager>(openOptions("SETTINGS"), "Pages/Content/Settings");
    }
    // Returns the first module that is a T or derives from it. A missing row throws, so callers
    // can use the reference without a check.
    template <class T> T& row(SettingsModuleManager& list) {
        for (auto& m : list.modules)
            if (auto* r = dynamic_cast<T*>(m.get())) return *r;
        throw std::runtime_error("no such row");
    }
};

TEST_F(SettingsPage, ShowingTheSoundRowKeepsAVolumeBetweenOnAndOff) {
    // A toggle can only say on or off, and 0.5 is neither. The row shows it as off but must not
    // write 0 back merely because it was shown.
    SaveManager::setSoundVolume(0.5f);
    SaveManager::setMusicVolume(1);
    auto& audio = row<AudioSettingsModule>(openSettings());
    EXPECT_FALSE(audio.soundToggle->isOn());
    EXPECT_TRUE(audio.musicToggle->isOn());
    EXPECT_FLOAT_EQ(SaveManager::soundVolume(), 0.5f);
    EXPECT_FALSE(audio.soundToggle->component<engine::Animator>()->getBool("Enabled"));

    // Switching on stores full volume, not the earlier 0.5, and switching off stores 0. The
    // animator's flag has to follow the toggle each time.
    audio.soundToggle->setIsOn(true);
    EXPECT_FLOAT_EQ(SaveManager::soundVolume(), 1);
    EXPECT_TRUE(audio.soundToggle->component<engine::Animator>()->getBool("Enabled"));
    audio.musicToggle->setIsOn(false);
    EXPECT_FLOAT_EQ(SaveManager::musicVolume(), 0);
}

TEST_F(SettingsPage, RowsChainUpAndDownAndTheHiddenCustomLevelIsSkipped) {
    SettingsModuleManager& list = openSettings();
    ASSERT_EQ(list.modules.size(), 3u);
    auto& quality = row<GraphicsQualitySettingsModule>(list);
    auto& audio = row<AudioSettingsModule>(list);
    auto& language = row<LanguageSettingsModule>(list);
    // Navigation links hold objects while the rows refer to components, so both sides are compared
    // by the object's address.
    auto object = [](auto& ref) { return &ref->object(); };

    // Above the list stands the controls row.
    engine::Object* above = list.navigation.up.get();
    EXPECT_TRUE(above->path().ends_with("Controls/Open")) << above->path();
    // The link has to work both ways: the list leads up to this button, and the button leads down
    // into the first row.
    EXPECT_EQ(above->component<engine::Button>()->navigation.down.get(), object(quality.selectOnDown));
    engine::Button& low = *quality.qualityButtons.front().button;
    engine::Button& autoLevel = *quality.qualityButtons.at(3).button;
    // Moving down enters a row at its selectOnDown and moving up enters it at its selectOnUp. That
    // is why the detail row leads to the audio row's selectOnDown, while the audio row leads back
    // to the detail row's selectOnUp.
    EXPECT_EQ(low.navigation.up.get(), above);
    EXPECT_EQ(low.navigation.down.get(), object(audio.selectOnDown));
    EXPECT_EQ(low.navigation.right.get(), object(quality.qualityButtons.at(1).button));
    // The fifth button is hidden, so the fourth ends the row and must have no neighbour on its
    // right, or the selection could move to something unseen.
    EXPECT_FALSE(quality.qualityButtons.at(4).button->object().activeSelf());
    EXPECT_EQ(autoLevel.navigation.right.get(), nullptr);
    EXPECT_EQ(audio.musicToggle->navigation.up.get(), object(quality.selectOnUp));
    EXPECT_EQ(language.previousLanguageButton->navigation.up.get(), object(audio.selectOnUp));
    EXPECT_EQ(language.previousLanguageButton->navigation.right.get(), object(language.nextLanguageButton));

    // With the middle row hidden, its neighbours lead to each other.
    audio.object().setActive(false);
    // Called after the row is hidden so that the links are worked out again from the rows still
    // active.
    list.UpdateNavigation();
    EXPECT_EQ(low.navigation.down.get(), object(language.selectOnDown));
    EXPECT_EQ(language.nextLanguageButton->navigation.up.get(), object(quality.selectOnUp));
}

TEST_F(SettingsPage, ChoosingADetailLevelStoresItAndMovesTheMark) {
    auto& quality = row<GraphicsQualitySettingsModule>(openSettings());
    quality.qualityButtons.at(0).button->onClick.raise();
    EXPECT_EQ(SaveManager::GraphicsDetail(), GraphicsSettings::LOW);
    // Checks all five marks, the hidden button's included: only the chosen one may be active.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(quality.qualityButtons[i].underline->object().activeSelf(), i == 0);
    // In the main menu the backdrop is left alone.
    EXPECT_TRUE(switcher().mainMenuBackground->object().activeSelf());
}

TEST_F(SettingsPage, TheLanguageStepsRoundAndStaysWithTheSlot) {
    auto& language = row<LanguageSettingsModule>(openSettings());
    // The order matters below: with two languages, the second step forward wraps from Czech to
    // English, and the step back wraps from English to Czech.
    ASSERT_EQ(language.languages, (std::vector<std::string>{"English", "Czech"}));
    language.NextLanguage();
    EXPECT_EQ(engine::localisation()->currentLanguage(), "Czech");
    EXPECT_EQ(SaveManager::CurrentLanguage(), "Czech");
    // The label gives the language's name in that language, while the save keeps the English name.
    EXPECT_EQ(language.languageLabel->text(), "Čeština");
    language.NextLanguage();
    EXPECT_EQ(SaveManager::CurrentLanguage(), "English");
    language.PreviousLanguage();
    EXPECT_EQ(SaveManager::CurrentLanguage(), "Czech");

    // Another slot keeps its own language; coming back brings this one back.
    SaveManager::setCurrentUser(1);
    // Slot 1 has had no language chosen in this test, so Czech stays in force. English is then
    // chosen while slot 1 is current, so Czech can return at the end only if slot 0 kept its own
    // value.
    EXPECT_EQ(engine::localisation()->currentLanguage(), "Czech");
    Language::SwitchLanguage("English");
    SaveManager::setCurrentUser(0);
    EXPECT_EQ(engine::localisation()->currentLanguage(), "Czech");
}

TEST(LanguageSteps, WrapAtBothEndsAndStartFromTheEndsWhenTheLanguageIsUnknown) {
    struct Case {
        int index, step, count, expected;
    };
    // An index of -1 stands for an unknown language. Going forward it gives -1 + 1 = 0 like any
    // other index, but going back plain wrapping would give (-1 - 1 + 3) % 3 = 1, whereas the last
    // entry, 2, is expected.
    for (Case c :
         {Case{2, +1, 3, 0}, Case{2, -1, 3, 1}, Case{0, -1, 3, 2}, Case{-1, +1, 3, 0}, Case{-1, -1, 3, 2}})
        EXPECT_EQ(LanguageStep::stepped(c.index, c.step, c.count), c.expected) << c.index << " " << c.step;
}

} // namespace
} // namespace zubo::testing
