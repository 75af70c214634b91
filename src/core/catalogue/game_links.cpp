/*
 * Holds the shared set of hooks through which the core reaches the layers above it. Each call
 * tests its hook first and otherwise answers with no level, a standard game or nothing done.
 */
#include "core/catalogue/game_links.h"

#include "engine/base/global.h"

namespace zubo {

namespace {
engine::Global<GameLinks> links;
}

GameLinks& GameLinks::get() {
    return links;
}

LevelAsset* GameLinks::LoadedLevel() {
    return links->loadedLevel ? links->loadedLevel() : nullptr;
}

GameType GameLinks::RunningGameType() {
    return links->gameType ? links->gameType() : GameType::STANDARD;
}

void GameLinks::ReportAchievement(const std::string& id) {
    if (links->reportAchievement) links->reportAchievement(id);
}

void GameLinks::ShowToast(const std::string& title, engine::Picture* icon) {
    if (links->showToast) links->showToast(title, icon);
}

} // namespace zubo
