#pragma once
// Where every part of the game reports a reached goal. The first report of an id in a slot stores it in the
// slot, hands it to the achievements service, shows its toast and sends its analytics event; later reports
// of it do nothing, so callers may report every frame.

#include "services/achievements/achievement_asset.h"

#include "engine/base/global.h"

#include <string>
#include <vector>

namespace zubo {

class AchievementManager {
public:
    static constexpr const char* ACHIEVEMENT_PATH = "Achievements/Achievements";
    static engine::Global<bool> showToast;

    /// Loads the catalogue unless it is held.
    static void EnsureInitialized();
    static void ReportAchievement(const std::string& ID);
    /// The catalogue's own list, in its order; empty without a catalogue.
    static const std::vector<std::unique_ptr<Achievement>>& GetAchievements();
    static Achievement* GetAchievement(const std::string& ID);
    /// Whether the current slot holds it; false (and a message) when the catalogue lacks it.
    static bool GetUnlockedAchievement(const std::string& ID);
    /// The slot's unlocked records in the save's order; null when the slot holds no id at all.
    static std::unique_ptr<std::vector<Achievement*>> GetUnlockedAchievements();

private:
    static AchievementAsset* asset();
};

} // namespace zubo
