/*
 * Registers the achievement record: its level and four ids, of which GameAsset::UpdateAchievements
 * reports the three for collecting and leaves completedLevel alone.
 */
#include "core/catalogue/level_achievements_asset.h"

#include "core/catalogue/level_asset.h"

ENGINE_TYPE(zubo::LevelAchievementsAsset, zubo::GUIDAsset) {
    type.field("level", &zubo::LevelAchievementsAsset::level);
    type.field("completedLevel", &zubo::LevelAchievementsAsset::completedLevel);
    type.field("collectedAllBulbs", &zubo::LevelAchievementsAsset::collectedAllBulbs);
    type.field("collectedAllBones", &zubo::LevelAchievementsAsset::collectedAllBones);
    type.field("collectedAll", &zubo::LevelAchievementsAsset::collectedAll);
}
