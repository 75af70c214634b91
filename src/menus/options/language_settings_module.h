#pragma once
// The game's language, stepped with two arrows; the label names the language in itself. The choice is kept
// in the slot (in memory), so it survives the next start and a later slot change brings the slot's own back.

#include "menus/options/settings_module.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace zubo {

class LanguageSettingsModule : public SettingsModule {
public:
    static constexpr const char* LANGUAGE_TERM = "UI/LANGUAGE";

    engine::Ref<engine::Button> previousLanguageButton;
    engine::Ref<engine::Button> nextLanguageButton;
    engine::Ref<engine::Text> languageLabel;
    std::vector<std::string> languages;
    int current = -1;

    void PreviousLanguage();
    void NextLanguage();
    void SetLanguage(const std::string& language);
    void UpdateNavigation(const engine::Navigation& navigation) override;

    void enable() override;
};

} // namespace zubo
