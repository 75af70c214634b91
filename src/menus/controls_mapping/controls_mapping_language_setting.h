#pragma once
// Gives the controls screen the words of the game's current language, where it has them.

#include "engine/base/codec.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zubo {

class ControlsMappingLanguage;
class ControlsMappingScreen;

struct LanguagueSetting {
    std::string languagueCode; ///< as the localisation service names it ("en", "cs"); case counts
    engine::Ref<ControlsMappingLanguage> data;
    static void describe(engine::StructFields<LanguagueSetting>& f);
};

class ControlsMappingLanguageSetting : public engine::Component {
public:
    std::vector<LanguagueSetting> settings;
    engine::Ref<ControlsMappingScreen> mappingScreen;

    /// The first entry for the current language code; with none, the screen keeps its words.
    void enable() override;
};

} // namespace zubo
