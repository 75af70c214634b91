/*
 * Finds and adds a level's checkpoints by linear search.
 */
#include "core/save/level_data.h"

namespace zubo {

LevelStageData* LevelData::GetLevelStageData(const std::string& checkpoint) {
    for (auto& stage : unlockedStages)
        if (stage.ID == checkpoint) return &stage;
    return nullptr;
}

LevelStageData& LevelData::AddLevelStageData(const std::string& checkpoint) {
    // Returning the present stage keeps IDs unique and a repeated visit in its first place.
    if (LevelStageData* present = GetLevelStageData(checkpoint)) return *present;
    return unlockedStages.emplace_back(checkpoint);
}

} // namespace zubo
