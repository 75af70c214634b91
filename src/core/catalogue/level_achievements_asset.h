#pragma once

#include "core/catalogue/guid_asset.h"
#include "engine/base/ref.h"

#include <string>

namespace zubo {

class LevelAsset;

/// The achievement ids a level earns; an empty id earns nothing.
class LevelAchievementsAsset : public GUIDAsset {
public:
    engine::Ref<LevelAsset> level;
    std::string completedLevel;
    std::string collectedAllBulbs;
    std::string collectedAllBones;
    std::string collectedAll;
};

} // namespace zubo
