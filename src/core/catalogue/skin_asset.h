#pragma once

#include "core/catalogue/guid_asset.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace zubo {

class LevelAsset;

/// A look for Zubo: the template and texture the hero's renderer loads.
class SkinAsset : public GUIDAsset {
public:
    engine::Ref<LevelAsset> level;          ///< none for a skin that belongs to no level
    std::string templatePath;               ///< stored path of the skin's template
    std::string texture;                    ///< stored path of its texture
    engine::Ref<engine::Picture> thumbnail; ///< also the icon of the new-skin toast
    bool bonusFreeSkin = false;
};

} // namespace zubo
