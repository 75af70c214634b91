/*
 * Registers the recipe asset type, which adds no fields of its own.
 */
#include "puzzles/crafting/crafting_asset.h"

ENGINE_TYPE(zubo::CraftingAsset, zubo::GUIDAsset) {}
