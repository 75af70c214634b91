/*
 * Registers the pair asset type, which adds no fields of its own.
 */
#include "puzzles/crafting/crafting_pair_asset.h"

ENGINE_TYPE(zubo::CraftingPairAsset, zubo::GUIDAsset) {}
