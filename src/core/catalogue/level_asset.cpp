/*
 * Answers lookups in a level's own lists and registers the level's fields. Lookups by guid go
 * straight to the shared templates in the header, while those by record pass through indexOf,
 * which takes the guid from the record. A failed search gives nullptr or -1, so callers must test
 * the result before using it.
 */
#include "core/catalogue/level_asset.h"

#include "core/catalogue/bone_asset.h"
#include "core/catalogue/bulb_asset.h"
#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/level_achievements_asset.h"
#include "core/catalogue/skin_asset.h"
#include "puzzles/hints/hint_asset.h"

namespace zubo {

namespace {
// Compares guids, not addresses, so another object with the same guid finds the entry. The null
// test must come first, as the guid is read from the record; an empty guid gives -1 as well.
template <class T> int indexOf(const T* record, const std::vector<engine::Ref<T>>& list) {
    return record ? LevelAsset::GetAssetIndex(record->guid, list) : -1;
}
} // namespace

CheckpointAsset* LevelAsset::GetCheckpoint(const std::string& guid) const {
    return GetAsset(guid, checkpoints);
}
BoneAsset* LevelAsset::GetBone(const std::string& guid) const {
    return GetAsset(guid, bones);
}
BulbAsset* LevelAsset::GetBulb(const std::string& guid) const {
    return GetAsset(guid, bulbs);
}
// Knows this level's skins only; those of no level are found through GameAsset::GetUniqueSkin.
SkinAsset* LevelAsset::GetSkin(const std::string& guid) const {
    return GetAsset(guid, skins);
}
// Empty entries are skipped but keep their place: in a list of none, A, B the guid of B gives 2.
// Of two entries with the same guid the first is found.
int LevelAsset::GetCheckpointIndex(const std::string& guid) const {
    return GetAssetIndex(guid, checkpoints);
}
int LevelAsset::GetCheckpointIndex(const CheckpointAsset* checkpoint) const {
    return indexOf(checkpoint, checkpoints);
}
int LevelAsset::GetBoneIndex(const std::string& guid) const {
    return GetAssetIndex(guid, bones);
}
int LevelAsset::GetBoneIndex(const BoneAsset* bone) const {
    return indexOf(bone, bones);
}
int LevelAsset::GetBulbIndex(const std::string& guid) const {
    return GetAssetIndex(guid, bulbs);
}
int LevelAsset::GetBulbIndex(const BulbAsset* bulb) const {
    return indexOf(bulb, bulbs);
}
int LevelAsset::GetSkinsIndex(const std::string& guid) const {
    return GetAssetIndex(guid, skins);
}
int LevelAsset::GetSkinsIndex(const SkinAsset* skin) const {
    return indexOf(skin, skins);
}

} // namespace zubo

ENGINE_TYPE(zubo::LevelAsset, zubo::GUIDAsset) {
    using zubo::LevelAsset;
    type.field("preview", &LevelAsset::preview);
    type.field("levelSceneGUID", &LevelAsset::levelSceneGUID);
    type.field("levelName", &LevelAsset::levelName);
    type.field("levelPartsGUIDs", &LevelAsset::levelPartsGUIDs);
    type.field("levelSceneName", &LevelAsset::levelSceneName);
    type.field("levelScenePartsName", &LevelAsset::levelScenePartsName);
    type.field("hidden", &LevelAsset::hidden);
    type.field("checkpoints", &LevelAsset::checkpoints);
    type.field("hints", &LevelAsset::hints);
    type.field("bones", &LevelAsset::bones);
    type.field("bulbs", &LevelAsset::bulbs);
    // GameAsset::UpdateAchievements takes the last entry as the reward only when the list holds
    // two or more.
    type.field("skins", &LevelAsset::skins);
    type.field("icon", &LevelAsset::icon);
    type.field("background", &LevelAsset::background);
    type.field("illustration", &LevelAsset::illustration);
    type.field("winScreen", &LevelAsset::winScreen);
    type.field("winScreenCh", &LevelAsset::winScreenCh);
    type.field("winScreenCht", &LevelAsset::winScreenCht);
    type.field("achievements", &LevelAsset::achievements);
    type.field("checkpointThumbnails", &LevelAsset::checkpointThumbnails);
}
