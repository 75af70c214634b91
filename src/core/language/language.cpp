/*
 * Puts static calls in front of the localisation service and ties its language to the one stored
 * in the save. The reading methods run Init first, so a stored language that has changed since the
 * last call reaches the service before it answers. SwitchLanguage changes both sides and then
 * tells the listeners. Without a service the calls return empty results or do nothing.
 */
#include "core/language/language.h"

#include "core/save/save_manager.h"
#include "engine/base/global.h"
#include "engine/content/localisation.h"

#include <algorithm>

namespace zubo {

namespace {
engine::Global<engine::Event<std::string>> languageChanged;
}

engine::Event<std::string>& Language::OnLanguageChanged() {
    return languageChanged;
}

// Runs before each read and raises no event, so listeners hear of a language through
// SwitchLanguage and not when a stored one is applied here.
void Language::Init() {
    engine::Localisation* service = engine::localisation();
    if (!service) return;
    const std::string& stored = SaveManager::CurrentLanguage();
    if (stored.empty())
        SaveManager::setCurrentLanguage(service->currentLanguage());
    else
        service->setLanguage(stored);
}

bool Language::initialised() {
    Init();
    engine::Localisation* service = engine::localisation();
    return service && !service->currentLanguage().empty();
}

std::vector<std::string> Language::GetAllLanguages() {
    Init();
    engine::Localisation* service = engine::localisation();
    return service ? service->languages() : std::vector<std::string>{};
}

std::vector<std::string> Language::GetTermsList() {
    Init();
    engine::Localisation* service = engine::localisation();
    return service ? service->terms() : std::vector<std::string>{};
}

std::string Language::CurrentLaguage() {
    Init();
    engine::Localisation* service = engine::localisation();
    return service ? service->currentLanguage() : std::string();
}

std::string Language::CurrentLanguageCode() {
    Init();
    engine::Localisation* service = engine::localisation();
    return service ? service->codeOf(service->currentLanguage()) : std::string();
}

std::optional<std::string> Language::Get(const std::string& term) {
    Init();
    engine::Localisation* service = engine::localisation();
    // Checking the term first lets a caller tell an unknown term from one whose translation is an
    // empty text.
    if (!service || !service->hasTerm(term)) return std::nullopt;
    return service->translate(term);
}

void Language::SwitchLanguage(const std::string& language) {
    engine::Localisation* service = engine::localisation();
    if (!service || language == service->currentLanguage()) return;
    auto known = service->languages();
    if (std::find(known.begin(), known.end(), language) != known.end()) service->setLanguage(language);
    // Stores what the service reports and not the argument: an unknown name leaves the service as
    // it was, and its present language is stored and announced.
    SaveManager::setCurrentLanguage(service->currentLanguage());
    OnLanguageChanged().raise(service->currentLanguage());
}

} // namespace zubo
