#pragma once
// Base of every catalogue record: one string guid, unique across the catalogue, set by whoever authors the
// record. Records are told apart by guid, compared exactly.

#include "engine/base/asset.h"
#include "engine/scene/ref_codec.h"

#include <string>

namespace zubo {

class GUIDAsset : public engine::Asset {
public:
    std::string guid;
};

} // namespace zubo
