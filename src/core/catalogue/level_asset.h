#pragma once
// A playable level: its scenes, checkpoints, hint spots, collectables and pictures.

#include "core/catalogue/guid_asset.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

#include <string>
#include <vector>

namespace zubo {

class CheckpointAsset;
class HintAsset;
class BoneAsset;
class BulbAsset;
class SkinAsset;
class LevelAchievementsAsset;

class LevelAsset : public GUIDAsset {
public:
    bool preview = false; ///< shown as a preview only: no play, no statistics
    std::string levelSceneGUID;
    std::string levelName; ///< display name
    std::vector<std::string> levelPartsGUIDs;
    std::string levelSceneName; ///< the scene to load
    /// Scenes of a split level, indexed by a checkpoint's `part`.
    std::vector<std::string> levelScenePartsName;
    bool hidden = false;                                   ///< offered only while hidden levels are shown
    std::vector<engine::Ref<CheckpointAsset>> checkpoints; ///< in level order; the level starts at the first
    std::vector<engine::Ref<HintAsset>> hints;
    std::vector<engine::Ref<BoneAsset>> bones;
    std::vector<engine::Ref<BulbAsset>> bulbs;
    /// The last one is the reward for every bone of the level, so it is not placed in the scene.
    std::vector<engine::Ref<SkinAsset>> skins;
    // Stored paths of pictures; the resource path is what follows "Resources/", less the extension.
    std::string icon;
    std::string background;
    std::string illustration;
    engine::Ref<engine::Picture> winScreen;
    engine::Ref<engine::Picture> winScreenCh;
    engine::Ref<engine::Picture> winScreenCht;
    engine::Ref<LevelAchievementsAsset> achievements; ///< may be none
    std::string checkpointThumbnails;                 ///< stored path of the level's CheckpointThumbnails

    CheckpointAsset* GetCheckpoint(const std::string& guid) const;
    BoneAsset* GetBone(const std::string& guid) const;
    BulbAsset* GetBulb(const std::string& guid) const;
    SkinAsset* GetSkin(const std::string& guid) const;
    int GetCheckpointIndex(const std::string& guid) const;
    int GetCheckpointIndex(const CheckpointAsset* checkpoint) const;
    int GetBoneIndex(const std::string& guid) const;
    int GetBoneIndex(const BoneAsset* bone) const;
    int GetBulbIndex(const std::string& guid) const;
    int GetBulbIndex(const BulbAsset* bulb) const;
    int GetSkinsIndex(const std::string& guid) const;
    int GetSkinsIndex(const SkinAsset* skin) const;
    /// Whether the level is played in more than one scene part.
    bool isLevelSplited() const { return levelScenePartsName.size() > 1; }

    /// The first present entry with that guid; none for an empty guid.
    template <class T> static T* GetAsset(const std::string& guid, const std::vector<engine::Ref<T>>& list);
    template <class T>
    static int GetAssetIndex(const std::string& guid, const std::vector<engine::Ref<T>>& list);
};

template <class T>
int LevelAsset::GetAssetIndex(const std::string& guid, const std::vector<engine::Ref<T>>& list) {
    if (guid.empty()) return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (const T* entry = list[i].get(); entry && entry->guid == guid) return int(i);
    return -1;
}

template <class T> T* LevelAsset::GetAsset(const std::string& guid, const std::vector<engine::Ref<T>>& list) {
    int index = GetAssetIndex(guid, list);
    return index < 0 ? nullptr : list[size_t(index)].get();
}

} // namespace zubo
