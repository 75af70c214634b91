#pragma once
// The catalogue of the game's achievements, one record each, written inline in one file.

#include "services/achievements/achievement.h"
#include "services/inline_records.h"

#include <memory>
#include <string>
#include <vector>

namespace zubo {

class AchievementAsset : public engine::Asset {
public:
    std::vector<std::unique_ptr<Achievement>> achievements; ///< in catalogue order

    /// The first record whose non-empty `ID` equals the id exactly; null when none.
    Achievement* GetAchievement(const std::string& ID) const;
};

} // namespace zubo
