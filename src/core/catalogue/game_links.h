#pragma once
// What the core's records and switches need from the layers built on them: which level is loaded and which
// kind of game runs (the scene registry), where achievement reports go (the achievement service) and where
// the new-skin toast shows (the toast pop-up). Each of those sets its link when the game starts; a link not
// set means no level is loaded, a standard game, and nobody to tell. A new world clears them.

#include "engine/render/texture.h"

#include <functional>
#include <string>

namespace zubo {

class LevelAsset;

enum class GameType { STANDARD = 0, CHALLENGE = 1 };

struct GameLinks {
    std::function<LevelAsset*()> loadedLevel;
    std::function<GameType()> gameType;
    std::function<void(const std::string& id)> reportAchievement;
    std::function<void(const std::string& title, engine::Picture* icon)> showToast;

    static GameLinks& get();

    // What the core calls; each does nothing while its link is not set.
    static LevelAsset* LoadedLevel();
    static GameType RunningGameType();
    static void ReportAchievement(const std::string& id);
    static void ShowToast(const std::string& title, engine::Picture* icon);
};

} // namespace zubo
