#pragma once

#include "core/catalogue/guid_asset.h"
#include "engine/base/ref.h"

namespace zubo {

class LevelAsset;

/// A bone to collect.
class BoneAsset : public GUIDAsset {
public:
    engine::Ref<LevelAsset> level;
};

} // namespace zubo
