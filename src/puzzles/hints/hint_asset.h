#pragma once

#include "core/catalogue/guid_asset.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

#include <vector>

namespace zubo {

class LevelAsset;

/// One hint spot: the pictures a player unlocks there, one after another.
class HintAsset : public GUIDAsset {
public:
    engine::Ref<LevelAsset> level; ///< the level that holds the spot
    std::vector<engine::Ref<engine::Picture>> hints;
};

} // namespace zubo
