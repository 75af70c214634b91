#pragma once
// The game's view of the localisation service. It keeps the service's language and the current slot's
// stored language in step, so each slot remembers its own, and translates texts built at run time.

#include "engine/base/event.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zubo {

class Language {
public:
    using OnLaguageChangedDelegate = std::function<void(std::string)>;
    /// The new language's name.
    static engine::Event<std::string>& OnLanguageChanged();

    /// Applies the slot's language to the service, or stores the service's choice in a slot that has none.
    static void Init();
    static bool initialised();
    static std::vector<std::string> GetAllLanguages();
    static std::vector<std::string> GetTermsList();
    static std::string CurrentLaguage();
    static std::string CurrentLanguageCode();
    /// The term in the current language; none when the service has no such term.
    static std::optional<std::string> Get(const std::string& term);
    /// Switches the service and the current slot to a language; nothing is saved.
    static void SwitchLanguage(const std::string& language);
};

} // namespace zubo
