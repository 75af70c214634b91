/*
 * Registers the guid field that records derived from GUIDAsset share.
 */
#include "core/catalogue/guid_asset.h"

ENGINE_TYPE(zubo::GUIDAsset, engine::Asset) {
    type.field("guid", &zubo::GUIDAsset::guid);
}
