#pragma once
// Texts by term ("UI/MENU/ARE_YOU_SURE"), one file per language in content/text/ ({"language": "English",
// "code": "en", "terms": {...}}). A term missing from the current language falls back to English, then to
// the term itself.

#include "engine/base/event.h"
#include "engine/scene/world.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

class Localisation : public Module {
public:
    explicit Localisation(Resources* resources);

    std::string translate(std::string_view term) const;
    bool hasTerm(std::string_view term) const;
    /// Language names in file order ("English", "Czech").
    std::vector<std::string> languages() const;
    /// Every term of every language, sorted, each once.
    std::vector<std::string> terms() const;
    const std::string& currentLanguage() const { return current_; }
    /// Switches and raises `onLanguageChanged`; an unknown name is a warning and changes nothing. `force`
    /// raises the event even when the language does not change.
    bool setLanguage(const std::string& name, bool force = false);
    std::string codeOf(const std::string& name) const;
    std::string nameOfCode(const std::string& code) const;
    Event<> onLanguageChanged;

    /// Adds or replaces terms at run time (tests, content packs).
    void addTerms(const std::string& language, const std::string& code,
                  std::map<std::string, std::string> terms);

private:
    struct Language {
        std::string name, code;
        std::map<std::string, std::string, std::less<>> terms;
    };
    const Language* find(const std::string& name) const;
    std::vector<Language> languages_;
    std::string current_;
};

/// The current world's localisation, or null when none is installed.
Localisation* localisation();
/// Translates through the current world's localisation (the term itself when there is none).
std::string translate(std::string_view term);

} // namespace engine
