/*
 * Takes a reported id through catalogue lookup, save, service, toast and analytics, in that order.
 * The catalogue is loaded on first need and shared by the static methods; while it can't be
 * loaded, reports end in a warning and queries find no records. Record pointers handed out belong
 * to the catalogue.
 */
#include "services/achievements/achievement_manager.h"

#include "services/achievements/achievement_bridge.h"
#include "services/analytics/analytics_manager.h"

#include "core/language/language.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "menus/toast/toast_manager.h"

namespace zubo {

namespace {

engine::Global<engine::Ref<AchievementAsset>> achievementAsset;

} // namespace

engine::Global<bool> AchievementManager::showToast{true};

void AchievementManager::EnsureInitialized() {
    // An early return or a failed load leaves the reference null, so the next call tries again.
    if (achievementAsset->get()) return;
    engine::World* world = engine::World::currentOrNull();
    if (!world || !world->hasResources()) return;
    if (AchievementAsset* loaded = world->resources().load<AchievementAsset>(ACHIEVEMENT_PATH))
        *achievementAsset = loaded;
}

AchievementAsset* AchievementManager::asset() {
    EnsureInitialized();
    return achievementAsset->get();
}

void AchievementManager::ReportAchievement(const std::string& ID) {
    AchievementAsset* catalogue = asset();
    Achievement* achievement = catalogue ? catalogue->GetAchievement(ID) : nullptr;
    // Nothing remembers an unknown id, so the warning comes with each report of it.
    if (!achievement) {
        engine::log::warning("Missing Achievement! {}", ID);
        return;
    }
    // The save decides whether the report is new, so it must come before the service, toast and
    // analytics; otherwise a caller reporting every frame would repeat them.
    if (!SaveManager::SaveAchievement(achievement)) return;
    AchievementBridge::ReportAchievement(*achievement);
    // A caption without a translation shows its key. Turning toasts off leaves the service and
    // analytics unaffected.
    if (showToast.get())
        ToastManager::ShowToast(Language::Get(achievement->captionKey).value_or(achievement->captionKey),
                                achievement->icon.get());
    AnalyticsManager::OnAchievmentReported(ID);
}

const std::vector<std::unique_ptr<Achievement>>& AchievementManager::GetAchievements() {
    // The method returns a reference, so the empty list has to outlive the call.
    static const std::vector<std::unique_ptr<Achievement>> none;
    AchievementAsset* catalogue = asset();
    return catalogue ? catalogue->achievements : none;
}

Achievement* AchievementManager::GetAchievement(const std::string& ID) {
    AchievementAsset* catalogue = asset();
    return catalogue ? catalogue->GetAchievement(ID) : nullptr;
}

bool AchievementManager::GetUnlockedAchievement(const std::string& ID) {
    if (Achievement* achievement = GetAchievement(ID)) return SaveManager::HasAchievement(achievement);
    engine::log::message("Achievement Manager / Achievement: {} not found!", ID);
    return false;
}

std::unique_ptr<std::vector<Achievement*>> AchievementManager::GetUnlockedAchievements() {
    AchievementAsset* catalogue = asset();
    const std::vector<std::string>& ids = SaveManager::GetAchievements();
    // Null means no stored ids at all. Ids unknown to the catalogue are skipped below, so two
    // stored ids with one known give a list of one, and a missing catalogue gives an empty list.
    if (ids.empty()) return nullptr;
    auto unlocked = std::make_unique<std::vector<Achievement*>>();
    for (const std::string& id : ids) {
        if (id.empty() || !catalogue) continue;
        if (Achievement* achievement = catalogue->GetAchievement(id)) unlocked->push_back(achievement);
    }
    return unlocked;
}

} // namespace zubo
