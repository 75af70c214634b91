// The settings of plain controls that the pause screen embeds: sliders that keep any volume, detail
// buttons, and the language stepped through by name.
#include "options_fixture.h"

#include "core/language/language.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "menus/options/settings_manager.h"

namespace zubo::testing {
namespace {

// Volumes and language are set before the panel is made, because the tests check that it comes up
// showing them.
class PauseSettings : public OptionsTest {
protected:
    /// The pause screen's settings panel on a canvas of its own.
    engine::Object& makePanel() {
        engine::Object& canvas = world.create("Canvas");
        canvas.add<engine::Canvas>();
        engine::Object* panel = world.instantiate("Screens/Options/PauseSettings", &canvas);
        if (!panel) throw std::runtime_error("no pause settings");
        // One frame lets the new components start, so the controls already show the stored values
        // when a test reads them.
        frame();
        return *panel;
    }
    // Reads the mixer behind the switcher, to show that a change is heard and not only saved. A
    // parameter the mixer lacks fails the test by name, but the test goes on.
    float mixer(const char* parameter) {
        float decibels = 0;
        EXPECT_TRUE(switcher().audioMixer->getFloat(parameter, decibels)) << parameter;
        return decibels;
    }
};

TEST_F(PauseSettings, SlidersShowTheStoredVolumesAndStoreAnyValueTheyAreMovedTo) {
    // Two different values, so sliders wired to each other's volume would be noticed.
    SaveManager::setSoundVolume(0.3f);
    SaveManager::setMusicVolume(0.7f);
    auto& settings = *makePanel().component<SettingsManager>();
    EXPECT_FLOAT_EQ(settings.soundSlider->normalizedValue(), 0.3f);
    EXPECT_FLOAT_EQ(settings.musicSlider->normalizedValue(), 0.7f);
    EXPECT_FLOAT_EQ(SaveManager::soundVolume(), 0.3f) << "placing the sliders writes nothing back";

    settings.soundSlider->setNormalizedValue(0.5f);
    EXPECT_FLOAT_EQ(SaveManager::soundVolume(), 0.5f);
    // The save keeps a fraction from 0 to 1 while the mixer works in decibels, so the expected
    // value goes through the same conversion.
    EXPECT_FLOAT_EQ(mixer("uiVolume"), CanvasSwitcher::GetDecibells(0.5f));
    settings.musicSlider->setNormalizedValue(0);
    EXPECT_FLOAT_EQ(SaveManager::musicVolume(), 0);
    // Zero volume has no finite value in decibels, so the mixer is expected at -80 instead.
    EXPECT_FLOAT_EQ(mixer("musicVolume"), -80);
}

TEST_F(PauseSettings, DetailButtonsStoreTheirLevelAndMoveTheMark) {
    auto& settings = *makePanel().component<SettingsManager>();
    settings.qualityButtons.at(1).button->onClick.raise();
    EXPECT_EQ(SaveManager::GraphicsDetail(), GraphicsSettings::MEDIUM);
    // Exactly one underline may be active, so the marks of the other levels are checked as well.
    for (size_t i = 0; i < settings.qualityButtons.size(); ++i)
        EXPECT_EQ(settings.qualityButtons[i].underline->object().activeSelf(), i == 1);

    // The handlers for buttons bound in a scene, one a level.
    QualityLevelButton levels;
    // Each case stores a level different from the one before it, beginning with LOW after the
    // MEDIUM chosen above. A handler that did nothing would therefore leave the wrong level and
    // fail; keep that property when adding or reordering cases.
    struct Case {
        void (QualityLevelButton::*handler)();
        GraphicsSettings stored;
    } cases[] = {{&QualityLevelButton::LowQuality, GraphicsSettings::LOW},
                 {&QualityLevelButton::HighQuality, GraphicsSettings::HIGH},
                 {&QualityLevelButton::AutoQuality, GraphicsSettings::AUTO},
                 {&QualityLevelButton::CustomQuality, GraphicsSettings::CUSTOM},
                 {&QualityLevelButton::MediumQuality, GraphicsSettings::MEDIUM}};
    for (const Case& c : cases) {
        (levels.*c.handler)();
        EXPECT_EQ(SaveManager::GraphicsDetail(), c.stored);
    }
}

TEST_F(PauseSettings, TheLanguageStepsRoundByNameAndStaysWithTheSlot) {
    // A third language is added behind English and Czech and made current, so the very next step
    // forward has to wrap from the end of the list to English.
    engine::localisation()->addTerms("Deutsch", "de", {{"UI/LANGUAGE", "Deutsch"}});
    Language::SwitchLanguage("Deutsch");
    auto& language = *makePanel().find("Language")->component<LanguageSettings>();
    EXPECT_EQ(language.languageLabel->text(), "Deutsch");

    language.NextLanguage();
    EXPECT_EQ(engine::localisation()->currentLanguage(), "English");
    EXPECT_EQ(language.languageLabel->text(), "English");
    // The first step back wraps from English to Deutsch and the second reaches Czech, so both ends
    // of the list are crossed.
    language.PreviousLanguage();
    language.PreviousLanguage();
    EXPECT_EQ(engine::localisation()->currentLanguage(), "Czech");
    // Kept in the slot, so that the next start and the slot's own language agree.
    EXPECT_EQ(SaveManager::CurrentLanguage(), "Czech");
    // The language is stored by name, and its code has to follow the change.
    EXPECT_EQ(Language::CurrentLanguageCode(), "cs");
}

} // namespace
} // namespace zubo::testing
