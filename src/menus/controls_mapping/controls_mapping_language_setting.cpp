/*
 * Looks up the game's current language code among the authored settings and hands the matching
 * word list to the controls screen, which redraws itself with it.
 */
#include "menus/controls_mapping/controls_mapping_language_setting.h"

#include "core/language/language.h"
#include "engine/scene/ref_codec.h"
#include "menus/controls_mapping/controls_mapping_screen.h"

namespace zubo {

void LanguagueSetting::describe(engine::StructFields<LanguagueSetting>& f) {
    f("languagueCode", &LanguagueSetting::languagueCode)("data", &LanguagueSetting::data);
}

ENGINE_TYPE(ControlsMappingLanguageSetting, engine::Component) {
    type.field("settings", &ControlsMappingLanguageSetting::settings);
    type.field("mappingScreen", &ControlsMappingLanguageSetting::mappingScreen);
}

void ControlsMappingLanguageSetting::enable() {
    // Read afresh on every enable, so a language changed since the last one is picked up here.
    std::string code = Language::CurrentLanguageCode();
    for (const LanguagueSetting& setting : settings)
        if (setting.languagueCode == code) return mappingScreen->SetLanguage(setting.data.get());
}

} // namespace zubo
