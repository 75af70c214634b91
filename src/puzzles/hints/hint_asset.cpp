/*
 * Registers a hint spot's level and its ordered list of pictures.
 */
#include "puzzles/hints/hint_asset.h"

#include "core/catalogue/level_asset.h"

ENGINE_TYPE(zubo::HintAsset, zubo::GUIDAsset) {
    type.field("level", &zubo::HintAsset::level);
    type.field("hints", &zubo::HintAsset::hints);
}
