#pragma once

#include "engine/base/asset.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

#include <string>

namespace zubo {

/// One achievement of the game; a slot stores the ids of those unlocked.
class Achievement : public engine::Asset {
public:
    std::string name; ///< designer's label
    engine::Ref<engine::Picture> icon;
    std::string ID; ///< "com.plomvard.zubo2." and a lower-case name
    std::string AppleID;
    std::string AppleVelkorID;
    std::string MacID;
    std::string SteamID;
    std::string GooglePlayID; ///< the id the achievements service knows
    std::string HuaweiEUID;
    std::string captionKey;     ///< term of the title
    std::string descriptionKey; ///< term of the description
    std::string preEarnedKey;
    bool hidden = false; ///< left out of the statistics until unlocked
};

} // namespace zubo
