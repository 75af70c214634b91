// Conditions of the game that scripts wait on, and the level loads they ask for.

#include "app/script.h"

#include "core/catalogue/game_asset.h"
#include "core/catalogue/level_asset.h"
#include "core/scene/scene_manager.h"
#include "core/screens/canvas_switcher.h"
#include "engine/scene/object.h"
#include "hero/input/player_cursor.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace app {
namespace {

// Accepts only text that is a number to its end: "3.5" uses 3 of 3 characters, while "3.5x" uses 3
// of 4 and fails. stof throws on empty text and on values out of range, which also gives false.
// After a failure the output may already be overwritten.
bool parseFloat(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

// Meant to be polled between frames. The hero is asked for as a plain Component, since only his
// presence matters here.
bool heroSpawned() {
    engine::Component* hero = zubo::SceneManager::GetPlayer<engine::Component>();
    zubo::SceneManager* level = zubo::SceneManager::loadedScene();
    // The first spawn's flag is raised once the iris has opened on him.
    return hero && zubo::SceneManager::inGame() && !zubo::SceneManager::_spawning && level &&
           level->isFirstSpawnEnabled();
}

// Only asks for the load: true means the request was made, and the caller must play frames until
// heroSpawned holds. On false the error is set and no load was asked for. Should two levels name
// the same scene, the later one in the catalogue is taken.
bool startLevel(const std::string& scene, int checkpoint, std::string& error) {
    zubo::GameAsset* game = zubo::GameAsset::Instance();
    zubo::LevelAsset* level = nullptr;
    if (game)
        for (auto& l : game->levels)
            if (l && l->levelSceneName == scene) level = l.get();
    if (!level) return error = "no level of the catalogue plays the scene \"" + scene + "\"", false;
    // The range is tested before the entry is read. With 6 checkpoints, 0 to 5 pass and 6 is
    // refused, as is a number whose entry is empty.
    if (checkpoint < 0 || checkpoint >= int(level->checkpoints.size()) || !level->checkpoints[checkpoint])
        return error = "the level \"" + level->levelName + "\" has " +
                       std::to_string(level->checkpoints.size()) + " checkpoints",
               false;
    // While the intro plays no screen is up yet, and its end would show the menu over the level.
    if (zubo::CanvasSwitcher::currentScreen.get().empty())
        return error = "the game is still starting: wait for it first (until screen MAIN)", false;
    zubo::CanvasSwitcher::instance()->loadLevel(level, level->checkpoints[checkpoint].get());
    return true;
}

bool showScreen(const std::string& id, std::string& error) {
    static constexpr std::string_view ids[] = {
        zubo::CanvasSwitcher::MAIN,       zubo::CanvasSwitcher::SETTINGS,  zubo::CanvasSwitcher::SLOTS,
        zubo::CanvasSwitcher::SKINS,      zubo::CanvasSwitcher::STATS,     zubo::CanvasSwitcher::LOADING,
        zubo::CanvasSwitcher::GAME,       zubo::CanvasSwitcher::PAUSE,     zubo::CanvasSwitcher::HINT,
        zubo::CanvasSwitcher::WINSCREEN,  zubo::CanvasSwitcher::ENDSCREEN, zubo::CanvasSwitcher::DEATHSCREEN,
        zubo::CanvasSwitcher::MAPCONTROLS};
    // An unknown id is turned away here, before the switcher sees it; a new screen must be added
    // to the list above to be reachable by this function.
    if (std::find(std::begin(ids), std::end(ids), id) == std::end(ids))
        return error = "no screen has the id \"" + id + "\"", false;
    zubo::CanvasSwitcher::instance()->showScreen(id, true);
    return true;
}

std::optional<glm::vec2> heroPosition() {
    engine::Component* hero = zubo::SceneManager::GetPlayer<engine::Component>();
    if (!hero) return std::nullopt;
    return hero->object().transform().position2D();
}

std::optional<glm::vec2> padPointerPosition() {
    if (!zubo::PlayerCursor::active) return std::nullopt;
    return glm::vec2(zubo::PlayerCursor::position);
}

// Checkpoint numbers for startLevel run from 0 to the count given here minus one. Previews, hidden
// levels and levels without checkpoints are left out, and without a catalogue the list is empty.
std::vector<PlayableLevel> playableLevels() {
    std::vector<PlayableLevel> out;
    if (zubo::GameAsset* game = zubo::GameAsset::Instance())
        for (auto& level : game->levels)
            if (level && !level->preview && !level->hidden && !level->checkpoints.empty())
                out.push_back({level->levelSceneName, int(level->checkpoints.size())});
    return out;
}

// In these conditions, false with the error set means that the words are wrong; false with the
// error untouched means that the condition does not hold now.
void addGameConditions(ScriptConditions& conditions) {
    conditions.add("screen", [](const std::vector<std::string>& a, std::string& error) {
        if (a.size() != 1) return error = "screen ID", false;
        const std::string& current = zubo::CanvasSwitcher::currentScreen;
        return current == a[0];
    });
    conditions.add("spawned", [](const std::vector<std::string>& a, std::string& error) {
        if (!a.empty()) return error = "spawned takes no words", false;
        return heroSpawned();
    });
    conditions.add("hero", [](const std::vector<std::string>& a, std::string& error) {
        float limit = 0;
        // The word count is tested first, so the words exist when they are read. "hero x > 12.5"
        // arrives as "x", ">" and "12.5".
        if (a.size() != 3 || (a[0] != "x" && a[0] != "y") || (a[1] != ">" && a[1] != "<") ||
            !parseFloat(a[2], limit))
            return error = "hero x|y >|< N", false;
        std::optional<glm::vec2> at = heroPosition();
        // A missing hero is no mistake in the script, so no error is set. Both comparisons are
        // strict: at exactly 12.5 neither > 12.5 nor < 12.5 holds.
        if (!at) return false;
        float v = a[0] == "x" ? at->x : at->y;
        return a[1] == ">" ? v > limit : v < limit;
    });
}

} // namespace app
