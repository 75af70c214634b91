/*
 * Finds catalogue records by guid and turns a pick-up into a stored record, achievement reports
 * and, for a skin, a toast. Bones, bulbs and skins are searched level by level through the lookups
 * of LevelAsset. SaveAddCollectible stores the record, then calls UpdateAchievements, which counts
 * what the save holds for the loaded level. That may call SaveAddCollectible again for a reward
 * skin, so the two methods recurse into each other.
 */
#include "core/catalogue/game_asset.h"

#include "core/catalogue/bone_asset.h"
#include "core/catalogue/bulb_asset.h"
#include "core/catalogue/level_achievements_asset.h"
#include "core/catalogue/skin_asset.h"
#include "core/language/language.h"
#include "core/save/save_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "menus/toast/toast_manager.h"
#include "services/achievements/achievement_manager.h"

namespace zubo {

namespace {

engine::Global<engine::Ref<GameAsset>> instance;

constexpr const char* NEW_SKIN_TERM = "TOAST/NEW_SKIN";
constexpr const char* FASHION_GURU = "com.plomvard.zubo2.fashionguru";
constexpr const char* FIRST_FIVE_CLEARED = "com.plomvard.zubo2.firstfivecleared";

void reportUnlessEmpty(const std::string& id) {
    if (!id.empty()) AchievementManager::ReportAchievement(id);
}

} // namespace

GameAsset* GameAsset::Instance() {
    if (GameAsset* held = instance->get()) return held;
    engine::World* world = engine::World::currentOrNull();
    GameAsset* loaded =
        world && world->hasResources() ? world->resources().load<GameAsset>("GameData") : nullptr;
    // Having no world or no resources ends here too, like a missing resource. The failure is not
    // remembered, so the next call tries again.
    if (!loaded) {
        engine::log::error("There is no Game Asset in Resource Folder!");
        return nullptr;
    }
    *instance = loaded;
    return loaded;
}

LevelAsset* GameAsset::GetLevel(const std::string& guid) const {
    return GetAsset(levels, guid);
}

// The position in order of play, or -1 for an empty or unknown guid.
int GameAsset::getLevelIndex(const std::string& guid) const {
    return GetAssetIndex(levels, guid);
}

SkinAsset* GameAsset::GetUniqueSkin(const std::string& guid) const {
    return GetAsset(uniqueSkins, guid);
}

SkinAsset* GameAsset::GetSkin(const std::string& guid) const {
    // An empty guid matches no entry, so the walk over the levels is skipped.
    if (guid.empty()) return nullptr;
    for (auto& level : levels)
        if (level)
            if (SkinAsset* skin = level->GetSkin(guid)) return skin;
    return GetUniqueSkin(guid);
}

BulbAsset* GameAsset::GetBulb(const std::string& guid) const {
    // Entries without a level are passed over, and the first level that knows the guid decides.
    for (auto& level : levels)
        if (level)
            if (BulbAsset* bulb = level->GetBulb(guid)) return bulb;
    return nullptr;
}

BoneAsset* GameAsset::GetBone(const std::string& guid) const {
    for (auto& level : levels)
        if (level)
            if (BoneAsset* bone = level->GetBone(guid)) return bone;
    return nullptr;
}

// A null record fails all three casts and gives false, as does a record of another kind.
bool GameAsset::SaveHasCollectible(const GUIDAsset* record) const {
    if (auto* bone = dynamic_cast<const BoneAsset*>(record)) return SaveManager::HasBone(bone);
    if (auto* bulb = dynamic_cast<const BulbAsset*>(record)) return SaveManager::HasBulb(bulb);
    if (auto* skin = dynamic_cast<const SkinAsset*>(record)) return SaveManager::HasSkin(skin);
    return false;
}

// Returns the record it was given. One that is no bone, bulb or skin is not stored, but the
// achievements are still checked and the save written.
GUIDAsset* GameAsset::SaveAddCollectible(GUIDAsset* record) {
    if (!record) return record;
    if (auto* bone = dynamic_cast<BoneAsset*>(record)) {
        SaveManager::SaveBone(bone);
    } else if (auto* bulb = dynamic_cast<BulbAsset*>(record)) {
        SaveManager::SaveBulb(bulb);
    } else if (auto* skin = dynamic_cast<SkinAsset*>(record)) {
        SaveManager::SaveSkin(skin);
        // The toast shows text: the term is translated here.
        ToastManager::ShowToast(Language::Get(NEW_SKIN_TERM).value_or(NEW_SKIN_TERM), skin->thumbnail.get());
    }
    // Runs after the record is stored, so that its counts include it. When it hands out a reward,
    // the nested call has already saved once before the save below.
    UpdateAchievements();
    SaveManager::Save();
    return record;
}

// Works on the loaded level, which need not be the level of the record just stored, and does
// nothing while none is loaded.
void GameAsset::UpdateAchievements() {
    SceneManager* loaded = SceneManager::loadedScene();
    LevelAsset* level = loaded ? loaded->Level() : nullptr;
    if (!level) return;
    // Counted once, before the reward skin below can change them.
    const bool allBones = SaveManager::GetBonesInLevel(*level) == int(level->bones.size());
    // Compares with the length of the list, so a level without bulbs needs a count of 0.
    const bool allBulbs = SaveManager::GetBulbsInLevel(*level) == int(level->bulbs.size());
    const bool allSkins = SaveManager::GetSkinsInLevel(*level) == int(level->skins.size());
    const LevelAchievementsAsset* ids = level->achievements.get();

    if (allBones && ids) {
        reportUnlessEmpty(ids->collectedAllBones);
        // The last skin rewards every bone; a reward without a guid could never be stored, so is skipped.
        SkinAsset* reward = level->skins.size() >= 2 ? level->skins.back().get() : nullptr;
        // The HasSkin test ends the recursion, as the nested pass finds the reward stored. With 3
        // skins of which 2 are held, allSkins stays false in this pass, while the nested one
        // counts 3 and can report collectedAll.
        if (reward && !reward->guid.empty() && !SaveManager::HasSkin(reward)) SaveAddCollectible(reward);
    }
    if (allBulbs && ids) reportUnlessEmpty(ids->collectedAllBulbs);
    if (allBulbs && allSkins && allBones && ids) reportUnlessEmpty(ids->collectedAll);
    // These two do not depend on the level's own achievement ids, so they are checked even when it
    // has no such record.
    if (SaveManager::CollectedAllSkins()) AchievementManager::ReportAchievement(FASHION_GURU);
    if (SaveManager::ClearedFirstLevelPack()) AchievementManager::ReportAchievement(FIRST_FIVE_CLEARED);
}

} // namespace zubo

ENGINE_TYPE(zubo::GameAsset, engine::Asset) {
    using zubo::GameAsset;
    type.field("mainMenu", &GameAsset::mainMenu);
    type.field("levels", &GameAsset::levels);
    type.field("challengeBackground", &GameAsset::challengeBackground);
    type.field("defaultSkin", &GameAsset::defaultSkin);
    type.field("uniqueSkins", &GameAsset::uniqueSkins);
}
