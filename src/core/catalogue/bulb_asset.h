#pragma once

#include "core/catalogue/guid_asset.h"
#include "engine/base/ref.h"

namespace zubo {

class LevelAsset;

/// A bulb to collect; bulbs pay for hints.
class BulbAsset : public GUIDAsset {
public:
    engine::Ref<LevelAsset> level;
};

} // namespace zubo
