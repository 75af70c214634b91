/*
 * Registers the checkpoint record: its level, its type and the scene part it lies in.
 */
#include "core/catalogue/checkpoint_asset.h"

#include "core/catalogue/level_asset.h"

ENGINE_TYPE(zubo::CheckpointAsset, zubo::GUIDAsset) {
    type.field("level", &zubo::CheckpointAsset::level);
    type.field("type", &zubo::CheckpointAsset::type);
    type.field("part", &zubo::CheckpointAsset::part);
}
