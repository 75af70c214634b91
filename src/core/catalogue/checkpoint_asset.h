#pragma once

#include "core/catalogue/guid_asset.h"
#include "engine/base/ref.h"

namespace zubo {

class LevelAsset;

enum class CheckpointType { DEFAULT = 0, BEGINNING = 1, ENDING = 2 };

/// One checkpoint of a level, where a stage begins.
class CheckpointAsset : public GUIDAsset {
public:
    engine::Ref<LevelAsset> level;
    CheckpointType type = CheckpointType::DEFAULT;
    /// Index into the level's scene parts; negative for the whole level scene.
    int part = -1;
};

} // namespace zubo
