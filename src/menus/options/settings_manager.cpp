/*
 * Drives a settings screen made of sliders, detail buttons and a language stepper. SettingsManager
 * loads the controls from the save slot at wake, then passes each change on to the slot and to the
 * mixer or the quality settings. LanguageSettings works on its own, with the localisation service
 * as its source for the current language. QualityLevelButton offers the detail levels as separate
 * operations without arguments.
 */
#include "menus/options/settings_manager.h"

#include "core/save/save_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/content/localisation.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets.h"
#include "menus/options/language_step.h"

namespace zubo {

ENGINE_TYPE(SettingsManager, engine::Component) {
    type.field("soundSlider", &SettingsManager::soundSlider);
    type.field("musicSlider", &SettingsManager::musicSlider);
    type.field("qualityButtons", &SettingsManager::qualityButtons);
    type.operation("setGraphicsButtonsSelection", &SettingsManager::setGraphicsButtonsSelection);
    type.operation("OnSelectGraphics", &SettingsManager::OnSelectGraphics);
    type.operation("UpdateMenu", &SettingsManager::UpdateMenu);
    type.operation("onSoundSliderValueChange", &SettingsManager::onSoundSliderValueChange);
    type.operation("onMusicSliderValueChange", &SettingsManager::onMusicSliderValueChange);
}

ENGINE_TYPE(LanguageSettings, engine::Component) {
    type.field("languageLabel", &LanguageSettings::languageLabel);
    type.operation("PreviousLanguage", &LanguageSettings::PreviousLanguage);
    type.operation("NextLanguage", &LanguageSettings::NextLanguage);
}

// These handlers store and apply a level but do not move the underlines or change the menu
// backdrop, as SettingsManager::OnSelectGraphics does.
ENGINE_TYPE(QualityLevelButton, engine::Component) {
    type.operation("LowQuality", &QualityLevelButton::LowQuality);
    type.operation("MediumQuality", &QualityLevelButton::MediumQuality);
    type.operation("HighQuality", &QualityLevelButton::HighQuality);
    type.operation("AutoQuality", &QualityLevelButton::AutoQuality);
    type.operation("CustomQuality", &QualityLevelButton::CustomQuality);
}

void SettingsManager::wake() {
    // The sliders are placed before anyone listens, so this writes nothing back.
    soundSlider->setNormalizedValue(SaveManager::soundVolume());
    musicSlider->setNormalizedValue(SaveManager::musicVolume());
    setGraphicsButtonsSelection();
    soundSlider->onValueChanged.add(*this, [this](float v) { onSoundSliderValueChange(v); });
    musicSlider->onValueChanged.add(*this, [this](float v) { onMusicSliderValueChange(v); });
    for (const QualityButton& entry : qualityButtons) {
        // Each handler holds its own copy of the level, independent of the list entry.
        GraphicsSettings quality = entry.quality;
        entry.button->onClick.add(*this, [this, quality] { OnSelectGraphics(quality); });
    }
}

void SettingsManager::setGraphicsButtonsSelection() {
    GraphicsDetailChoice::showSelection(qualityButtons);
}

void SettingsManager::OnSelectGraphics(GraphicsSettings detail) {
    // The level must be stored and applied before the next two calls, which read the stored level
    // and the resulting post-processing switch.
    GraphicsDetailChoice::apply(detail);
    setGraphicsButtonsSelection();
    UpdateMenu();
}

void SettingsManager::UpdateMenu() {
    GraphicsDetailChoice::UpdateMenu();
}

void SettingsManager::onSoundSliderValueChange(float value) {
    // The slider's value is stored unrounded, and before the mixer update, which is given no
    // volume of its own.
    SaveManager::setSoundVolume(value);
    CanvasSwitcher::instance()->UpdateAudioMixer();
}

void SettingsManager::onMusicSliderValueChange(float value) {
    SaveManager::setMusicVolume(value);
    CanvasSwitcher::instance()->UpdateAudioMixer();
}

// Language ----------------------------------------------------------------------------------------------

namespace {

// A missing service ends in an exception here, so no caller has to handle a null.
engine::Localisation& service() {
    engine::Localisation* l = engine::localisation();
    if (!l) throw engine::MissingReference("there is no localisation service");
    return *l;
}

} // namespace

void LanguageSettings::wake() {
    // The label shows the language name as the service gives it, not a translated term.
    languageLabel->setText(service().currentLanguage());
}

void LanguageSettings::PreviousLanguage() {
    stepLanguage(-1);
}

void LanguageSettings::NextLanguage() {
    stepLanguage(+1);
}

// No index is kept between calls. The position is looked up from the service's current language
// each time, so a change made elsewhere is followed.
void LanguageSettings::stepLanguage(int by) {
    engine::Localisation& l = service();
    auto languages = l.languages();
    // With 4 languages, stepping on from index 3 gives 0. A current language that is not listed
    // counts as -1, from which forward gives 0 and back gives 3.
    int next = LanguageStep::stepped(LanguageStep::indexOf(languages, l.currentLanguage()), by,
                                     int(languages.size()));
    l.setLanguage(engine::at(languages, next));
    // Kept in the slot too, so the next start and a later slot change bring the slot's own language back.
    SaveManager::setCurrentLanguage(l.currentLanguage());
    // Read back from the service after the switch, so the label and the slot hold the same name.
    languageLabel->setText(l.currentLanguage());
}

} // namespace zubo
