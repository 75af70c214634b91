#pragma once

#include "core/catalogue/guid_asset.h"

namespace zubo {

/// A pair of things that craft together.
class CraftingPairAsset : public GUIDAsset {};

} // namespace zubo
