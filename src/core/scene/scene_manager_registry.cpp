// The registry half of SceneManager: heroes, roots and the cross-cutting events.

#include "core/scene/scene_manager.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <optional>

namespace zubo {
namespace {

using Players = std::optional<std::vector<engine::Ref<engine::Component>>>;
using Scenes = std::optional<std::vector<engine::Ref<SceneManager>>>;

// The optional tells "no hero was ever added" from "all heroes are gone": `GetPlayers` gives null
// for the first and an empty list for the second. `scenes` works the same way for
// `registeredScenes`.
engine::Global<Players> players;
engine::Global<Scenes> scenes;
engine::Global<engine::Ref<SceneManager>> loaded;
// A plain pointer that does not own the record. Null is a valid state: `respawnCheckpoint` then
// looks for the checkpoint of type BEGINNING.
engine::Global<CheckpointAsset*> respawnRecord{nullptr};
engine::Global<SceneManager::OnInputDelegate> inputEnabled;
engine::Global<SceneManager::OnInputDelegate> inputDisabled;
engine::Global<SceneManager::OnSpawnDelegate> firstSpawn;

} // namespace

engine::Global<bool> SceneManager::continuedChallengeMode{true};
engine::Global<SceneManager::GameType> SceneManager::gameType{SceneManager::GameType::STANDARD};
engine::Global<bool> SceneManager::_spawning{false};
engine::Global<bool> SceneManager::_inGame{false};
engine::Global<std::string> SceneManager::_lastLoadedSceneUID;
engine::Global<SceneManager::AddSceneDelegate> SceneManager::OnAddSceneHandler;
engine::Global<SceneManager::RemoveSceneDelegate> SceneManager::OnRemoveSceneHandler;

SceneManager::OnInputDelegate& SceneManager::OnInputEnabled() {
    return inputEnabled;
}
SceneManager::OnInputDelegate& SceneManager::OnInputDisabled() {
    return inputDisabled;
}
SceneManager::OnSpawnDelegate& SceneManager::OnFirstSpawn() {
    return firstSpawn;
}

SceneManager* SceneManager::loadedScene() {
    return loaded->get();
}

void SceneManager::setLoadedScene(SceneManager* scene) {
    loaded = engine::Ref<SceneManager>(scene);
}

CheckpointAsset* SceneManager::respawnCheckpointAsset() {
    return respawnRecord;
}
void SceneManager::setRespawnCheckpointAsset(CheckpointAsset* checkpoint) {
    respawnRecord = checkpoint;
}

// Registers a root once; a repeated call changes nothing, so the list keeps its registration
// order. `loaded` is separate and is set through `setLoadedScene`.
void SceneManager::AddScene(SceneManager* scene) {
    if (!scenes->has_value()) scenes = std::vector<engine::Ref<SceneManager>>{};
    auto& list = **scenes;
    if (std::find(list.begin(), list.end(), scene) == list.end()) list.emplace_back(scene);
}

void SceneManager::RemoveScene(SceneManager* scene) {
    if (!scenes->has_value()) return;
    std::erase_if(**scenes, [&](const engine::Ref<SceneManager>& r) { return r.get() == scene; });
}

SceneManager* SceneManager::GetScene(LevelAsset* level) {
    if (!scenes->has_value()) return nullptr;
    auto& list = **scenes;
    // Roots that have gone leave empty refs behind. They are dropped first because the loop reads
    // `r->level` without a check.
    std::erase_if(list, [](const engine::Ref<SceneManager>& r) { return !r; });
    for (auto& r : list)
        if (r->level.get() == level) return r.get();
    return nullptr;
}

const std::vector<engine::Ref<SceneManager>>* SceneManager::registeredScenes() {
    return scenes->has_value() ? &**scenes : nullptr;
}

void SceneManager::addPlayer(engine::Component* player) {
    if (!player) return;
    if (!players->has_value()) players = std::vector<engine::Ref<engine::Component>>{};
    auto& list = **players;
    for (auto& p : list)
        if (p.get() == player) return;
    list.emplace_back(player);
}

// The entry is erased before the hero is destroyed. With one hero registered, a second call for
// him finds the list empty and returns at the check above, so he is not destroyed twice.
void SceneManager::removePlayer(engine::Component* player) {
    if (!players->has_value() || (**players).empty() || !player) return;
    std::erase_if(**players, [&](const engine::Ref<engine::Component>& r) { return r.get() == player; });
    // A hero that is not already on its way out goes with its registration.
    engine::destroy(player);
}

// Destroys the heroes' whole objects, then empties the list but keeps it, so `GetPlayers` returns
// an empty list afterwards, not null.
void SceneManager::ClearAllPlayers() {
    if (!players->has_value()) return;
    for (auto& p : **players)
        if (engine::Component* c = p.get()) engine::destroy(&c->object());
    (**players).clear();
}

// Skips refs whose hero has gone without removing them: for a list of a gone hero and B it returns
// B.
engine::Component* SceneManager::firstPlayer() {
    if (!players->has_value()) return nullptr;
    for (auto& p : **players)
        if (engine::Component* c = p.get()) return c;
    return nullptr;
}

// Points at the live list, so later additions and removals show through it. Entries can be empty
// refs and need a check before use.
const std::vector<engine::Ref<engine::Component>>* SceneManager::GetPlayers() {
    return players->has_value() ? &**players : nullptr;
}

} // namespace zubo
