#pragma once
// The game-data catalogue, loaded from the resource "GameData" on first use: the levels in order of play,
// the main-menu record and the skins that belong to no level. Besides lookups it stores a collected bone,
// bulb or skin, reports what the collection earns, and saves.

#include "core/catalogue/level_asset.h"
#include "engine/base/asset.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

#include <string>
#include <vector>

namespace zubo {

class GUIDAsset;
class SkinAsset;
class BoneAsset;
class BulbAsset;

class GameAsset : public engine::Asset {
public:
    engine::Ref<LevelAsset> mainMenu;
    std::vector<engine::Ref<LevelAsset>> levels; ///< in order of play
    engine::Ref<engine::Picture> challengeBackground;
    engine::Ref<SkinAsset> defaultSkin;              ///< worn while the slot has none selected
    std::vector<engine::Ref<SkinAsset>> uniqueSkins; ///< skins of no level, such as the challenge reward

    /// The catalogue, loaded when first asked for; none (with an error) when the resource is missing.
    static GameAsset* Instance();

    template <class T> static T* GetAsset(const std::vector<engine::Ref<T>>& list, const std::string& guid) {
        return LevelAsset::GetAsset(guid, list);
    }
    template <class T>
    static int GetAssetIndex(const std::vector<engine::Ref<T>>& list, const std::string& guid) {
        return LevelAsset::GetAssetIndex(guid, list);
    }

    LevelAsset* GetLevel(const std::string& guid) const;
    int getLevelIndex(const std::string& guid) const;
    SkinAsset* GetUniqueSkin(const std::string& guid) const;
    /// Searched in the levels first, then among the unique skins.
    SkinAsset* GetSkin(const std::string& guid) const;
    BulbAsset* GetBulb(const std::string& guid) const;
    BoneAsset* GetBone(const std::string& guid) const;

    /// Whether the current slot holds that bone, bulb or skin.
    bool SaveHasCollectible(const GUIDAsset* record) const;
    /// Stores a picked-up bone, bulb or skin in the current slot, reports what it earns and saves.
    GUIDAsset* SaveAddCollectible(GUIDAsset* record);
    /// Reports the collectable achievements of the loaded level and hands out its all-bones skin.
    void UpdateAchievements();
};

} // namespace zubo
