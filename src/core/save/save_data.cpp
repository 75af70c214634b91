/*
 * Fills a slot's reached levels from the catalogue. Both methods build their records through one
 * helper and replace the old list only once there is something to put in it.
 */
#include "core/save/save_data.h"

#include "core/catalogue/checkpoint_asset.h"
#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "engine/base/log.h"

namespace zubo {

namespace {
/// The level's record with its first checkpoint reached; none when the level or that checkpoint is missing.
std::optional<LevelData> atFirstCheckpoint(const LevelAsset* level) {
    // The first entry itself may be null, so it is checked before its guid is read.
    if (!level || level->checkpoints.empty() || !level->checkpoints.front()) return std::nullopt;
    LevelData record(level->guid);
    record.AddLevelStageData(level->checkpoints.front()->guid);
    return record;
}
} // namespace

void SaveData::UnlockFirstLevelCheckpoint() {
    GameAsset* game = GameAsset::Instance();
    auto first = atFirstCheckpoint(game && !game->levels.empty() ? game->levels.front().get() : nullptr);
    if (!first) {
        engine::log::error("UnlockFirstLevelCheckpoint: the catalogue has no first level with a checkpoint");
        return;
    }
    // On the error path above, the slot keeps the levels it had.
    unlockedLevels = {std::move(*first)};
}

void SaveData::UnlockFirstCheckpointInEveryLevel() {
    engine::log::message("[UnlockFirstCheckpointInEveryLevel]");
    GameAsset* game = GameAsset::Instance();
    if (!game || game->levels.empty()) {
        engine::log::warning("Levels are null");
        return;
    }
    std::deque<LevelData> built;
    // Levels that yield no record are skipped, so the result can be shorter than the catalogue.
    for (auto& level : game->levels)
        if (auto record = atFirstCheckpoint(level.get())) built.push_back(std::move(*record));
    if (!built.empty()) unlockedLevels = std::move(built);
}

} // namespace zubo
