/*
 * Registers the bone record and its level link with the engine.
 */
#include "core/catalogue/bone_asset.h"

#include "core/catalogue/level_asset.h"

ENGINE_TYPE(zubo::BoneAsset, zubo::GUIDAsset) {
    type.field("level", &zubo::BoneAsset::level);
}
