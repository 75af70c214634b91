/*
 * Steps through the localisation service's languages with an index into a list copied from it.
 * Both are read afresh in enable, so a language changed elsewhere is picked up when the row is
 * shown again. The arrows move the index, then SetLanguage switches the service, stores the choice
 * and rewrites the label.
 */
#include "menus/options/language_settings_module.h"

#include "core/save/save_manager.h"
#include "engine/content/localisation.h"
#include "engine/ui/graphic.h"
#include "menus/options/language_step.h"

namespace zubo {

ENGINE_TYPE(LanguageSettingsModule, SettingsModule) {
    type.field("previousLanguageButton", &LanguageSettingsModule::previousLanguageButton);
    type.field("nextLanguageButton", &LanguageSettingsModule::nextLanguageButton);
    type.field("languageLabel", &LanguageSettingsModule::languageLabel);
    type.operation("PreviousLanguage", &LanguageSettingsModule::PreviousLanguage);
    type.operation("NextLanguage", &LanguageSettingsModule::NextLanguage);
    type.operation("SetLanguage", &LanguageSettingsModule::SetLanguage);
}

namespace {

// Throws when there is no service, so callers can use the reference without a check.
engine::Localisation& service() {
    engine::Localisation* l = engine::localisation();
    if (!l) throw engine::MissingReference("there is no localisation service");
    return *l;
}

} // namespace

void LanguageSettingsModule::enable() {
    languageLabel->setText(engine::translate(LANGUAGE_TERM));
    languages = service().languages();
    current = LanguageStep::indexOf(languages, service().currentLanguage());
}

void LanguageSettingsModule::PreviousLanguage() {
    current = LanguageStep::stepped(current, -1, int(languages.size()));
    SetLanguage(engine::at(languages, current));
}

void LanguageSettingsModule::NextLanguage() {
    current = LanguageStep::stepped(current, +1, int(languages.size()));
    SetLanguage(engine::at(languages, current));
}

// Leaves `current` alone: the arrows have moved it before they call.
void LanguageSettingsModule::SetLanguage(const std::string& language) {
    service().setLanguage(language, true);
    // What is stored is the language the service reports after the switch, not the name that was
    // asked for.
    SaveManager::setCurrentLanguage(service().currentLanguage());
    languageLabel->setText(engine::translate(LANGUAGE_TERM));
}

void LanguageSettingsModule::UpdateNavigation(const engine::Navigation& nav) {
    // The two arrows link to each other; their outer sides, passed as none, take the links in
    // `nav`.
    wire(*previousLanguageButton, between(nav, nullptr, nextLanguageButton.get()), All);
    wire(*nextLanguageButton, between(nav, previousLanguageButton.get(), nullptr), All);
}

} // namespace zubo
