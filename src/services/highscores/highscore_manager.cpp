/*
 * Takes reported scores and times, hands them to the save manager and shows a toast when the
 * stored value changed. Scores and times both end in report, which first needs the record from the
 * catalogue. The catalogue is loaded by the first call that needs it and then shared. Reading a
 * best value goes straight to the save, while the list and the total go through the catalogue.
 */
#include "services/highscores/highscore_manager.h"

#include "core/language/language.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "menus/toast/toast_manager.h"

#include <cmath>

namespace zubo {

ENGINE_TYPE(HighscoreManager, engine::Component) {}

namespace {

engine::Global<engine::Ref<HighscoreAsset>> highscoreAsset;

HighscoreAsset* catalogue() {
    HighscoreManager::Init();
    return highscoreAsset->get();
}

} // namespace

engine::Global<bool> HighscoreManager::showToast{true};

void HighscoreManager::Init() {
    // A load that gave nothing leaves the reference null, so the next call tries again.
    if (highscoreAsset->get()) return;
    engine::World* world = engine::World::currentOrNull();
    HighscoreAsset* loaded =
        world && world->hasResources() ? world->resources().load<HighscoreAsset>(HIGHSCORE_PATH) : nullptr;
    *highscoreAsset = loaded;
    engine::log::message("Highscores Initialised: {}", loaded ? "True" : "False");
}

bool HighscoreManager::ReportBestHighscore(const std::string& ID, int value) {
    engine::log::message("ReportBestHighscore: {}, value: {}", ID, value);
    return report(ID, value);
}

bool HighscoreManager::ReportBestTime(const std::string& ID, float value) {
    engine::log::message("ReportBestTime: {}, value: {}", ID, value);
    // Rounded, not truncated, because a float often lies just below its decimal: 0.29f times 100
    // is about 28.999999, which a plain cast would store as 28 instead of 29.
    return ReportBestHighscore(ID, int(std::nearbyint(double(value) * 100.0)));
}

// The argument's type picks the unit: an int 12 means 0.12 seconds here, while 12.0f means twelve
// seconds.
bool HighscoreManager::ReportBestTime(const std::string& ID, int value) {
    return report(ID, value);
}

bool HighscoreManager::report(const std::string& ID, int value) {
    HighscoreAsset* asset = catalogue();
    Highscore* record = asset ? asset->GetHighscore(ID) : nullptr;
    if (!record) {
        engine::log::warning("Missing Highscore! {}", ID);
        return false;
    }
    bool changed = SaveManager::SaveHighscore(*record, value);
    // Without a translation the caption key itself becomes the toast's title.
    if (changed && showToast.get())
        ToastManager::ShowToast(Language::Get(record->captionKey).value_or(record->captionKey),
                                record->icon.get());
    return changed;
}

const std::vector<std::unique_ptr<Highscore>>& HighscoreManager::GetHighscores() {
    // Static, since the function returns a reference that must outlive the call.
    static const std::vector<std::unique_ptr<Highscore>> none;
    HighscoreAsset* asset = catalogue();
    return asset ? asset->highscores : none;
}

Highscore* HighscoreManager::GetHighscore(const std::string& ID) {
    HighscoreAsset* asset = catalogue();
    return asset ? asset->GetHighscore(ID) : nullptr;
}

bool HighscoreManager::GetBestHighscore(const std::string& ID, int& score) {
    // Zeroed first, so a lookup that writes nothing still leaves 0 for the caller.
    score = 0;
    return SaveManager::GetHighscore(ID, score);
}

bool HighscoreManager::GetBestTime(const std::string& ID, float& score) {
    int hundredths = 0;
    bool found = GetBestHighscore(ID, hundredths);
    score = float(hundredths) * 0.01f;
    return found;
}

int HighscoreManager::GetScoreTotal() {
    int total = 0;
    for (const auto& record : GetHighscores()) {
        // Hundredths of a second can't be added to points: scores of 300 and 200 beside a time of
        // 1234 total 500.
        if (!record || record->format == HighscoreFormatType::time) continue;
        int score = 0;
        if (GetBestHighscore(record->ID, score)) total += score;
    }
    return total;
}

} // namespace zubo
