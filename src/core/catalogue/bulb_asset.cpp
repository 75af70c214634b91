/*
 * Registers the bulb record and its level link with the engine.
 */
#include "core/catalogue/bulb_asset.h"

#include "core/catalogue/level_asset.h"

ENGINE_TYPE(zubo::BulbAsset, zubo::GUIDAsset) {
    type.field("level", &zubo::BulbAsset::level);
}
