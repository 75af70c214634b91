#pragma once

#include "engine/base/asset.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

#include <vector>

namespace zubo {

/// Pictures of a level's checkpoints for the level menu's checkpoint page.
class CheckpointThumbnails : public engine::Asset {
public:
    std::vector<engine::Ref<engine::Picture>> checkpointThumbnails; ///< one per checkpoint, in order
    engine::Ref<engine::Picture> ringGraphics;                      ///< drawn around each thumbnail
};

} // namespace zubo
