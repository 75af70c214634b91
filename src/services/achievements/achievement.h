#pragma once

#include "engine/base/asset.h"

#include <string>

namespace zubo {

/// One achievement of the game; a slot stores the ids of those unlocked.
class Achievement : public engine::Asset {
public:
    std::string ID; ///< "com.plomvard.zubo2." and a lower-case name
};

} // namespace zubo
