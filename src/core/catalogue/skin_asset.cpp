/*
 * Registers the skin record: its level link, the stored paths of template and texture, the
 * thumbnail and the bonus flag.
 */
#include "core/catalogue/skin_asset.h"

#include "core/catalogue/level_asset.h"

ENGINE_TYPE(zubo::SkinAsset, zubo::GUIDAsset) {
    type.field("level", &zubo::SkinAsset::level);
    type.field("templatePath", &zubo::SkinAsset::templatePath);
    type.field("texture", &zubo::SkinAsset::texture);
    type.field("thumbnail", &zubo::SkinAsset::thumbnail);
    type.field("bonusFreeSkin", &zubo::SkinAsset::bonusFreeSkin);
}
