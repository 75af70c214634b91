/*
 * Holds the term tables of the loaded languages and looks terms up by the current language's name,
 * then in English. The constructor feeds each text file through addTerms, moves English to the
 * front and makes the first language current. After that, setLanguage only changes the current
 * name and raises the event, so texts already fetched stay as they were until someone translates
 * again. The free functions reach the module through the current world and also work without one.
 */
#include "engine/content/localisation.h"

#include "engine/base/log.h"
#include "engine/content/resources.h"

#include <algorithm>
#include <set>

namespace engine {

// Without resources the table starts empty, and the first language passed to addTerms becomes
// current.
Localisation::Localisation(Resources* resources) {
    if (!resources) return;
    for (const std::string& file : resources->list("text")) {
        // The size test comes first because size() - 5 would wrap around for a shorter name.
        if (file.size() < 5 || file.substr(file.size() - 5) != ".json") continue;
        auto v = resources->readValue("text/" + file);
        if (!v) continue;
        const Value* name = v->find("language");
        const Value* code = v->find("code");
        const Value* terms = v->find("terms");
        // The name and terms are required, the code is not. A file lacking them is reported and
        // the next one is read.
        if (!name || !name->isString() || !terms || !terms->isMembers()) {
            resources->report({"text/" + file, "", "a language file needs \"language\" and \"terms\""});
            continue;
        }
        std::map<std::string, std::string> map;
        // Terms whose value is not a string are left out, so they fall back like missing ones.
        for (auto& [term, text] : terms->asMembers())
            if (text.isString()) map[term] = text.asString();
        addTerms(name->asString(), code && code->isString() ? code->asString() : "", std::move(map));
    }
    // English first: it is the fallback and the default.
    std::stable_partition(languages_.begin(), languages_.end(),
                          [](const Language& l) { return l.name == "English"; });
    // addTerms has already made the first file's language current, so it must be chosen again
    // after the reordering: with Czech read before English, this switches from Czech to English.
    if (!languages_.empty()) current_ = languages_.front().name;
}

void Localisation::addTerms(const std::string& language, const std::string& code,
                            std::map<std::string, std::string> terms) {
    // A known language is merged into: later texts replace earlier ones under the same term, and
    // its existing code is kept whatever `code` says.
    for (auto& l : languages_)
        if (l.name == language) {
            for (auto& [k, v] : terms)
                l.terms[k] = v;
            return;
        }
    Language l{language, code, {}};
    for (auto& [k, v] : terms)
        l.terms[k] = v;
    languages_.push_back(std::move(l));
    if (current_.empty()) current_ = language;
}

// The pointer leads into languages_, so it must not be kept across an addTerms call that adds a
// language.
const Localisation::Language* Localisation::find(const std::string& name) const {
    for (auto& l : languages_)
        if (l.name == name) return &l;
    return nullptr;
}

// An entry with an empty text counts as found and is returned as it is.
std::string Localisation::translate(std::string_view term) const {
    for (const Language* l : {find(current_), find("English")})
        if (l)
            if (auto it = l->terms.find(term); it != l->terms.end()) return it->second;
    return std::string(term);
}

bool Localisation::hasTerm(std::string_view term) const {
    const Language* english = find("English");
    const Language* current = find(current_);
    return (current && current->terms.count(term)) || (english && english->terms.count(term));
}

std::vector<std::string> Localisation::languages() const {
    std::vector<std::string> out;
    for (auto& l : languages_)
        out.push_back(l.name);
    return out;
}

std::vector<std::string> Localisation::terms() const {
    // The set both sorts the terms and removes those shared between languages.
    std::set<std::string> all;
    for (auto& l : languages_)
        for (auto& [term, text] : l.terms)
            all.insert(term);
    return {all.begin(), all.end()};
}

bool Localisation::setLanguage(const std::string& name, bool force) {
    if (!find(name)) {
        log::warning("unknown language \"{}\"", name);
        return false;
    }
    if (name == current_ && !force) return true;
    // Set before the event is raised, so that handlers translating again get the new language.
    current_ = name;
    onLanguageChanged.raise();
    return true;
}

std::string Localisation::codeOf(const std::string& name) const {
    const Language* l = find(name);
    return l ? l->code : std::string();
}

// When several languages share a code, the first in the list wins.
std::string Localisation::nameOfCode(const std::string& code) const {
    for (auto& l : languages_)
        if (l.code == code) return l.name;
    return {};
}

// Null both when there is no current world and when that world has no such module.
Localisation* localisation() {
    World* w = World::currentOrNull();
    return w ? w->findModule<Localisation>() : nullptr;
}

std::string translate(std::string_view term) {
    Localisation* l = localisation();
    return l ? l->translate(term) : std::string(term);
}

} // namespace engine
