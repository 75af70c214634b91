/*
 * Searches the catalogue in order, skipping null records and those without an id. The returned
 * pointer stays owned by the catalogue.
 */
#include "services/achievements/achievement_asset.h"

namespace zubo {

Achievement* AchievementAsset::GetAchievement(const std::string& ID) const {
    for (const auto& achievement : achievements)
        if (achievement && !achievement->ID.empty() && achievement->ID == ID) return achievement.get();
    return nullptr;
}

} // namespace zubo

ENGINE_TYPE(zubo::AchievementAsset, engine::Asset) {
    type.field("achievements", &zubo::AchievementAsset::achievements);
}
