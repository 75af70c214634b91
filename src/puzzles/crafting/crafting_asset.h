#pragma once

#include "core/catalogue/guid_asset.h"

namespace zubo {

/// A crafting recipe of the catalogue.
class CraftingAsset : public GUIDAsset {};

} // namespace zubo
